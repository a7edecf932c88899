// Files round-trip: the extension Save As adds, the kind Save writes, and Open reading what a
// file is whatever the dialog's type.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "document/icon_documents.h"
#include "documents_fixture.h"
#include "iconfile/file_kind.h"
#include "iconfile/icon_reader.h"
#include "iconfile/icon_writer.h"
#include "iconfile/layered_file.h"
#include "iconfile/recent_files.h"
#include "picture/bmp_codec.h"

using namespace pictavo;
using namespace pictavo::testing;

namespace {
// A size x size GIF of one colour. Qt writes no GIF, so the LZW stream is made here the
// simple way: a clear code before every two pixels keeps every code three bits wide.
QByteArray GifOf(int size, Colour colour) {
    QByteArray b("GIF89a");
    // GIF stores 16-bit numbers low byte first.
    auto put16 = [&b](int v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    put16(size);
    put16(size);
    // The explicit length keeps the two zero bytes, which would otherwise end the string.
    b.append("\x80\0\0", 3);  // a two-colour global table
    // A Colour holds red in its low byte, so taking bytes from the bottom up gives the red, green,
    // blue order a GIF table needs. The given colour becomes index 0, and white index 1.
    b.append(char(colour & 0xFF)).append(char(colour >> 8 & 0xFF)).append(char(colour >> 16));
    b.append("\xFF\xFF\xFF", 3);
    // The comma starts the image block, and the four zeros place it at left 0, top 0.
    b.append(",\0\0\0\0", 5);
    put16(size);
    put16(size);
    b.append("\0\2", 2);  // no local table; codes start at two bits
    QByteArray codes;
    uint32_t bits = 0;
    int count = 0;
    // Packs codes from the low bit up: a new code goes in above the count bits still waiting, and
    // full bytes leave at the bottom. The codes 4, 0, 0 make nine bits, which gives one byte of
    // value 4 and one bit left over.
    auto putCode = [&](uint32_t code) {
        bits |= code << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8) codes.append(char(bits & 0xFF));
    };
    // After a clear, the second pixel adds table entry 6. Further pixels would soon fill entry 7
    // and widen the codes to four bits, hence the clear before the next pair. The halving needs an
    // even pixel count: an odd one would lose its last pixel.
    for (int pair = 0; pair < size * size / 2; ++pair) {
        putCode(4);  // clear
        putCode(0);
        putCode(0);
    }
    putCode(5);  // end
    // The end code rarely fills a byte, so the remaining bits go out padded with zeros.
    if (count > 0) codes.append(char(bits & 0xFF));
    // A block's length is a single byte, so the data is cut into pieces of at most 255. For size
    // 32 there are 1537 codes, or 4611 bits, in 577 bytes: blocks of 255, 255 and 67.
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        b.append(char(block.size())).append(block);
    }
    // An empty block ends the image data and the semicolon ends the file. The length of 2 keeps
    // the leading zero byte.
    b.append("\0;", 2);
    return b;
}

// Drives the editor through its menu commands and judges the results by the files on disk, the
// document's state and the prompts the host recorded.
class FileRules : public DocumentsTest {
protected:
    IconDocument& Current() { return editor.CurrentIcon(); }
    void Open(const QString& path, int type) {
        // The answer has to be queued before the command runs, because the command asks for the
        // file at once.
        ChooseFile(path, type);
        editor.RunCommand("mnuFileOpen");
    }
    // A modified 32x32 document with a red pixel at (1, 1) on layer 2.
    void NewDrawnDocument() {
        editor.RunCommand("mnuFileNew32");
        editor.picLyr[2].SetPixel(1, 1, Rgb(255, 0, 0));
        RefreshIcon(editor);
        editor.MarkModified();
    }
    // Looks at the first eight bytes and not at the name, so a wrongly named file is caught. A
    // missing file reads as empty and gives Unknown, which fails the comparison as well.
    FileKind KindOfFile(const QString& path) { return KindByContent(ReadBytes(path).left(8)); }
};

