// Recovery copies: written while a document is modified, removed when it is not, offered after
// a crash, never taken from an editor that still runs.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "document/icon_documents.h"
#include "documents_fixture.h"
#include "iconfile/recovery.h"
#include "iconfile/recovery_file.h"
#include "picture/whole_file.h"

using namespace pictavo;
using namespace pictavo::testing;

namespace {
// Fixture for an editor driven by a scripted host, whose clock moves when a test calls AdvanceTime
// and whose answers are queued before they are asked for. Recovery files go to the application's
// Recovery folder or, if that is unusable, below the state folder.
class Recovery : public DocumentsTest {
protected:
    void SetUp() override {
        DocumentsTest::SetUp();
        // The fallback folder is found through this variable, so it has to point into the
        // temporary folder before a RecoveryCopies object is created. Otherwise a test could write
        // into the user's own state folder.
        qputenv("XDG_STATE_HOME", state.path().toUtf8());
    }
    void TearDown() override {
        qunsetenv("XDG_STATE_HOME");
        DocumentsTest::TearDown();
    }

    // A modified 32x32 document named "house" with a pixel of `colour` on layer 3.
    int DrawDocument(Colour colour) {
        editor.RunCommand("mnuFileNew32");
        editor.picLyr[3].SetPixel(4, 5, colour);
        RefreshIcon(editor);
        editor.CurrentIcon().picIcon.Tag = Path("house.ico");
        editor.CurrentIcon().txtIcon = IconCaption("house", 32, 32);
        // Marking the document is what schedules the copy. The write itself waits for the host's
        // clock, so tests call AdvanceTime before they look for the file.
        editor.MarkModified();
        return editor.mCurrIcon;
    }
    Result<RecoveryCopy> ReadCopy(const QString& file) {
        const Result<QByteArray> bytes = ReadWholeFile(file);
        // A file that cannot be read and one that cannot be decoded both come back as an error.
        if (!bytes) return bytes.Error();
        return DecodeRecoveryCopy(*bytes);
    }
    QStringList Files(const QString& folder) const {
        // Sorting by name gives a fixed order, so tests can compare whole lists.
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }
    QString Folder() const { return AppFile("Recovery"); }

    // Leaves copies as an editor that was killed would: `copies` under the id of a process
    // that has ended, with its lock.
    void LeaveCopiesOfAGoneEditor(const std::vector<std::pair<int, QByteArray>>& copies) {
        // Beyond the largest process id the system hands out.
        const qint64 pid = 2147480000;
        // The id joins process number and suffix, and lock and copies share it as their prefix.
        // The lock names process, program and host, one per line; the host is this machine,
        // because a process number says something only on the machine it belongs to.
        const QString id = QString("%1-deadbeef").arg(pid);
        ASSERT_TRUE(QDir().mkpath(Folder()));
        WriteBytes(
            Folder() + "/" + id + ".lock",
            QString("%1\ntest_iconfile\n%2\n").arg(pid).arg(QSysInfo::machineHostName()).toUtf8());
        for (const auto& [document, bytes] : copies)
            WriteBytes(Folder() + QString("/%1-%2.recovery").arg(id).arg(document), bytes);
    }
    static QByteArray CopyBytes(const QString& name, Colour colour) {
        RecoveryCopy copy;
        copy.width = copy.height = 16;
        copy.name = name;
        copy.path = "/icons/" + name + ".ico";
        for (int l = 0; l < RecoveryCopy::kLayers; ++l) {
            Surface layer(16, 16, kTransparent);
            // Each layer gets its pixel at another place on the diagonal, (0,15), (1,14) and so
            // on, so that exchanged or missing layers are noticed.
            layer.SetPixel(l, 15 - l, colour);
            copy.layers[l] = layer.Snapshot();
        }
        return EncodeRecoveryCopy(copy);
    }

