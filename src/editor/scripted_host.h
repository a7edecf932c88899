#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "editor/host.h"

namespace pictavo {

// A Host without a display: answers come from queues filled by the caller (a test or the
// command-line companion), and every prompt is recorded so its exact text can be checked.
// An empty queue answers as a user who cancels (the first button for plain messages).
class ScriptedHost : public Host {
public:
    struct Prompt {
        QString kind;  // "message", "open", "save", "colour", "input"
        QString text;  // the message or prompt; a save's preset name; an open's start path
        QString title;
        Buttons buttons = Buttons::Ok;
        MessageIcon icon = MessageIcon::None;
        QString filter;
        int filterIndex = 1;
        NameSuffix suffix = NameSuffix::AsTyped;  // of a save
    };

    std::deque<Answer> answers;
    std::deque<std::optional<FileChoice>> files;
    std::deque<std::optional<Colour>> colours;
    std::deque<std::optional<QString>> inputs;
    std::vector<Prompt> prompts;

    QString clipboardText;
    QImage clipboardImage;
    int progressMaximum = -1;
    std::vector<int> progressValues;
    bool progressVisible = false;
    std::vector<std::pair<QString, QStringList>> started;
    int processEventsCalls = 0;
    // The clock of Now, moved only by AdvanceTime.
    qint64 now = 0;
    // Runs inside each ProcessEvents, which counts as Busy meanwhile.
    std::function<void()> duringProcessEvents;

    Answer MessageBox(const QString& text, const QString& title, Buttons buttons,
                      MessageIcon icon) override;
    std::optional<FileChoice> OpenFileDialog(const QString& title, const QString& filter,
                                             int filterIndex, const QString& startPath) override;
    // The queued answer is the name as typed; the suffix rule is applied to it as the real
    // dialog would.
    std::optional<FileChoice> SaveFileDialog(const QString& title, const QString& filter,
                                             const QString& presetName, int filterIndex,
                                             NameSuffix suffix) override;
    std::optional<Colour> ChooseColour(Colour initial) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    void SetClipboardText(const QString& text) override { clipboardText = text; }
    QString ClipboardText() override { return clipboardText; }
    void SetClipboardImage(const QImage& image) override { clipboardImage = image; }
    QImage ClipboardImage() override { return clipboardImage; }
    void ProcessEvents() override;
    bool Busy() const override { return mProcessing > 0; }
    void ShowProgress(const QString& title, int maximum) override;
    void AdvanceProgress(int value) override { progressValues.push_back(value); }
    void HideProgress() override { progressVisible = false; }
    bool StartProgram(const QString& program, const QStringList& arguments) override;
    qint64 Now() override { return now; }
    void CallLater(int ms, std::function<void()> callback) override;
    // Moves the clock on by `ms`, running the callbacks that fall due on the way in time order.
    void AdvanceTime(qint64 ms);
    // The callbacks waiting.
    int PendingCalls() const { return int(mLater.size()); }

    // The prompts of one kind, in order.
    std::vector<Prompt> PromptsOf(const QString& kind) const;

private:
    std::vector<std::pair<qint64, std::function<void()>>> mLater;
    int mProcessing = 0;
};

}  // namespace pictavo
