#pragma once

#include <functional>
#include <optional>

#include <QImage>
#include <QString>
#include <QStringList>

#include "editor/named_controls.h"
#include "picture/colour.h"

namespace pictavo {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Question, Information, Warning, Critical };
enum class Answer { Ok, Cancel, Yes, No };

// What a save dialog does with the name the user typed.
enum class NameSuffix {
    AsTyped,
    // A name that does not end in one of the filter's extensions (any case) gets the chosen
    // type's first one ("my.house" under "*.ico" becomes "my.house.ico"), before the dialog
    // asks whether to replace an existing file, so the question is asked for the final name.
    OfChosenType,
};

struct FileChoice {
    QString path;
    int filterIndex = 1;  // 1-based, as the filter string lists them
};

// Everything modal or platform-bound that the core needs. The main window implements it with
// Qt; tests use ScriptedHost, which answers from a queue and records every prompt.
class Host {
public:
    virtual ~Host() = default;

    virtual Answer MessageBox(const QString& text, const QString& title, Buttons buttons,
                              MessageIcon icon) = 0;
    // `filter` is "Description|pattern|Description|pattern..."; nullopt when cancelled. The
    // dialog opens at `startPath` (a folder, or a file whose folder it shows with the name
    // filled in), or where the platform chooses when it is empty.
    virtual std::optional<FileChoice> OpenFileDialog(const QString& title, const QString& filter,
                                                     int filterIndex = 1,
                                                     const QString& startPath = {}) = 0;
    virtual std::optional<FileChoice> SaveFileDialog(const QString& title, const QString& filter,
                                                     const QString& presetName, int filterIndex = 1,
                                                     NameSuffix suffix = NameSuffix::AsTyped) = 0;
    virtual std::optional<Colour> ChooseColour(Colour initial) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText = {}) = 0;
    virtual void SetClipboardText(const QString& text) = 0;
    virtual QString ClipboardText() = 0;
    // A null image empties the clipboard.
    virtual void SetClipboardImage(const QImage& image) = 0;
    virtual QImage ClipboardImage() = 0;
    // Lets pending events run with user input held back until the handler returns, so long
    // work keeps the window painted while no command can start in the middle of it.
    virtual void ProcessEvents() = 0;
    // True while a handler is in the middle of its work with other events let through: inside
    // ProcessEvents or while a modal dialog is up. Messages from plug-ins wait meanwhile.
    virtual bool Busy() const = 0;
    virtual void ShowProgress(const QString& title, int maximum) = 0;
    virtual void AdvanceProgress(int value) = 0;
    virtual void HideProgress() = 0;
    virtual bool StartProgram(const QString& program, const QStringList& arguments) = 0;
    // Milliseconds of a steady clock that no change of the system time moves.
    virtual qint64 Now() = 0;
    // Runs `callback` once, from the event loop, after `ms` milliseconds; a later call does
    // not cancel an earlier one.
    virtual void CallLater(int ms, std::function<void()> callback) = 0;
    // The open windows with their controls, in the toolkit's order, for language packs. A host
    // without windows lists none.
    virtual NamedWindows OpenWindows() { return {}; }
};

}  // namespace pictavo