    // Removed together with its content when the fixture is destroyed.
    QTemporaryDir state;
};

TEST_F(Recovery, ACopyIsWrittenSoonAfterAChangeAndAtMostOnceEveryFiveSeconds) {
    RecoveryCopies recovery(editor);
    const int icon = DrawDocument(Rgb(1, 2, 3));
    // Advancing by zero runs the calls that are already due: the first copy after a change needs
    // no waiting time.
    host.AdvanceTime(0);
    const QString file = recovery.CopyPath(icon);
    auto copy = ReadCopy(file);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name, "house");
    EXPECT_EQ(copy->path, Path("house.ico"));
    EXPECT_EQ(copy->width, 32);
    EXPECT_EQ(copy->layers[3].Pixel(4, 5), Rgb(1, 2, 3));

    host.AdvanceTime(1000);
    editor.picLyr[0].SetPixel(0, 0, kBlack);
    // Two marks within the waiting time lead to one write. The first copy was made at 0, so 1000 +
    // 3999 = 4999 is still too early and the next millisecond reaches 5000.
    editor.MarkModified();
    editor.MarkModified();
    host.AdvanceTime(3999);
    EXPECT_EQ(ReadCopy(file)->layers[0].Pixel(0, 0), kTransparent);
    host.AdvanceTime(1);
    EXPECT_EQ(ReadCopy(file)->layers[0].Pixel(0, 0), kBlack);
    // No timer keeps running while nothing has changed.
    EXPECT_EQ(host.PendingCalls(), 0);

    // A held mouse button puts the write off until the stroke ends.
    editor.picLyr[0].SetPixel(1, 0, kBlack);
    editor.MarkModified();
    // A nonzero slot stands for a held button. 6000 ms exceed the usual interval, so the held
    // button is what keeps the half-drawn stroke out of the copy.
    editor.mButtonSlot = 1;
    host.AdvanceTime(6000);
    EXPECT_EQ(ReadCopy(file)->layers[0].Pixel(1, 0), kTransparent);
    editor.mButtonSlot = 0;
    // Release does not trigger the write by itself; the copy follows when the stroke wait has
    // passed.
    host.AdvanceTime(RecoveryCopies::kStrokeWait);
    EXPECT_EQ(ReadCopy(file)->layers[0].Pixel(1, 0), kBlack);
}

TEST_F(Recovery, SavingClosingAndACleanExitRemoveTheCopies) {
    auto recovery = std::make_unique<RecoveryCopies>(editor);
    const int saved = DrawDocument(kBlack);
    const int closed = DrawDocument(kBlack);
    const int unchanged = DrawDocument(kBlack);
    const int kept = DrawDocument(kBlack);
    host.AdvanceTime(0);
    for (int icon : {saved, closed, unchanged, kept})
        EXPECT_TRUE(QFile::exists(recovery->CopyPath(icon)));

    SelectIcon(editor, saved);
    editor.RunCommand("mnuFileSave");
    EXPECT_FALSE(QFile::exists(recovery->CopyPath(saved)));
    SelectIcon(editor, closed);
    // Closing a modified document asks a question; No closes it unsaved, and its copy goes as
    // well.
    host.answers.push_back(Answer::No);
    editor.RunCommand("mnuFileClose");
    EXPECT_FALSE(QFile::exists(recovery->CopyPath(closed)));
    // Back at the saved state, as an undo to it will say.
    editor.SetModified(unchanged, false);
    EXPECT_FALSE(QFile::exists(recovery->CopyPath(unchanged)));
    // The copies are removed one at a time: the three steps above must not touch that of a
    // document which is still modified.
    EXPECT_TRUE(QFile::exists(recovery->CopyPath(kept)));

    // Destroying the object is the clean exit. It removes the last copy and also the editor's
    // lock, hence the empty folder.
    recovery.reset();
    EXPECT_EQ(Files(Folder()), QStringList());
}