// Each row is typed into Save As under the given filter index, and the file is then looked for
// under the written name. In "my.house" the ending is no written kind, so ".ico" is added after
// it.
TEST_F(FileRules, SaveAsAddsTheChosenTypesExtensionUnlessTheNameEndsInOneWritten) {
    struct Case {
        const char* typed;
        int type;
        const char* written;
        FileKind kind;
    } cases[] = {
        {"house32", 1, "house32.ico", FileKind::Icon},
        {"house32bmp", 2, "house32bmp.bmp", FileKind::Bitmap},
        {"house32layers", 3, "house32layers.cci", FileKind::Layered},
        {"my.house", 1, "my.house.ico", FileKind::Icon},
        {"Arrow.CUR", 1, "Arrow.CUR", FileKind::Icon},
        {"Shout.ICO", 1, "Shout.ICO", FileKind::Icon},
        // A name of another written kind keeps it, and the file is of the kind it names.
        {"flat.bmp", 1, "flat.bmp", FileKind::Bitmap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        NewDrawnDocument();
        ChooseFile(Path(c.typed), c.type);
        editor.RunCommand("mnuFileSaveAs");
        EXPECT_EQ(host.prompts.back().suffix, NameSuffix::OfChosenType);
        EXPECT_EQ(KindOfFile(Path(c.written)), c.kind);
        // When an extension was added, no file may be left under the bare typed name: "house32"
        // must not exist beside "house32.ico".
        EXPECT_FALSE(QFile::exists(Path(c.typed)) && QString(c.typed) != c.written);
        EXPECT_EQ(RecentFiles(editor).last(), Path(c.written));
        // Only an icon names the document; the next Save then writes it without asking.
        if (c.kind == FileKind::Icon) {
            EXPECT_EQ(Current().picIcon.Tag, Path(c.written));
            // The prompts pile up over the whole loop, so the check compares counts before and
            // after instead of expecting none.
            const size_t asked = host.PromptsOf("save").size();
            // Marked again so that the cleared flag below is the work of this Save and not of the
            // Save As before it.
            editor.MarkModified();
            editor.RunCommand("mnuFileSave");
            EXPECT_EQ(host.PromptsOf("save").size(), asked);
            EXPECT_FALSE(Current().mModified);
        }
    }
    // The default filter index 1 is the icon type, so "all" becomes "all.ico".
    ChooseFile(Path("all"));
    editor.RunCommand("mnuFileSaveAllAs");
    EXPECT_EQ(host.prompts.back().suffix, NameSuffix::OfChosenType);
    EXPECT_EQ(KindOfFile(Path("all.ico")), FileKind::Icon);
}

TEST_F(FileRules, SaveWritesTheKindThePathsExtensionNames) {
    // A layered file in a folder named "icons" stays a layered file.
    ASSERT_TRUE(QDir(home.path()).mkpath("icons"));
    const QString layered = Path("icons/house.cci");
    NewDrawnDocument();
    // Written without a dialog, so the prompt list stays empty for the check after Save.
    ASSERT_TRUE(SaveLayered(editor, editor.mCurrIcon, layered));
    Open(layered, 5);
    // The change after opening makes the document differ from the file. The bytes compared below
    // match only if Save really wrote the new state.
    editor.picLyr[3].SetPixel(2, 2, kBlack);
    RefreshIcon(editor);
    editor.MarkModified();
    editor.RunCommand("mnuFileSave");
    EXPECT_TRUE(host.PromptsOf("save").empty());
    EXPECT_FALSE(Current().mModified);
    EXPECT_EQ(ReadBytes(layered), EncodeLayered(editor, editor.mCurrIcon));

    // A bitmap is written back as a bitmap.
    const QString bitmap = Path("icons/flat.bmp");
    ASSERT_TRUE(SavePicture(Surface(32, 32, kWhite).Snapshot(), bitmap));
    Open(bitmap, 2);
    // The file starts out white, so a black corner read back proves that the edit reached it.
    editor.picLyr[0].SetPixel(0, 0, kBlack);
    RefreshIcon(editor);
    editor.MarkModified();
    editor.RunCommand("mnuFileSave");
    EXPECT_TRUE(host.PromptsOf("save").empty());
    EXPECT_EQ(ReadPictureFile(bitmap)->Pixel(0, 0), kBlack);

    // A PNG is never overwritten: Save asks for a name.
    const QString png = Path("icons/photo.png");
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(png));
    // Kept to show after the save that the PNG is byte for byte the same.
    const QByteArray pngBytes = ReadBytes(png);
    Open(png, 6);
    EXPECT_EQ(Current().picIcon.Tag, png);
    editor.MarkModified();
    // Typed without an extension under type 1, so the icon lands in "photo.ico" beside the PNG.
    ChooseFile(Path("icons/photo"), 1);
    editor.RunCommand("mnuFileSave");
    // The two saves above asked nothing, so the single prompt belongs to this one. Its text offers
    // the current path.
    ASSERT_EQ(host.PromptsOf("save").size(), 1u);
    EXPECT_EQ(host.PromptsOf("save")[0].text, png);
    EXPECT_EQ(ReadBytes(png), pngBytes);
    EXPECT_EQ(Current().picIcon.Tag, Path("icons/photo.ico"));
    EXPECT_EQ(KindOfFile(Path("icons/photo.ico")), FileKind::Icon);
}

