/*
 * Tests opening an icon file that holds several images, and the layout of the chooser that picks
 * among them. The fixture writes a file with images of 16, 32 and 48 pixels, puts a callback with
 * a fixed selection in the chooser's place and runs the Open command; the tests then look at the
 * documents, the layers and the file on disk. The layout tests need no editor: they fill an
 * IconFileInfo by hand and check the rectangles computed from it.
 */
#include <gtest/gtest.h>

#include "documents_fixture.h"
#include "iconfile/icon_reader.h"
#include "iconfile/icon_writer.h"
#include "iconfile/multi_icons.h"

using namespace pictavo;
using namespace pictavo::testing;

namespace {
class Chooser : public DocumentsTest {
protected:
    void SetUp() override {
        DocumentsTest::SetUp();
        std::vector<IconImage> images;
        for (int size : {16, 32, 48}) {
            Surface s(size, size);
            // The red value equals the size, so a single pixel tells which image was loaded.
            s.FillBox(0, 0, size - 1, size - 1, Rgb(size, 0, 0));
            images.push_back({size, size, EncodeIconImage(s)});
        }
        mPath = Path("Three.ico");
        WriteBytes(mPath, EncodeIconSet(images));
        mFile = ReadBytes(mPath);
    }
    // Opens the file, answers Yes and ticks `checked` in the chooser.
    void OpenWith(std::vector<int> checked) {
        // The callback stays in the editor after this function returns, so it holds its own copy
        // of `checked`. The answer and the path are queued before the command, which asks for them
        // while it runs.
        editor.frmMIcons = [this, checked](const IconFileInfo& info) {
            mRows = LayOutChooser(info).rows.size();
            return checked;
        };
        host.answers.push_back(Answer::Yes);
        ChooseFile(mPath);
        editor.RunCommand("mnuFileOpen");
    }
    std::vector<QString> OpenTags() const {
        std::vector<QString> tags;
        // Entry 0 is the start-up document, so opened images begin at 1.
        for (size_t i = 1; i < editor.icons.size(); ++i)
            tags.push_back(editor.icons[i].picIcon.Tag);
        return tags;
    }

    QString mPath;
    QByteArray mFile;
    size_t mRows = 0;
};
}  // namespace

TEST_F(Chooser, AllCheckedLoadsEveryImageInFileOrder) {
    OpenWith({0, 1, 2});
    Editor& e = editor;
    EXPECT_EQ(mRows, 3u);
    EXPECT_EQ(OpenTags(), (std::vector<QString>{mPath + "1", mPath + "2", mPath + "3"}));
    EXPECT_EQ(e.mCurrIcon, 3);
    EXPECT_EQ(e.CurrentIcon().picIcon.Width(), 48);
    // The caption takes the number along with the lower-cased name: Three.ico3 becomes three3.
    EXPECT_EQ(e.CurrentIcon().txtIcon, "three3\r\n48x48");
    EXPECT_EQ(e.picLyr[0].GetPixel(47, 47), Rgb(48, 0, 0));
    for (const Surface& layer : e.picLyr) EXPECT_EQ(layer.Width(), 48);
    EXPECT_FALSE(e.CurrentIcon().mOriginal.IsEmpty());
    EXPECT_EQ(e.icons[1].txtIcon, "three1\r\n16x16");
}

TEST_F(Chooser, NothingCheckedLoadsNothing) {
    OpenWith({});
    EXPECT_TRUE(OpenTags().empty());
}

TEST_F(Chooser, PathsCountLoadedImagesNotImageNumbers) {
    OpenWith({1, 2});
    // These are the second and third images of the file, yet their paths end in 1 and 2, as they
    // are the first and second loaded.
    EXPECT_EQ(OpenTags(), (std::vector<QString>{mPath + "1", mPath + "2"}));
    EXPECT_EQ(editor.icons[1].picIcon.Width(), 32);
    EXPECT_EQ(editor.icons[2].picIcon.Width(), 48);
}