TEST_F(Recovery, CopiesOfAnEditorThatDiedAreOfferedAndYesReopensThem) {
    // Document numbers 0 and 3 leave a gap, as closed documents would. Copies have to be found by
    // listing files, not by counting up from 0.
    LeaveCopiesOfAGoneEditor({{0, CopyBytes("sun", kBlack)}, {3, CopyBytes("moon", kWhite)}});
    RecoveryCopies recovery(editor);
    host.answers.push_back(Answer::Yes);
    const size_t before = editor.icons.size();
    recovery.OfferLeftCopies();

    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "恢复未保存的图标?\r\n共 2 个：\r\nsun\r\nmoon");
    EXPECT_EQ(Messages()[0].buttons, Buttons::YesNo);
    ASSERT_EQ(editor.icons.size(), before + 2);
    for (const auto& [offset, name, colour] :
         {std::tuple{0, "sun", kBlack}, std::tuple{1, "moon", kWhite}}) {
        // Reopened documents are appended after the existing ones in the order of the message.
        const int icon = int(before) + offset;
        SelectIcon(editor, icon);
        const IconDocument& doc = editor.icons[icon];
        EXPECT_EQ(doc.txtIcon, QString(name) + "\r\n16x16");
        EXPECT_EQ(doc.picIcon.Tag, QString("/icons/%1.ico").arg(name));
        // The restored drawing is not in the icon file named by Tag, so the document has to count
        // as modified.
        EXPECT_TRUE(doc.mModified);
        for (int l = 0; l < Editor::kLayers; ++l) {
            EXPECT_EQ(editor.picLyr[l].GetPixel(l, 15 - l), colour);
            // The mirrored position must stay transparent, which would reveal exchanged axes or
            // flipped rows.
            EXPECT_EQ(editor.picLyr[l].GetPixel(15 - l, l), kTransparent);
        }
    }
    // The old copies and lock are gone; this editor keeps its own copies of the documents.
    const QStringList files = Files(Folder());
    // One lock and two copies. No AdvanceTime call came before, so the new copies were written
    // during the offer itself and the drawings had a file on disk throughout.
    EXPECT_EQ(files.size(), 3);
    for (const QString& file : files) EXPECT_FALSE(file.contains("deadbeef")) << file.toStdString();
    EXPECT_TRUE(QFile::exists(recovery.CopyPath(int(before))));
}

TEST_F(Recovery, NoDeletesTheCopies) {
    LeaveCopiesOfAGoneEditor({{0, CopyBytes("sun", kBlack)}});
    RecoveryCopies recovery(editor);
    host.answers.push_back(Answer::No);
    const size_t before = editor.icons.size();
    recovery.OfferLeftCopies();
    EXPECT_EQ(editor.icons.size(), before);
    EXPECT_EQ(Files(Folder()).size(), 1);  // this editor's lock
    // Nothing is left to offer, so the second call shows no message and the count stays at one.
    recovery.OfferLeftCopies();
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(Recovery, ADamagedCopyIsNamedSetAsideAndTheOthersStillOffered) {
    QByteArray cut = CopyBytes("cut", kBlack);
    // One copy lacks its last 10 bytes, and the other keeps its length but has a single bit
    // flipped. Checking the length alone would miss the second.
    cut.chop(10);
    QByteArray changed = CopyBytes("changed", kBlack);
    changed[40] = changed[40] ^ 1;
    LeaveCopiesOfAGoneEditor({{0, cut}, {1, CopyBytes("good", kBlack)}, {2, changed}});
    RecoveryCopies recovery(editor);
    // Answers are used in order: one Ok for each damaged copy, then Yes for the question, which
    // follows once all files have been looked at.
    host.answers.push_back(Answer::Ok);
    host.answers.push_back(Answer::Ok);
    host.answers.push_back(Answer::Yes);
    recovery.OfferLeftCopies();

    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 3u);
    // Sections 0 to 1 of "2147480000-deadbeef-0.recovery.damaged" give back the id. value(0)
    // yields an empty string if no such file exists, so the comparisons below fail without an
    // index error.
    const QString id = Files(Folder()).filter(".damaged").value(0).section('-', 0, 1);
    EXPECT_EQ(messages[0].text,
              "恢复副本已损坏，已跳过：\r\n" + Folder() + "/" + id + "-0.recovery");
    EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(messages[1].text,
              "恢复副本已损坏，已跳过：\r\n" + Folder() + "/" + id + "-2.recovery");
    EXPECT_EQ(messages[2].text, "恢复未保存的图标?\r\n共 1 个：\r\ngood");
    EXPECT_EQ(editor.CurrentIcon().txtIcon, "good\r\n16x16");
    // Damaged copies are renamed, not deleted, so their content stays on disk. The new ending also
    // keeps them from being taken for copies again.
    EXPECT_EQ(Files(Folder()).filter(".damaged"),
              QStringList({id + "-0.recovery.damaged", id + "-2.recovery.damaged"}));
}

