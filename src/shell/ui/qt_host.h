/*
 * Declares the Qt implementation of the Host interface, through which editor code reaches the user
 * and the system without calling Qt's dialogs itself. Dialogs, timers and the window list hang on
 * one parent window given at construction, while the clock, the event-processing count and the
 * progress dialog last across calls.
 */
#pragma once

#include <functional>
#include <memory>

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QWidget>

#include "editor/host.h"

namespace pictavo {

// The Host of the real window: Qt's dialogs, clipboard and event loop.
class QtHost : public Host {
public:
    // Starting the clock here makes Now() count milliseconds from the host's construction, so its
    // values suit differences, not times of day.
    explicit QtHost(QWidget* parent) : mParent(parent) { mClock.start(); }

    Answer MessageBox(const QString& text, const QString& title, Buttons buttons,
                      MessageIcon icon) override;
    std::optional<FileChoice> OpenFileDialog(const QString& title, const QString& filter,
                                             int filterIndex, const QString& startPath) override;
    std::optional<FileChoice> SaveFileDialog(const QString& title, const QString& filter,
                                             const QString& presetName, int filterIndex,
                                             NameSuffix suffix) override;
    std::optional<Colour> ChooseColour(Colour initial) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    void SetClipboardText(const QString& text) override;
    QString ClipboardText() override;
    void SetClipboardImage(const QImage& image) override;
    QImage ClipboardImage() override;
    void ProcessEvents() override;
    bool Busy() const override;
    void ShowProgress(const QString& title, int maximum) override;
    void AdvanceProgress(int value) override;
    void HideProgress() override;
    bool StartProgram(const QString& program, const QStringList& arguments) override;
    qint64 Now() override { return mClock.elapsed(); }
    void CallLater(int ms, std::function<void()> callback) override;
    // The main window first, its model's controls (`SetMainControls`) before its widgets; then
    // the other open windows and dialogs.
    NamedWindows OpenWindows() override;
    void SetMainControls(std::function<NamedControls()> controls) {
        mMainControls = std::move(controls);
    }

    // "Description|pattern|..." as Qt's "Description (pattern);;..." list.
    static QStringList QtFilters(const QString& filter);

private:
    // Not owned; it must outlive the calls that use it.
    QWidget* mParent;
    QElapsedTimer mClock;
    // Depth of nested ProcessEvents calls; above 0 means Busy.
    int mProcessing = 0;
    // Null while no progress is shown. The dialog is also a Qt child of mParent, so it must be
    // reset before that window is destroyed, or both would delete it.
    std::unique_ptr<QProgressDialog> mProgress;
    // Empty until SetMainControls is called; OpenWindows hands it on for the main window only.
    std::function<NamedControls()> mMainControls;
};

}  // namespace pictavo
