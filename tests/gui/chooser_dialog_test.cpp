/*
 * Checks the dialog that lets the user choose which images of an icon file to load. The tests
 * build file information by hand, open the dialog on it and find the widgets of each row by object
 * name and index. They cover the row contents, the checked indices, scrolling, a layout without
 * overlaps and the result of cancelling.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "iconfile/ui/multi_icons_dialog.h"
#include "picture/surface.h"

using namespace pictavo;

namespace {
// Entries and Pictures run in parallel, one pair per image, and Count matches their length. Only
// the sizes of an entry are set, which is why the label below shows 0 colours.
IconFileInfo ThreeImages() {
    IconFileInfo info;
    for (int size : {16, 32, 48}) {
        IconEntry entry;
        entry.Width = entry.Height = size;
        info.Entries.push_back(entry);
        info.Pictures.push_back(Surface(size, size, kBlack).Snapshot());
    }
    info.Count = 3;
    info.Valid = true;
    return info;
}
}  // namespace

TEST(ChooserDialog, ShowsARowPerImageAllCheckedAndScrolls) {
    MultiIconsDialog dialog(ThreeImages(), nullptr);
    EXPECT_EQ(dialog.windowTitle(), "多个图标");
    for (int i = 0; i < 3; ++i) {
        auto* check = dialog.findChild<QCheckBox*>(QString("chkIcon(%1)").arg(i));
        ASSERT_NE(check, nullptr);
        EXPECT_TRUE(check->isChecked());
        EXPECT_EQ(check->text(), "加载");
    }
    auto* label = dialog.findChild<QLabel*>("lblIcon(2)");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "宽: 48\n高: 48\n颜色: 0");
    EXPECT_EQ(dialog.findChild<QLabel*>("picIcons(2)")->geometry(), QRect(70, 189, 48, 48));

    dialog.findChild<QCheckBox*>("chkIcon(0)")->setChecked(false);
    // Checked gives the indices of the ticked rows, counted from 0, so clearing row 0 leaves 1 and
    // 2.
    EXPECT_EQ(dialog.Checked(), (std::vector<int>{1, 2}));

    auto* scroll = dialog.findChild<QScrollBar*>("vs");
    EXPECT_EQ(scroll->maximum(), 48);
    scroll->setValue(20);
    // Scrolling moves the inner panel up by the value of the bar.
    EXPECT_EQ(dialog.findChild<QWidget*>("picMain")->y(), -20);
}

// A 256-pixel image is shown at 48 pixels; no picture covers another row's label.
TEST(ChooserDialog, PicturesKeepOutOfTheOtherRowsLabels) {
    IconFileInfo info;
    // The large image sits in the middle, so it has a row above and a row below that it could
    // cover.
    for (int size : {16, 256, 48}) {
        IconEntry entry;
        entry.Width = entry.Height = size;
        info.Entries.push_back(entry);
        info.Pictures.push_back(Surface(size, size, kBlack).Snapshot());
    }
    info.Count = 3;
    MultiIconsDialog dialog(info, nullptr);
    auto* large = dialog.findChild<QLabel*>("picIcons(1)");
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->size(), QSize(48, 48));
    // The label and its pixmap are checked apart, since a small label could still hold a pixmap of
    // full size.
    EXPECT_EQ(large->pixmap().size(), QSize(48, 48));
    for (int i = 1; i < 3; ++i) {
        const QRect picture = dialog.findChild<QLabel*>(QString("picIcons(%1)").arg(i))->geometry();
        for (int j = 0; j < 3; ++j) {
            const QRect label =
                dialog.findChild<QLabel*>(QString("lblIcon(%1)").arg(j))->geometry();
            EXPECT_FALSE(picture.intersects(label)) << i << " over " << j;
        }
    }
}

// Three lines in a 65x41 box: the font is sized so that none is cut off or spills over the
// next row's picture, whatever fonts supply the Chinese words.
TEST(ChooserDialog, InfoLinesFitTheirLabelBox) {
    MultiIconsDialog dialog(ThreeImages(), nullptr);
    for (int i = 0; i < 3; ++i) {
        auto* label = dialog.findChild<QLabel*>(QString("lblIcon(%1)").arg(i));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->size(), QSize(65, 41));
        const QRect box = label->contentsRect();
        // Measures the text with the label's own font and alignment, inside the same rectangle the
        // label has for its contents.
        const QRect need =
            label->fontMetrics().boundingRect(box, int(label->alignment()), label->text());
        EXPECT_LE(need.height(), box.height()) << i;
        EXPECT_LE(need.width(), box.width()) << i;
        // A lower limit on the size, so that the text cannot be made to fit by shrinking it to
        // nothing.
        EXPECT_GE(QFontInfo(label->font()).pixelSize(), 7) << i;
    }
}

TEST(ChooserDialog, CancelChoosesNothing) {
    // The dialog blocks the call below until it closes, so the click is queued first and runs in
    // the dialog's event loop. The dialog object is not reachable from here, hence the search
    // through the top-level widgets.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* cancel = w->findChild<QPushButton*>("cmdCan")) cancel->click();
    });
    EXPECT_TRUE(RunMultiIconsDialog(ThreeImages(), nullptr).empty());
}
