#pragma once

// Recovery copies: while a document is modified, a copy of it (recovery_file.h) stands in the
// recovery folder, so that a crash, a kill or a power cut loses at most a few seconds of work.
//
// 1. Each running editor holds a lock file "<id>.lock" in the folder and names its copies
//    "<id>-<document>.recovery" after it, so editors running at once never touch each other's.
// 2. A change of a document (Editor::onDocumentChanged) writes its copy within kInterval, and
//    no editor writes more often than that; a write waits while a mouse button is held on the
//    canvas, so drawing never waits for the disk, and while a handler is busy (Host::Busy).
// 3. A document saved, closed or otherwise back to unmodified loses its copy at once; the
//    end of the editor (a clean exit) removes all of its copies and its lock.
// 4. At the next start OfferLeftCopies finds the copies whose editor has gone (its lock is
//    stale or missing) and offers them in one question: Yes reopens each as a modified
//    document, No deletes them. A damaged copy is named in a message, renamed with the suffix
//    ".damaged" and left where it is.

#include <memory>
#include <set>

#include <QLockFile>
#include <QString>

namespace pictavo {

class Editor;
struct RecoveryCopy;

class RecoveryCopies {
public:
    static constexpr int kInterval = 5000;  // milliseconds
    // How soon a write that waited for a stroke or a busy handler tries again.
    static constexpr int kStrokeWait = 500;

    // Takes a lock in "Recovery" in the app folder, or, when that cannot be written, in the
    // fallback folder (FallbackRecoveryFolder), and follows the editor's documents.
    explicit RecoveryCopies(Editor& editor);
    // A clean exit: removes this editor's copies and its lock.
    ~RecoveryCopies();
    RecoveryCopies(const RecoveryCopies&) = delete;
    RecoveryCopies& operator=(const RecoveryCopies&) = delete;

    // Where the copies are; empty when no folder could be written (then none are kept).
    QString Folder() const { return mFolder; }
    // The path of document `icon`'s copy.
    QString CopyPath(int icon) const;

    // Start-up: says once when the copies went to the fallback folder, then offers the copies
    // that editors which have gone left behind.
    void OfferLeftCopies();

    // Writes the copies of the modified documents changed since their last write, now.
    void WriteChanged();

private:
    void DocumentChanged(int icon);
    void Wake(int ms);
    void Woken();
    RecoveryCopy CopyOf(int icon);
    void RemoveOwnCopies();

    Editor& mEditor;
    QString mFolder;
    QString mId;
    bool mFallback = false;
    std::unique_ptr<QLockFile> mLock;
    std::set<int> mChanged;
    bool mWakePending = false;
    // So long ago that the first change is written at once.
    qint64 mLastWrite = -kInterval;
    // Callbacks still queued in the host check it, so they never reach a destroyed object.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

// $XDG_STATE_HOME/pictavo/Recovery, by default ~/.local/state/pictavo/Recovery.
QString FallbackRecoveryFolder();

}  // namespace pictavo