TEST_F(Recovery, TwoEditorsAtOnceNeverTakeEachOthersCopies) {
    RecoveryCopies first(editor);
    DrawDocument(kBlack);
    host.AdvanceTime(0);
    ASSERT_EQ(Files(Folder()).filter(".recovery").size(), 1);

    ScriptedHost otherHost;
    Editor other(otherHost);
    StartUp(other);
    RecoveryCopies second(other);
    second.OfferLeftCopies();
    EXPECT_TRUE(otherHost.PromptsOf("message").empty());
    EXPECT_EQ(Files(Folder()).filter(".recovery").size(), 1);
    // Both editors live in this one process and still have separate locks, so the process number
    // alone cannot be the name.
    EXPECT_EQ(Files(Folder()).filter(".lock").size(), 2);
}

TEST_F(Recovery, AnAppFolderThatCannotBeWrittenSendsTheCopiesToTheStateFolderAndSaysSo) {
    // A plain file with the folder's name blocks its creation even for a user whom permissions
    // would not stop.
    WriteBytes(Folder(), "a file where the folder would be");
    RecoveryCopies recovery(editor);
    const QString fallback = state.path() + "/pictavo/Recovery";
    EXPECT_EQ(recovery.Folder(), fallback);
    // The fallback is chosen on construction, but the message waits until this call.
    recovery.OfferLeftCopies();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text,
              "无法在 " + Folder() + " 中保存恢复副本。\r\n恢复副本将保存在 " + fallback + "。");
    const int icon = DrawDocument(kBlack);
    host.AdvanceTime(0);
    EXPECT_TRUE(QFile::exists(recovery.CopyPath(icon)));
    EXPECT_TRUE(recovery.CopyPath(icon).startsWith(fallback));
}

TEST(RecoveryFile, RoundTripsAndRefusesWhatIsNotAWholeCopy) {
    RecoveryCopy copy;
    copy.width = copy.height = 48;
    copy.name = "小图标";
    copy.path = "/home/文件/a.cci";
    Surface layer(48, 48, kTransparent);
    layer.SetPixel(47, 47, Rgb(9, 8, 7));
    // Just layer 4 is set. The others are empty pictures and must come back empty, not as blank
    // 48x48 ones.
    copy.layers[4] = layer.Snapshot();
    const QByteArray bytes = EncodeRecoveryCopy(copy);
    const auto back = DecodeRecoveryCopy(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, copy.name);
    EXPECT_EQ(back->path, copy.path);
    EXPECT_EQ(back->layers[4].Pixel(47, 47), Rgb(9, 8, 7));
    EXPECT_TRUE(back->layers[0].IsEmpty());
    // The cuts cover an empty file, a few bytes, a short beginning and a copy lacking one byte. An
    // extra byte at the end is refused too, so the length has to match exactly.
    for (qsizetype cut : {qsizetype(0), qsizetype(3), qsizetype(20), bytes.size() - 1})
        EXPECT_FALSE(DecodeRecoveryCopy(bytes.left(cut))) << cut;
    EXPECT_FALSE(DecodeRecoveryCopy(bytes + "x"));
}
}  // namespace
