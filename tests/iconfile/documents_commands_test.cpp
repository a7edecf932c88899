/*
 * Runs the file commands on an Editor that talks to a scripted host: new, open, save, close,
 * recent files, drops and the request to quit. Answers to questions and paths for file dialogs are
 * queued before a command, and the prompts it caused are read back afterwards. The current
 * document also appears on the working layers and, enlarged, on the canvas, so the tests compare
 * these with each other and with the bytes on disk. Expected files come from the project's own
 * encoders, so a saved file can be compared byte for byte.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>

#include <QDir>
#include <QFileInfo>

#include "document/icon_documents.h"
#include "documents_fixture.h"
#include "iconfile/document_commands.h"
#include "iconfile/icon_reader.h"
#include "iconfile/icon_writer.h"
#include "iconfile/layered_file.h"
#include "iconfile/recent_files.h"
#include "picture/bmp_codec.h"
#include "shell/shell.h"

using namespace pictavo;
using namespace pictavo::testing;

namespace {
// A square icon surface: a black diagonal, a red corner, the rest transparent.
Surface IconSurface(int size) {
    Surface s(size, size, kTransparent);
    for (int i = 0; i < size; ++i) s.SetPixel(i, i, kBlack);
    // Covers the four by four pixels at the top right. The diagonal alone would look the same
    // after some flips; with this corner a picture mirrored either way no longer matches.
    s.FillBox(size - 4, 0, size - 1, 3, Rgb(255, 0, 0));
    return s;
}

class Documents : public DocumentsTest {
protected:
    QString WriteIcon(const QString& name, int size) {
        WriteBytes(Path(name), EncodeIcon(IconSurface(size)));
        return Path(name);
    }
    QString WriteIconSet(const QString& name, std::initializer_list<int> sizes) {
        std::vector<IconImage> images;
        for (int size : sizes) images.push_back({size, size, EncodeIconImage(IconSurface(size))});
        WriteBytes(Path(name), EncodeIconSet(images));
        return Path(name);
    }
    // `filterIndex` is the file type chosen in the dialog. The tests open icons with 1, bitmaps
    // with 2, a JPEG name with 3 and layered files with 5. Save As counts differently: there the
    // layered format is 3.
    void Open(const QString& path, int filterIndex = 1) {
        ChooseFile(path, filterIndex);
        editor.RunCommand("mnuFileOpen");
    }
    IconDocument& Current() { return editor.CurrentIcon(); }
    ScriptedHost::Prompt LastMessage() {
        const auto messages = Messages();
        // With no message yet an empty prompt is returned, so a test can expect "" as the text
        // when nothing should have been said.
        return messages.empty() ? ScriptedHost::Prompt{} : messages.back();
    }
    // Runs `action` with writes beyond a few bytes failing, as on a full disk.
    template <typename F>
    void WithFailingWrites(F action) {
        // Lowers the soft file size limit to 16 bytes, which can be raised again without special
        // rights. SIGXFSZ has to be ignored, as by default it ends the process; the write then
        // fails with an error instead. The limit holds for the whole process, and an exception
        // from `action` would skip the restore, so `action` should do little and return normally.
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = old;
        tiny.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &tiny);
        action();
        // The limit goes back first, so no write can meet the small limit once the old signal
        // handling is in force again.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
};
}  // namespace

TEST_F(Documents, NewIconsSizeEveryWorkingLayer) {
    for (const auto& [command, size] :
         {std::pair{"mnuFileNew48", 48}, {"mnuFileNew32", 32}, {"mnuFileNew16", 16}}) {
        ASSERT_TRUE(editor.RunCommand(command));
        EXPECT_EQ(Current().picIcon.Width(), size);
        EXPECT_EQ(Current().picIcon.Tag, "无标题");
        // One arg() call fills both places, giving 48x48 for the first command.
        EXPECT_EQ(Current().txtIcon, QString("无标题\r\n%1x%1").arg(size));
        EXPECT_TRUE(Current().mOriginal.IsEmpty());
        for (const Surface& layer : editor.picLyr) EXPECT_EQ(layer.Width(), size);
    }
}

TEST_F(Documents, OpenOneImageIconAndSaveItBackUnchanged) {
    for (int size : {16, 32, 48}) {
        SCOPED_TRACE(size);
        const QString path = WriteIcon(QString("smile%1.ico").arg(size), size);
        const QByteArray original = ReadBytes(path);
        Open(path);
        Editor& e = editor;
        EXPECT_EQ(Current().picIcon.Width(), size);
        EXPECT_EQ(Current().picIcon.Tag, path);
        EXPECT_EQ(Current().txtIcon, QString("smile%1\r\n%1x%1").arg(size));
        EXPECT_TRUE(SameImage(e.picLyr[0], IconSurface(size)));
        EXPECT_TRUE(SameImage(Current().picIcon, IconSurface(size)));
        EXPECT_EQ(e.picLyr[0].GetPixel(size - 1, size - 5), kTransparent);
        for (const Surface& layer : e.picLyr) EXPECT_EQ(layer.Width(), size);
        EXPECT_FALSE(Current().mOriginal.IsEmpty());
        // One document pixel covers mZoom canvas pixels each way, so this point lies inside
        // document pixel (1, 1), which is on the black diagonal.
        EXPECT_EQ(e.picEdit.GetPixel(e.mZoom + 1, e.mZoom + 1), kBlack);
        EXPECT_EQ(RecentFiles(e).last(), path);

        // The stale content is longer than the icon. Getting the original bytes back therefore
        // proves both that Save wrote the file and that nothing of the old tail was left.
        WriteBytes(path, "a longer stale file " + QByteArray(9000, 'x'));
        MarkModified(e);
        e.RunCommand("mnuFileSave");
        EXPECT_EQ(ReadBytes(path), original);
        EXPECT_FALSE(Current().IsModified());
    }
    EXPECT_TRUE(host.PromptsOf("save").empty());
}

TEST_F(Documents, TwoImageFileAnsweredNoLoadsTheFirstEntry) {
    const QString path = WriteIconSet("pair.ico", {16, 32});
    host.answers.push_back(Answer::No);
    Open(path);
    const auto question = LastMessage();
    EXPECT_EQ(question.text, "此文件包含多个图标。\r\n您要看全部文件？");
    EXPECT_EQ(question.title, "多个图标");
    EXPECT_EQ(question.buttons, Buttons::YesNo);
    EXPECT_EQ(Current().picIcon.Width(), 16);
    EXPECT_EQ(Current().picIcon.Tag, path);
}

TEST_F(Documents, TwoImageFileAnsweredYesShowsTheChooser) {
    const QString path = WriteIconSet("pair.ico", {16, 32});
    int shown = 0;
    editor.frmMIcons = [&](const IconFileInfo& info) {
        ++shown;
        EXPECT_EQ(info.Count, 2);
        return std::vector<int>{1};
    };
    host.answers.push_back(Answer::Yes);
    Open(path);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Current().picIcon.Width(), 32);
    // The number is 1 because this is the first image loaded, although it is the second in the
    // file. The path with the number names no file on disk, and the recent list stays empty.
    EXPECT_EQ(Current().picIcon.Tag, path + "1");
    EXPECT_TRUE(RecentFiles(editor).isEmpty());
}

TEST_F(Documents, FilesThatAreNoIconsAreRefused) {
    QByteArray cursor = EncodeIcon(IconSurface(32));
    // Byte 2 of the header holds the type, 1 for icons and 2 for cursors, so the rest of the file
    // remains well formed.
    cursor[2] = 2;
    WriteBytes(Path("arrow.cur"), cursor);
    // This header announces one image but the file ends right after its six bytes. The next one is
    // complete and announces none.
    WriteBytes(Path("short.ico"), QByteArray::fromHex("000001000100"));
    WriteBytes(Path("empty.ico"), QByteArray::fromHex("000001000000"));
    for (const char* name : {"arrow.cur", "short.ico", "empty.ico"}) {
        SCOPED_TRACE(name);
        const size_t before = editor.icons.size();
        Open(Path(name));
        EXPECT_EQ(LastMessage().text, "图标文件无法被加载。");
        EXPECT_EQ(LastMessage().title, "错误");
        EXPECT_EQ(LastMessage().icon, MessageIcon::Critical);
        EXPECT_EQ(editor.icons.size(), before);
    }
}

TEST_F(Documents, RecentFileMessagesDifferFromOpens) {
    QByteArray cursor = EncodeIcon(IconSurface(32));
    cursor[2] = 2;
    WriteBytes(Path("arrow.cur"), cursor);
    const QString pair = WriteIconSet("pair.ico", {16, 48});
    // The three entries are a missing file, an unreadable one and a set of two images, run below
    // by their index in this list.
    SetRecentFiles(editor, {Path("gone.ico"), Path("arrow.cur"), pair});

    editor.RunCommand("mnuFileRecentFiles(0)");
    EXPECT_EQ(LastMessage().text, Path("gone.ico") + "\r\n不存在");
    EXPECT_EQ(LastMessage().title, "文件错误");
    EXPECT_EQ(LastMessage().icon, MessageIcon::Information);
    editor.RunCommand("mnuFileRecentFiles(1)");
    EXPECT_EQ(LastMessage().text, "图标无法被加载。");
    EXPECT_EQ(LastMessage().title, "Error");
    host.answers.push_back(Answer::No);
    editor.RunCommand("mnuFileRecentFiles(2)");
    EXPECT_EQ(LastMessage().text, "此文件包含多个图标.\r\n您要全部查看吗?");
    EXPECT_EQ(Current().picIcon.Tag, pair);
    EXPECT_EQ(Current().txtIcon, "pair\r\n16x16");
    // Failing entries stay in the list, and opening the pair again does not add it a second time.
    EXPECT_EQ(RecentFiles(editor).size(), 3);
}

TEST_F(Documents, CapitalExtensionStillSavesAnIconInPlace) {
    const QString path = WriteIcon("Face.ICO", 32);
    Open(path);
    // Opening puts the name in lower case for the caption, while the path keeps its capitals.
    EXPECT_EQ(Current().txtIcon, "face\r\n32x32");
    WriteBytes(path, "stale");
    MarkModified(editor);
    editor.RunCommand("mnuFileSave");
    EXPECT_TRUE(host.PromptsOf("save").empty());
    EXPECT_EQ(ReadBytes(path), EncodeIcon(IconSurface(32)));
    EXPECT_FALSE(Current().IsModified());
    const QString longer = WriteIcon("AVeryLongName.ico", 16);
    Open(longer);
    // The name has 13 letters; the caption keeps the first 7 and adds three dots.
    EXPECT_EQ(Current().txtIcon, "averylo...\r\n16x16");
}

TEST_F(Documents, SaveAsIconNamesTheDocumentAndBitmapLeavesItAlone) {
    Editor& e = editor;
    e.RunCommand("mnuFileNew16");
    PaintLayers();
    ChooseFile(Path("Mine.ico"), 1);
    e.RunCommand("mnuFileSave");
    EXPECT_EQ(Current().picIcon.Tag, Path("Mine.ico"));
    // A name given while saving keeps its capital, unlike one read from an opened file.
    EXPECT_EQ(Current().txtIcon, "Mine\r\n16x16");
    EXPECT_FALSE(Current().IsModified());
    EXPECT_EQ(ReadBytes(Path("Mine.ico")), EncodeIcon(Current().picIcon));

    MarkModified(e);
    ChooseFile(Path("copy.bmp"), 2);
    e.RunCommand("mnuFileSaveAs");
    // A bitmap counts as a copy: the path, the caption and the modified mark stay with the icon,
    // and just the recent list takes the new file.
    EXPECT_EQ(Current().picIcon.Tag, Path("Mine.ico"));
    EXPECT_EQ(Current().txtIcon, "Mine\r\n16x16");
    EXPECT_TRUE(Current().IsModified());
    Surface bmp(16, 16);
    bmp.SetPicture(ReadPictureFile(Path("copy.bmp")).ValueOr({}));
    EXPECT_TRUE(SameImage(bmp, Current().picIcon));
    EXPECT_EQ(RecentFiles(e), QStringList({Path("Mine.ico"), Path("copy.bmp")}));
}

TEST_F(Documents, SaveAsLayeredAndOpenLayeredThroughTheMenus) {
    Editor& e = editor;
    PaintLayers();
    // Copied now, because Current() means another document once the layered file is open.
    const Surface composed = Current().picIcon;
    ChooseFile(Path("layers.cci"), 3);
    e.RunCommand("mnuFileSaveAs");
    EXPECT_EQ(Current().picIcon.Tag, "untitled");
    Open(Path("layers.cci"), 5);
    EXPECT_EQ(Current().picIcon.Tag, Path("layers.cci"));
    EXPECT_EQ(Current().txtIcon, "layers\r\n32x32");
    EXPECT_TRUE(SameImage(Current().picIcon, composed));
}

TEST_F(Documents, OpenBitmapPutsItOnLayerZeroAndTheCanvas) {
    // The picture is wider than the 32-pixel document and lower than it. Its pixels keep their
    // places without scaling, columns from 32 on are cut off, and rows from 20 on stay
    // transparent, which the pixels read below check at the edges.
    Surface picture(40, 20, kWhite);
    picture.SetPixel(3, 2, kBlack);
    ASSERT_TRUE(SavePicture(picture.Snapshot(), Path("photo.bmp")));
    Open(Path("photo.bmp"), 2);
    Editor& e = editor;
    EXPECT_EQ(Current().picIcon.Width(), 32);
    EXPECT_EQ(Current().picIcon.Tag, Path("photo.bmp"));
    EXPECT_EQ(Current().txtIcon, "photo\r\n32x32");
    EXPECT_EQ(e.picLyr[0].GetPixel(3, 2), kBlack);
    EXPECT_EQ(e.picLyr[0].GetPixel(31, 19), kWhite);
    EXPECT_EQ(e.picLyr[0].GetPixel(0, 20), kTransparent);
    EXPECT_EQ(e.picEdit.GetPixel(3 * e.mZoom + 1, 2 * e.mZoom + 1), kBlack);
    EXPECT_EQ(RecentFiles(e), QStringList{Path("photo.bmp")});

    const size_t before = e.icons.size();
    WriteBytes(Path("broken.jpg"), "not a picture");
    Open(Path("broken.jpg"), 3);
    EXPECT_EQ(LastMessage().text, "图像文件无法被加载。");
    EXPECT_EQ(e.icons.size(), before);
}

TEST_F(Documents, SaveAllAsWritesOpenDocumentsInStripOrder) {
    Editor& e = editor;
    e.RunCommand("mnuFileNew16");
    e.RunCommand("mnuFileNew48");
    e.RunCommand("mnuFileNew32");
    // The strip holds 32 (the start-up document), 16, 48 and 32 pixels. Closing index 2 takes out
    // the 48, which leaves 32, 16, 32 for the file.
    SelectIcon(e, 2);
    e.RunCommand("mnuFileClose");
    ChooseFile(Path("all.ico"));
    e.RunCommand("mnuFileSaveAllAs");
    const auto info = ReadIconFile(Path("all.ico"));
    ASSERT_TRUE(info && info->Valid);
    ASSERT_EQ(info->Count, 3);
    EXPECT_EQ(info->Entries[0].Width, 32);
    EXPECT_EQ(info->Entries[1].Width, 16);
    EXPECT_EQ(info->Entries[2].Width, 32);
    // The second image follows the 6 header bytes, three directory entries of 16 bytes and the
    // 3240 bytes of the first image.
    EXPECT_EQ(info->Entries[1].ImageOffset, 6u + 3 * 16 + 3240);

    for (int i = 0; i < int(e.icons.size()); ++i)
        if (!e.icons[i].picIcon.Tag.isEmpty()) {
            SelectIcon(e, i);
            e.RunCommand("mnuFileClose");
        }
    ChooseFile(Path("none.ico"));
    e.RunCommand("mnuFileSaveAllAs");
    // With no document open the file is still written, as a header announcing no images. These are
    // the same bytes that Open refuses elsewhere in these tests.
    EXPECT_EQ(ReadBytes(Path("none.ico")), QByteArray::fromHex("000001000000"));
}

TEST_F(Documents, OddSizedDocumentsAreRefusedBySaveAsAndLeftOutOfSaveAll) {
    Editor& e = editor;
    // The New commands used here make 16, 32 or 48 pixels, so the 20-pixel document is created
    // directly.
    CreateIconSlot(e, 20);
    e.RunCommand("mnuFileSaveAs");
    EXPECT_EQ(LastMessage().text, "Pictavo仅仅能够编辑 48x48, 32x32  16x16 格式的图标");
    EXPECT_EQ(LastMessage().title, "错误");
    ChooseFile(Path("all.ico"));
    e.RunCommand("mnuFileSaveAllAs");
    EXPECT_EQ(LastMessage().text, "Pictavo仅仅能够编辑48x48, 32x32 16x16 格式的图标。");
    EXPECT_EQ(LastMessage().title, "Stop");
    // The message does not end the command: the start-up document is still written, and just the
    // 20-pixel one is missing.
    EXPECT_EQ(ReadIconFile(Path("all.ico"))->Count, 1);
    // With an icon path as its tag the document would be saved in place without a dialog, so Save
    // itself has to refuse the size.
    Current().picIcon.Tag = Path("odd.ico");
    e.RunCommand("mnuFileSave");
    EXPECT_EQ(LastMessage().text, "Pictavo仅仅能够保存 16x16, 32x32 或 48x48 格式的图标。");
    EXPECT_FALSE(QFile::exists(Path("odd.ico")));
}

TEST_F(Documents, CloseAsksOnlyForModifiedDocuments) {
    Editor& e = editor;
    // Puts a selection on the canvas first, so the checks after the close can tell whether it went
    // away too.
    e.RunCommand("mnuEditSelAll");
    e.RunCommand("mnuFileClose");
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(e.canvasVisible);
    EXPECT_TRUE(Current().picIcon.Tag.isEmpty());
    EXPECT_FALSE(Current().visible);
    // The frame went with its picture: Copy cannot replace the clipboard with nothing.
    EXPECT_FALSE(e.SelectionVisible());
    OnMenuOpen(e, "mnuEdit");
    EXPECT_FALSE(e.menus.Find("mnuEditCopy")->enabled);

    const QString path = WriteIcon("keep.ico", 32);
    Open(path);
    PaintLayers();
    host.answers.push_back(Answer::Cancel);
    e.RunCommand("mnuFileClose");
    EXPECT_EQ(LastMessage().text, "keep 已经变化.\r\n您是否需要保存？");
    EXPECT_EQ(LastMessage().buttons, Buttons::YesNoCancel);
    EXPECT_EQ(Current().picIcon.Tag, path);

    // The close empties the current document, so the picture expected in the file is copied
    // beforehand.
    const Surface painted = Current().picIcon;
    host.answers.push_back(Answer::Yes);
    e.RunCommand("mnuFileClose");
    EXPECT_TRUE(Current().picIcon.Tag.isEmpty());
    EXPECT_EQ(ReadBytes(path), EncodeIcon(painted));
}

TEST_F(Documents, CancelledOrFailedSaveAsAbandonsTheClose) {
    Editor& e = editor;
    PaintLayers();
    host.answers.push_back(Answer::Yes);
    // std::nullopt stands for a cancelled file dialog. The start-up document has no path yet, so
    // answering Yes leads to that dialog, and cancelling it must count as not saved.
    host.files.push_back(std::nullopt);
    e.RunCommand("mnuFileClose");
    EXPECT_EQ(Current().picIcon.Tag, "untitled");
    EXPECT_TRUE(e.canvasVisible);

    host.answers.push_back(Answer::Yes);
    host.files.push_back(std::nullopt);
    // False means the quit is called off: one document that could not be saved is enough to keep
    // the program open.
    EXPECT_FALSE(CloseRequest(e));
    EXPECT_EQ(Current().picIcon.Tag, "untitled");
}

TEST_F(Documents, QuitAsksForEachModifiedDocumentAndSavesTheYeses) {
    Editor& e = editor;
    PaintLayers();
    e.RunCommand("mnuFileNew16");
    PaintLayers();
    // Answers and paths are used up in the order they were queued. The start-up document is asked
    // about first and goes to one.ico with 32 pixels; the new one goes to two.ico with 16.
    host.answers = {Answer::Yes, Answer::Yes};
    ChooseFile(Path("one.ico"));
    ChooseFile(Path("two.ico"));
    EXPECT_TRUE(CloseRequest(e));
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "untitled 已经改变\r\n您是否需要保存？");
    EXPECT_EQ(messages[1].text, "无标题 已经改变\r\n您是否需要保存？");
    EXPECT_EQ(ReadIconFile(Path("one.ico"))->Entries[0].Width, 32);
    EXPECT_EQ(ReadIconFile(Path("two.ico"))->Entries[0].Width, 16);
    EXPECT_TRUE(QFile::exists(Path("prefs.ini")));
}

TEST_F(Documents, FailingWriteKeepsTheOldFileAndAbandonsTheClose) {
    Editor& e = editor;
    const QString path = WriteIcon("old.ico", 32);
    const QByteArray old = ReadBytes(path);
    Open(path);
    PaintLayers();
    WithFailingWrites([&] {
        e.RunCommand("mnuFileSave");
        host.answers.push_back(Answer::Yes);
        EXPECT_FALSE(CloseRequest(e));
    });
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(LastMessage().text, path + "\r\n无法保存。");
    EXPECT_EQ(LastMessage().title, "保存错误");
    // The failed Save gives one message, the quit request asks its question, and the save it
    // starts fails with a third.
    EXPECT_EQ(Messages().size(), 3u);
    EXPECT_TRUE(Current().IsModified());
    EXPECT_EQ(Current().picIcon.Tag, path);
}

// Save As onto a path that is a folder, in each format: nothing is written, the folder stays,
// the user is told, and the document keeps its changes to be saved elsewhere.
TEST_F(Documents, SaveAsOntoAFolderFailsWithTheMessageInEveryFormat) {
    for (const auto& [name, filterIndex] :
         {std::pair{"icon.ico", 1}, std::pair{"picture.bmp", 2}, std::pair{"layers.cci", 3}}) {
        const QString folder = Path(name);
        ASSERT_TRUE(QDir().mkpath(folder));
        // A file inside keeps the folder from being empty, so a save that removed or replaced the
        // folder would show by the loss of this file.
        ASSERT_TRUE(QFile::copy(WriteIcon("inside.ico", 16), folder + "/inside.ico"));
        // Painted in each round, so that the document has changes which the failed save must not
        // mark as saved.
        PaintLayers();
        // Messages pile up over the three rounds, so each round counts from where the last one
        // ended.
        const size_t before = Messages().size();
        ChooseFile(folder, filterIndex);
        editor.RunCommand("mnuFileSaveAs");
        EXPECT_TRUE(QFileInfo(folder).isDir()) << name;
        EXPECT_TRUE(QFile::exists(folder + "/inside.ico")) << name;
        ASSERT_EQ(Messages().size(), before + 1) << name;
        EXPECT_EQ(LastMessage().text, folder + "\r\n无法保存。");
        EXPECT_EQ(LastMessage().title, "保存错误");
        EXPECT_TRUE(Current().IsModified()) << name;
    }
}

TEST_F(Documents, SaveIntoAReadOnlyFolderKeepsTheOldFileWhole) {
    const QString folder = Path("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/old.ico";
    ASSERT_TRUE(QFile::copy(WriteIcon("old.ico", 32), path));
    const QByteArray old = ReadBytes(path);
    // Without write permission the folder's files can still be read, but none can be created,
    // renamed or removed in it.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // The super-user writes anywhere; the folder is then no test.
    if (QFile probe(folder + "/probe"); probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "read-only folders are writable for this user";
    }
    Open(path);
    PaintLayers();
    editor.RunCommand("mnuFileSave");
    // Given back before the checks, so the temporary folder can be cleared away whatever they
    // find.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ReadBytes(path), old);
    // No half-written helper file may be left next to the old one.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"old.ico"}));
    EXPECT_EQ(LastMessage().text, path + "\r\n无法保存。");
    EXPECT_TRUE(Current().IsModified());
}

TEST_F(Documents, DropsOpenWhatTheFileIs) {
    Editor& e = editor;
    WriteIcon("FACE.ICO", 48);
    Surface picture(8, 8, kWhite);
    ASSERT_TRUE(SavePicture(picture.Snapshot(), Path("pic.bmp")));
    DropFile(e, Path("pic.bmp"));
    EXPECT_EQ(Current().picIcon.Tag, Path("pic.bmp"));
    // The picture of 8 by 8 lies at the top left of the layer, so this is its last pixel.
    EXPECT_EQ(e.picLyr[0].GetPixel(7, 7), kWhite);
    DropFile(e, Path("FACE.ICO"));
    EXPECT_EQ(Current().picIcon.Width(), 48);
    EXPECT_EQ(Current().txtIcon, "face\r\n48x48");

    const QString path = WriteIcon("Dropped Icon.ico", 48);
    DropFile(e, path);
    EXPECT_EQ(Current().picIcon.Width(), 48);
    EXPECT_TRUE(SameImage(e.picLyr[0], IconSurface(48)));
    EXPECT_FALSE(Current().mOriginal.IsEmpty());
    // Drops enter the recent list like opened files, the newest at the end.
    EXPECT_EQ(RecentFiles(e), QStringList({Path("pic.bmp"), Path("FACE.ICO"), path}));
    EXPECT_TRUE(Messages().empty());
}

// A file no reader takes is refused: no document, no recent entry, the file untouched.
class UndecodableDrops : public Documents, public ::testing::WithParamInterface<const char*> {};

TEST_P(UndecodableDrops, AreRefusedWithTheMessageAndAddNothing) {
    QByteArray bytes = "plain text";
    // The parameter is just a name and selects the bytes: plain text by default, otherwise an icon
    // whose directory is intact while its image is not.
    if (QByteArray(GetParam()) == "IconHeaderOverBrokenImage") {
        bytes = EncodeIcon(IconSurface(16));
        // In a file with one image the data starts at 6 + 16 = 22, and its first 40 bytes are the
        // bitmap header. Overwriting just these leaves the icon header and the directory entry
        // readable, so the refusal has to come from decoding the image.
        bytes.replace(22, 40, QByteArray(40, '\x7F'));
    }
    const QString path = Path("broken.ico");
    WriteBytes(path, bytes);
    const size_t before = editor.icons.size();
    DropFile(editor, path);
    EXPECT_EQ(editor.icons.size(), before);
    EXPECT_EQ(LastMessage().text, "图标文件无法被加载。");
    EXPECT_TRUE(RecentFiles(editor).isEmpty());
    EXPECT_EQ(ReadBytes(path), bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, UndecodableDrops,
                         ::testing::Values("PlainText", "IconHeaderOverBrokenImage"));

// A named pipe is no file: reading it would wait for a writer for ever.
TEST_F(Documents, DroppedNamedPipeIsRefusedAtOnce) {
    const QString path = Path("pipe.ico");
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const size_t before = editor.icons.size();
    DropFile(editor, path);
    EXPECT_EQ(editor.icons.size(), before);
    EXPECT_EQ(LastMessage().text, "图标文件无法被加载。");
}

TEST_F(Documents, StripAfterCloseEndsSixtyEightPixelsBelowTheLastEntry) {
    // An entry takes its size plus 36 pixels, so 52, 68 and 84 for 16, 32 and 48, and a closed one
    // takes none. In the last case the start-up document and the 48 remain: 68 + 84, then the 68
    // below the end.
    struct Case {
        std::vector<int> sizes;  // opened after the start-up document
        int close;               // index of the document closed
        int height;              // of the strip afterwards
    } cases[] = {
        {{48}, 1, 68 + 68},
        {{16}, 0, 52 + 68},
        {{48, 16}, 2, 68 + 84 + 68},
    };
    for (const Case& c : cases) {
        // Each case gets its own editor, so the heights do not depend on documents from the case
        // before.
        Editor fresh(host);
        StartUp(fresh);
        for (int size : c.sizes) NewIcon(fresh, size);
        // CloseIcon works on the current document, so the one to close is selected first.
        SelectIcon(fresh, c.close);
        CloseIcon(fresh);
        EXPECT_EQ(fresh.layout.picIconsMove.height(), c.height) << c.close;
    }
}

TEST_F(Documents, IconsOpenWhenTheExchangeFileCannotBeWritten) {
    ASSERT_TRUE(QDir().mkpath(AppFile("temp.ico")));  // a folder where the file would go
    const QString path = WriteIcon("face.ico", 32);
    Open(path);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Current().picIcon.Tag, path);
    EXPECT_TRUE(SameImage(editor.picLyr[0], IconSurface(32)));

    // Dropping takes its own way in, so it is checked as well while the folder still blocks the
    // exchange file.
    DropFile(editor, path);
    EXPECT_EQ(Current().picIcon.Tag, path);
    EXPECT_TRUE(SameImage(editor.picLyr[0], IconSurface(32)));
}

struct OversizedCase {
    const char* name;
    int filterIndex;  // 0: dropped onto the canvas
    qint64 size;
    int documentsAdded;
    const char* message;  // "" when none
};

// GoogleTest finds this overload by the argument's type and prints the case name in failures, not
// the raw bytes of the struct.
void PrintTo(const OversizedCase& c, std::ostream* os) {
    *os << c.name;
}

class OversizedFiles : public Documents, public ::testing::WithParamInterface<OversizedCase> {};

TEST_P(OversizedFiles, AreRefusedAsUnreadable) {
    const OversizedCase& c = GetParam();
    // The content is valid for the type being opened, so a refusal can come from the size alone.
    const QByteArray content = c.filterIndex == 2   ? EncodeBmp(IconSurface(32).Snapshot())
                               : c.filterIndex == 5 ? EncodeLayered(editor, editor.mCurrIcon)
                                                    : EncodeIcon(IconSurface(32));
    // The name stays the same for each type: in the dialog cases `filterIndex` picks the reader,
    // as the picture message for a bitmap called big.ico shows.
    const QString path = Path("big.ico");
    WriteBytes(path, content);
    QFile file(path);
    ASSERT_TRUE(file.resize(c.size));  // a sparse tail of zero bytes
    const size_t before = editor.icons.size();
    if (c.filterIndex == 0) {
        DropFile(editor, path);
    } else {
        Open(path, c.filterIndex);
    }
    EXPECT_EQ(editor.icons.size(), before + c.documentsAdded);
    // LastMessage gives an empty text when nothing was said, which is what the case that opens
    // expects.
    EXPECT_EQ(LastMessage().text, c.message);
}

// The limit itself is still accepted: 67108864 bytes open, and one byte more is refused.
constexpr qint64 k64MiB = qint64(64) << 20;

INSTANTIATE_TEST_SUITE_P(
    Cases, OversizedFiles,
    ::testing::Values(OversizedCase{"IconOf64MiBOpens", 1, k64MiB, 1, ""},
                      OversizedCase{"IconOver64MiB", 1, k64MiB + 1, 0, "图标文件无法被加载。"},
                      OversizedCase{"BitmapOver64MiB", 2, k64MiB + 1, 0, "图像文件无法被加载。"},
                      OversizedCase{"LayeredOver64MiB", 5, k64MiB + 1, 0, "图标文件无法被加载。"},
                      OversizedCase{"DroppedIconOver64MiB", 0, k64MiB + 1, 0,
                                    "图标文件无法被加载。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Documents, NamedFilesOpenByTheirExtensionInAnyCase) {
    Editor& e = editor;
    const QString icon = WriteIcon("FACE.ICO", 48);
    Surface picture(8, 8, kWhite);
    ASSERT_TRUE(SavePicture(picture.Snapshot(), Path("pic.bmp")));
    PaintLayers();
    ChooseFile(Path("layers.cci"), 3);
    e.RunCommand("mnuFileSaveAs");
    // Kept as a copy, since two other files are opened before the layered one is compared with it.
    const Surface composed = Current().picIcon;

    OpenNamedFile(e, icon);
    EXPECT_EQ(Current().picIcon.Tag, icon);
    EXPECT_TRUE(SameImage(e.picLyr[0], IconSurface(48)));
    EXPECT_EQ(RecentFiles(e).last(), icon);
    OpenNamedFile(e, Path("pic.bmp"));
    EXPECT_EQ(Current().picIcon.Tag, Path("pic.bmp"));
    EXPECT_EQ(e.picLyr[0].GetPixel(7, 7), kWhite);
    OpenNamedFile(e, Path("layers.cci"));
    EXPECT_TRUE(SameImage(Current().picIcon, composed));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Documents, NamedFilesThatCannotBeReadAddNothingAndSaySo) {
    WriteBytes(Path("broken.ico"), "not an icon");
    WriteBytes(Path("broken.gif"), "not a picture");
    const QString pair = WriteIconSet("pair.ico", {16, 32});
    const size_t before = editor.icons.size();
    // The second case is a folder. It exists, but as it is no file it gets the same message as the
    // missing one.
    struct Case {
        QString path;
        QString text;
        QString title;
    } cases[] = {
        {Path("gone.ico"), Path("gone.ico") + "\r\n不存在", "文件错误"},
        {home.path(), home.path() + "\r\n不存在", "文件错误"},
        {Path("broken.ico"), "图标文件无法被加载。", "错误"},
        {Path("broken.gif"), "图像文件无法被加载。", "错误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        OpenNamedFile(editor, c.path);
        EXPECT_EQ(LastMessage().text, c.text);
        EXPECT_EQ(LastMessage().title, c.title);
        EXPECT_EQ(editor.icons.size(), before);
    }
    // Several images ask Open's question.
    host.answers.push_back(Answer::No);
    OpenNamedFile(editor, pair);
    EXPECT_EQ(LastMessage().text, "此文件包含多个图标。\r\n您要看全部文件？");
    EXPECT_EQ(Current().picIcon.Tag, pair);
}

TEST_F(Documents, NamedFilesAreKeptUnderTheirAbsolutePath) {
    const QString path = WriteIcon("here.ico", 16);
    const QString before = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back right after the call,
    // before any check.
    QDir::setCurrent(home.path());
    OpenNamedFile(editor, "here.ico");
    QDir::setCurrent(before);
    // The bare name meant this file just while the current folder was home. The stored path has to
    // be absolute to find it again from elsewhere.
    EXPECT_EQ(Current().picIcon.Tag, path);
    EXPECT_EQ(RecentFiles(editor).last(), path);
}