// Each kind of file under each type of the Open dialog: the chosen type's reader first, then
// the one the content names; only a file no reader takes is refused.
TEST_F(FileRules, OpenReadsWhatTheFileIsUnderEveryType) {
    const Colour colour = Rgb(0, 0, 255);
    Surface square(32, 32);
    // Both corners are inside the box, so 0 to 31 covers the whole 32 pixels.
    square.FillBox(0, 0, 31, 31, colour);
    WriteBytes(Path("a.ico"), EncodeIcon(square));
    ASSERT_TRUE(SavePicture(square.Snapshot(), Path("a.bmp")));
    const QImage image = square.Snapshot().ToImage();
    for (const char* format : {"png", "jpg"})
        ASSERT_TRUE(image.save(Path(QString("a.") + format), format));
    WriteBytes(Path("a.gif"), GifOf(32, colour));
    editor.picLyr[0].FillBox(0, 0, 31, 31, colour);
    ASSERT_TRUE(SaveLayered(editor, editor.mCurrIcon, Path("a.cci")));
    WriteBytes(Path("a.txt"), "plain text");

    // In dialog order: the entry at position i is filter index i + 1, as used in the loop below.
    const QStringList openTypes = {"Icon Files (*.ico, *.cur)",
                                   "Bitmap Files (*.bmp)",
                                   "JPEG Files (*.jpg)",
                                   "GIF Files (*.gif)",
                                   "Pictavo (*.cci)",
                                   "PNG Files (*.png)",
                                   "所有图片 (*.ico *.cur *.bmp *.png *.jpg *.jpeg *.gif *.cci)"};
    // Seven files under seven types make 49 opens. The 42 that succeed each add one icon, and the
    // seven of the text file add none.
    for (const char* name : {"a.ico", "a.bmp", "a.png", "a.jpg", "a.gif", "a.cci", "a.txt"}) {
        for (int type = 1; type <= 7; ++type) {
            SCOPED_TRACE(QString("%1 as type %2").arg(name).arg(type).toStdString());
            const size_t before = editor.icons.size();
            const size_t messages = Messages().size();
            Open(Path(name), type);
            if (QString(name) == "a.txt") {
                EXPECT_EQ(editor.icons.size(), before);
                // The refusal depends on the chosen type and not on the file: the four picture
                // types report a picture that can't be loaded, and types 1, 5 and 7 an icon.
                const bool picture = type == 2 || type == 3 || type == 4 || type == 6;
                EXPECT_EQ(Messages().back().text,
                          picture ? "图像文件无法被加载。" : "图标文件无法被加载。");
                continue;
            }
            ASSERT_EQ(editor.icons.size(), before + 1);
            EXPECT_EQ(Messages().size(), messages);
            EXPECT_EQ(Current().picIcon.Tag, Path(name));
            EXPECT_EQ(Current().txtIcon, "a\r\n32x32");
            const Colour shown = Current().picIcon.GetPixel(5, 5);
            // JPEG is lossy, so the colour may drift: blue may be up to 8 away from 255, and red
            // and green together may reach 16.
            EXPECT_LE(std::abs(int(shown >> 16 & 0xFF) - 255), 8) << std::hex << shown;
            EXPECT_LE(int(shown & 0xFF) + int(shown >> 8 & 0xFF), 16) << std::hex << shown;
        }
    }
    const QStringList filter = host.PromptsOf("open")[0].filter.split('|');
    QStringList descriptions;
    // The filter alternates descriptions and patterns between the bars, so the even positions are
    // the descriptions.
    for (int i = 0; i < filter.size(); i += 2) descriptions << filter[i];
    EXPECT_EQ(descriptions, openTypes);
    // Six files were opened seven times each, yet each is listed once, and the refused text file
    // is absent.
    EXPECT_EQ(RecentFiles(editor).size(), 6);
}

