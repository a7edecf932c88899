#include "iconfile/recovery.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "document/icon_documents.h"
#include "editor/editor.h"
#include "iconfile/layered_file.h"
#include "iconfile/recovery_file.h"
#include "picture/app_folder.h"
#include "picture/atomic_write.h"
#include "picture/whole_file.h"

namespace pictavo {

namespace {
// Source texts: translated where they are shown.
const char* const kTitle = QT_TRANSLATE_NOOP("MainWindow", "恢复");
const char* const kQuestion =
    QT_TRANSLATE_NOOP("MainWindow", "恢复未保存的图标?\r\n共 %1 个：\r\n%2");
const char* const kDamaged = QT_TRANSLATE_NOOP("MainWindow", "恢复副本已损坏，已跳过：\r\n%1");
const char* const kMovedAside =
    QT_TRANSLATE_NOOP("MainWindow", "无法在 %1 中保存恢复副本。\r\n恢复副本将保存在 %2。");

QString Shown(const char* source) {
    return QCoreApplication::translate("MainWindow", source);
}

const QString kCopySuffix = QStringLiteral(".recovery");
const QString kLockSuffix = QStringLiteral(".lock");

// A copy waiting to be offered: its file, whose it was and what it holds.
struct LeftCopy {
    QString file;
    QString id;
    int document = 0;
    RecoveryCopy copy;
};

// The editors whose copies are free to take, with their locks, now held by this editor.
struct GoneEditors {
    QStringList ids;
    std::vector<std::unique_ptr<QLockFile>> locks;
};

QString NewId() {
    return QStringLiteral("%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// "<id>-<document>.recovery" gives the id and the document; false for other names.
bool SplitCopyName(const QString& name, QString* id, int* document) {
    if (!name.endsWith(kCopySuffix)) return false;
    const QString base = name.chopped(kCopySuffix.size());
    const qsizetype dash = base.lastIndexOf(QLatin1Char('-'));
    bool ok = false;
    *document = base.mid(dash + 1).toInt(&ok);
    *id = base.left(dash);
    return ok && dash > 0;
}

std::unique_ptr<QLockFile> TakeLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    // An editor that runs for long keeps an old lock; only a gone process makes it stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

// Keeps a damaged copy for whoever wants to look, under a name never offered again.
void SetAside(const QString& file) {
    QString target = file + QStringLiteral(".damaged");
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = file + QStringLiteral(".%1.damaged").arg(n);
    QFile::rename(file, target);
}

// Every editor with a lock or copies in `folder`, other than `self`, whose lock is free: its
// process has gone (a lock left by a crash, a kill or before a reboot) or it left no lock.
GoneEditors TakeGoneEditors(const QString& folder, const QString& self) {
    QStringList ids;
    for (const QString& name : ListFolder(folder, QStringLiteral("*") + kLockSuffix))
        ids << name.chopped(kLockSuffix.size());
    for (const QString& name : ListFolder(folder, QStringLiteral("*") + kCopySuffix)) {
        QString id;
        int document = 0;
        if (SplitCopyName(name, &id, &document)) ids << id;
    }
    ids.removeDuplicates();
    GoneEditors gone;
    for (const QString& id : ids) {
        if (id == self) continue;
        if (auto lock = TakeLock(folder + QLatin1Char('/') + id + kLockSuffix)) {
            gone.locks.push_back(std::move(lock));
            gone.ids << id;
        }
    }
    return gone;
}

// The copies of the editors `ids`, in their order of documents. A damaged one is named in a
// message and set aside.
std::vector<LeftCopy> ReadLeftCopies(Editor& editor, const QString& folder,
                                     const QStringList& ids) {
    std::vector<LeftCopy> left;
    for (const QString& name : ListFolder(folder, QStringLiteral("*") + kCopySuffix)) {
        QString id;
        int document = 0;
        if (!SplitCopyName(name, &id, &document) || !ids.contains(id)) continue;
        const QString file = folder + QLatin1Char('/') + name;
        const Result<QByteArray> bytes = ReadWholeFile(file);
        Result<RecoveryCopy> copy = bytes ? DecodeRecoveryCopy(*bytes) : bytes.Error();
        if (!copy) {
            editor.host.MessageBox(Shown(kDamaged).arg(file), Shown(kTitle), Buttons::Ok,
                                   MessageIcon::Warning);
            SetAside(file);
            continue;
        }
        left.push_back({file, id, document, std::move(*copy)});
    }
    std::sort(left.begin(), left.end(), [](const LeftCopy& a, const LeftCopy& b) {
        return std::tie(a.id, a.document) < std::tie(b.id, b.document);
    });
    return left;
}

void Reopen(Editor& editor, const RecoveryCopy& copy) {
    const int icon = CreateIconSlot(editor, copy.width);
    for (int l = 0; l < RecoveryCopy::kLayers; ++l) editor.picLyr[l].SetPicture(copy.layers[l]);
    RefreshIcon(editor);
    IconDocument& doc = editor.icons[icon];
    // A document without a path tag would not show in the strip.
    if (!copy.path.isEmpty()) doc.picIcon.Tag = copy.path;
    doc.txtIcon = IconCaption(copy.name, doc.picIcon.Width(), doc.picIcon.Height());
    // No file holds what the copy held.
    doc.history->resetClean();
    editor.DocumentChanged(icon);
}
}  // namespace

QString FallbackRecoveryFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty()) state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/pictavo/Recovery");
}

RecoveryCopies::RecoveryCopies(Editor& editor) : mEditor(editor), mId(NewId()) {
    const QString lockName = mId + kLockSuffix;
    for (const QString& folder : {AppPath(QStringLiteral("Recovery")), FallbackRecoveryFolder()}) {
        if (!QDir().mkpath(folder)) {
            mFallback = true;
            continue;
        }
        mLock = TakeLock(folder + QLatin1Char('/') + lockName);
        if (mLock) {
            mFolder = folder;
            break;
        }
        mFallback = true;
    }
    editor.onDocumentChanged = [this](int icon) { DocumentChanged(icon); };
}

RecoveryCopies::~RecoveryCopies() {
    *mAlive = false;
    mEditor.onDocumentChanged = nullptr;
    RemoveOwnCopies();
}

QString RecoveryCopies::CopyPath(int icon) const {
    return mFolder + QStringLiteral("/%1-%2").arg(mId).arg(icon) + kCopySuffix;
}

void RecoveryCopies::DocumentChanged(int icon) {
    if (mFolder.isEmpty()) return;
    const IconDocument& doc = mEditor.icons[icon];
    if (doc.IsModified() && !doc.picIcon.Tag.isEmpty()) {
        mChanged.insert(icon);
        const qint64 due = mLastWrite + kInterval - mEditor.host.Now();
        Wake(int(std::clamp<qint64>(due, 0, kInterval)));
        return;
    }
    mChanged.erase(icon);
    QFile::remove(CopyPath(icon));
}

void RecoveryCopies::Wake(int ms) {
    if (mWakePending) return;
    mWakePending = true;
    mEditor.host.CallLater(ms, [this, alive = std::weak_ptr<bool>(mAlive)] {
        if (alive.lock()) Woken();
    });
}

void RecoveryCopies::Woken() {
    mWakePending = false;
    if (mChanged.empty()) return;
    // Not in the middle of a stroke, nor of a handler that lets events run: the layers may
    // be half done.
    if (mEditor.mButtonSlot != 0 || mEditor.host.Busy()) return Wake(kStrokeWait);
    WriteChanged();
}

void RecoveryCopies::WriteChanged() {
    for (const int icon : mChanged) {
        // Not waiting for the disk keeps the write short enough for the window's thread; the
        // rename still replaces the copy whole, and a copy that a power cut left unfinished
        // fails its checksum. A failed write leaves the older copy; the next change tries again.
        static_cast<void>(
            WriteWholeFile(CopyPath(icon), EncodeRecoveryCopy(CopyOf(icon)), Flush::ToSystem));
    }
    mChanged.clear();
    mLastWrite = mEditor.host.Now();
}

RecoveryCopy RecoveryCopies::CopyOf(int icon) {
    const IconDocument& doc = mEditor.icons[icon];
    RecoveryCopy copy;
    copy.width = doc.picIcon.Width();
    copy.height = doc.picIcon.Height();
    copy.name = doc.txtIcon->section(QStringLiteral("\r\n"), 0, 0);
    copy.path = doc.picIcon.Tag;
    for (int l = 0; l < RecoveryCopy::kLayers; ++l)
        copy.layers[l] =
            icon == mEditor.mCurrIcon ? mEditor.picLyr[l].Snapshot() : doc.mLayerStore[l];
    return copy;
}

void RecoveryCopies::RemoveOwnCopies() {
    if (mFolder.isEmpty()) return;
    for (const QString& name : ListFolder(mFolder, mId + QStringLiteral("-*") + kCopySuffix))
        QFile::remove(mFolder + QLatin1Char('/') + name);
}

void RecoveryCopies::OfferLeftCopies() {
    if (mFallback && !mFolder.isEmpty())
        mEditor.host.MessageBox(
            Shown(kMovedAside).arg(AppPath(QStringLiteral("Recovery")), mFolder),
            QStringLiteral("Pictavo"), Buttons::Ok, MessageIcon::Information);
    if (mFolder.isEmpty()) return;
    GoneEditors gone = TakeGoneEditors(mFolder, mId);
    const std::vector<LeftCopy> left = ReadLeftCopies(mEditor, mFolder, gone.ids);
    if (!left.empty()) {
        QStringList names;
        for (const LeftCopy& each : left) names << each.copy.name;
        const Answer answer = mEditor.host.MessageBox(
            Shown(kQuestion).arg(left.size()).arg(names.join(QStringLiteral("\r\n"))),
            Shown(kTitle), Buttons::YesNo, MessageIcon::Question);
        if (answer == Answer::Yes) {
            for (const LeftCopy& each : left) Reopen(mEditor, each.copy);
            // The reopened documents are safe in this editor's copies before the old ones go.
            WriteChanged();
        }
        for (const LeftCopy& each : left) QFile::remove(each.file);
    }
    for (auto& lock : gone.locks) lock->unlock();
}

}  // namespace pictavo