TEST_F(Chooser, SaveAsksForANameAndLeavesTheFileUnchanged) {
    OpenWith({0, 1, 2});
    editor.MarkModified();
    // "Three.ico3" is no kind the editor writes: Save asks, and the name gets ".ico".
    ChooseFile(mPath + "3");
    editor.RunCommand("mnuFileSave");
    ASSERT_EQ(host.PromptsOf("save").size(), 1u);
    // The current document is the third image, so its path is the one proposed, and the saved file
    // holds just that 48-pixel image.
    EXPECT_EQ(host.PromptsOf("save")[0].text, mPath + "3");
    const auto saved = ReadIconFile(mPath + "3.ico");
    ASSERT_TRUE(saved && saved->Valid);
    EXPECT_EQ(saved->Count, 1);
    EXPECT_EQ(saved->Entries[0].Width, 48);
    EXPECT_EQ(ReadBytes(mPath), mFile);
}

TEST(ChooserLayout, RowsStackUnderEachOtherAndScrollWhenTheyOverflow) {
    IconFileInfo info;
    for (int size : {16, 32, 48}) {
        IconEntry entry;
        entry.Width = entry.Height = size;
        entry.ColorCount = size == 16 ? 16 : 0;
        info.Entries.push_back(entry);
        info.Pictures.push_back(Surface(size, size).Snapshot());
    }
    info.Count = 3;
    info.Valid = true;
    const ChooserLayout layout = LayOutChooser(info);
    ASSERT_EQ(layout.rows.size(), 3u);
    // Pictures are centred on x = 94: 86 + 8 here, 78 + 16 and 70 + 24 in the rows below.
    EXPECT_EQ(layout.rows[0].picIcons, QRect(86, 0, 16, 16));
    EXPECT_EQ(layout.rows[0].chkIcon, QRect(72, 32, 49, 17));
    EXPECT_EQ(layout.rows[0].lblIcon, QRect(64, 50, 65, 41));
    EXPECT_EQ(layout.rows[0].caption, "宽: 16\r\n高: 16\r\n颜色: 16");
    // 0 + 16 + 17 + 41 + 4 would put it over the first row's label, which ends at 90.
    EXPECT_EQ(layout.rows[1].picIcons, QRect(78, 95, 32, 32));
    EXPECT_EQ(layout.rows[1].chkIcon.top(), 127);
    EXPECT_EQ(layout.rows[1].lblIcon.top(), 144);
    // 95 + 32 + 17 + 41 + 4
    EXPECT_EQ(layout.rows[2].picIcons, QRect(70, 189, 48, 48));
    EXPECT_EQ(layout.rows[2].lblIcon.top(), 254);
    EXPECT_EQ(layout.rows[2].caption, "宽: 48\r\n高: 48\r\n颜色: 0");
    // The last label reaches down to 254 + 41 = 295 and the height adds 10. The scroll range is
    // what goes beyond 257, here 48.
    EXPECT_EQ(layout.picMainHeight, 305);
    EXPECT_EQ(layout.scrollMax, 305 - 257);
    EXPECT_EQ(ChooserMainTop(20), -20);
}

// A first row of 32 pixels keeps the fixed places; larger pictures are shown at 48 pixels, and
// no picture reaches into another row's label.
TEST(ChooserLayout, LargePicturesShrinkAndRowsNeverOverlap) {
    IconFileInfo info;
    for (int size : {32, 256, 16, 64}) {
        IconEntry entry;
        entry.Width = entry.Height = size;
        info.Entries.push_back(entry);
        info.Pictures.push_back(Surface(size, size).Snapshot());
    }
    info.Count = 4;
    const ChooserLayout layout = LayOutChooser(info);
    ASSERT_EQ(layout.rows.size(), 4u);
    EXPECT_EQ(layout.rows[1].picIcons, QRect(70, 94, 48, 48));  // 0 + 32 + 17 + 41 + 4
    // Counted with the shrunken height: 94 + 48 + 17 + 41 + 4 = 204. The next row follows at 204 +
    // 16 + 17 + 41 + 4 = 282.
    EXPECT_EQ(layout.rows[2].picIcons, QRect(86, 204, 16, 16));
    EXPECT_EQ(layout.rows[3].picIcons, QRect(70, 282, 48, 48));
    // QRect::bottom() is the last pixel row inside the rectangle, so a picture may start directly
    // below a label but not on it.
    for (size_t i = 1; i < layout.rows.size(); ++i)
        EXPECT_GT(layout.rows[i].picIcons.top(), layout.rows[i - 1].lblIcon.bottom()) << i;
}