TEST_F(FileRules, LayeredFilesAndPicturesReopenFromTheRecentList) {
    NewDrawnDocument();
    const Surface composed = Current().picIcon;
    ASSERT_TRUE(SaveLayered(editor, editor.mCurrIcon, Path("house.cci")));
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(Path("photo.png")));
    SetRecentFiles(editor, {Path("house.cci"), Path("photo.png")});

    editor.RunCommand("mnuFileRecentFiles(0)");
    EXPECT_EQ(Current().picIcon.Tag, Path("house.cci"));
    EXPECT_EQ(Current().txtIcon, "house\r\n32x32");
    EXPECT_TRUE(SameImage(Current().picIcon, composed));
    EXPECT_EQ(editor.picLyr[2].GetPixel(1, 1), Rgb(255, 0, 0));
    // Index 1 still means the PNG: had opening entry 0 moved it to the end of the list, this would
    // open "house.cci" again.
    editor.RunCommand("mnuFileRecentFiles(1)");
    EXPECT_EQ(Current().picIcon.Tag, Path("photo.png"));
    // The far corner of the 20x20 picture, so the whole picture has reached layer 0.
    EXPECT_EQ(editor.picLyr[0].GetPixel(19, 19), kWhite);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(RecentFiles(editor), QStringList({Path("house.cci"), Path("photo.png")}));
}

TEST(FileKinds, ByExtensionInAnyCaseAndByContent) {
    EXPECT_EQ(KindByExtension("/icons/a.CUR"), FileKind::Icon);
    EXPECT_EQ(KindByExtension("/icons/a.Cci"), FileKind::Layered);
    EXPECT_EQ(KindByExtension("/icons/a.BMP"), FileKind::Bitmap);
    EXPECT_EQ(KindByExtension("/icons/a.jpeg"), FileKind::Picture);
    // The whole extension has to match, not just its beginning, and a name without a dot has none.
    EXPECT_EQ(KindByExtension("/icons/a.ico3"), FileKind::Unknown);
    EXPECT_EQ(KindByExtension("/icons/ico"), FileKind::Unknown);
    EXPECT_EQ(KindByContent(QByteArray::fromHex("0000010001")), FileKind::Icon);
    // Type 2 in the header is a cursor. Content alone doesn't make it an icon, although the
    // extension ".CUR" does.
    EXPECT_EQ(KindByContent(QByteArray::fromHex("0000020001")), FileKind::Unknown);
    EXPECT_EQ(KindByContent("CCIBM"), FileKind::Layered);
    EXPECT_EQ(KindByContent("BM6"), FileKind::Bitmap);
    EXPECT_EQ(KindByContent("\x89PNG\r\n\x1a\n"), FileKind::Picture);
    EXPECT_EQ(KindByContent("\xFF\xD8\xFF\xE0"), FileKind::Picture);
    EXPECT_EQ(KindByContent("GIF89a"), FileKind::Picture);
    EXPECT_EQ(KindByContent(""), FileKind::Unknown);
}
}  // namespace
