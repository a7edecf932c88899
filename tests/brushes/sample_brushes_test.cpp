/*
 * Tests the brush files in share/Brushes. The first test checks their bytes and opens both
 * browsers on the folder. The others draw with one brush each: Pick loads its program into the
 * editor, simulated mouse actions run it, and the layer's pixels are compared with the expected
 * ones. Pick must come before the drawing, since it sets the tool, the brush type and the program.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "brushes/brush_file.h"
#include "brushes/custom_brushes.h"
#include "editor/scripted_host.h"
#include "tools/drawing_fixture.h"
#include "tools/tool_set.h"

namespace pictavo {
namespace {

// cleanPath folds the "..": a data folder /a/tests/data gives /a/share/Brushes.
const QString kSamples = QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../share/Brushes"));

TEST(SampleBrushes, EveryFileIsListedByItsBrowserWithAValidPreview) {
    const QStringList files = QDir(kSamples).entryList(QDir::Files);
    // A sample added or removed changes this count and the 4 per browser below.
    ASSERT_EQ(files.size(), 8);
    for (const QString& name : files) {
        QFile file(QDir(kSamples).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // CR LF line ends only: a lone LF would join lines.
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << name.toStdString();
        EXPECT_TRUE(bytes.endsWith("\r\n")) << name.toStdString();
        const int kind = name.endsWith(QLatin1String(".ccp")) ? kListsPens : kListsBoxes;
        EXPECT_EQ(BrushKindOf(bytes), kind) << name.toStdString();
    }
    ScriptedHost host;
    for (int kind : {kListsPens, kListsBoxes}) {
        CustomBrushes browser(host, {153, 100});
        browser.SetBrushType(kind);
        browser.SetPath(kSamples + QLatin1Char('/'));
        EXPECT_EQ(browser.BrushCount(), 4);
        // A dot would mean a default cell, whose tool tip keeps the extension; its absence shows
        // that the preview was accepted.
        for (const BrushCell& cell : browser.Cells())
            EXPECT_FALSE(cell.toolTip.contains(QLatin1Char('.'))) << cell.toolTip.toStdString();
    }
    EXPECT_TRUE(host.prompts.empty());  // no preview is incomplete
}

// The samples drawn through the canvas handlers, as picked in a browser.
class SampleBrush : public DrawingTest {
protected:
    void Pick(const QString& name) {
        QFile file(QDir(kSamples).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        Use(kToolCustomBrush);
        editor.mBrushType = name.endsWith(QLatin1String(".ccp")) ? kBrushPen : kBrushBox;
        // Cuts off the preview block, so that the editor gets only the brush's own text.
        editor.mBrushData = SplitBrushFile(QString::fromUtf8(file.readAll())).brushText;
    }
    // Counts pixels of every colour, so a stray one in an unexpected colour also fails a
    // comparison.
    PixelSet Drawn() const {
        PixelSet out;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (Layer(x, y) != kTransparent) out.insert({x, y});
        return out;
    }
};

TEST_F(SampleBrush, Dot3x3PaintsNinePixelsAroundThePointer) {
    Pick(QStringLiteral("Dot3x3.ccp"));
    Press(5, 5);
    Release(5, 5);
    PixelSet want;
    for (int y = 4; y <= 6; ++y)
        for (int x = 4; x <= 6; ++x) want.insert({x, y});
    EXPECT_EQ(Drawn(), want);
}

TEST_F(SampleBrush, SprayScattersDotsNearThePointer) {
    Pick(QStringLiteral("Spray.ccp"));
    Drag({{10, 10}, {11, 10}, {12, 10}});
    const PixelSet drawn = Drawn();
    EXPECT_FALSE(drawn.empty());
    for (const auto& [x, y] : drawn) {
        // The dots are scattered, so only their bounds are checked: 3 pixels around the path give
        // 10 - 3 = 7 to 12 + 3 = 15 across and 7 to 13 down.
        EXPECT_TRUE(x >= 7 && x <= 15 && y >= 7 && y <= 13) << x << "," << y;
        EXPECT_EQ(Layer(x, y), kBlack);
    }
}

TEST_F(SampleBrush, CrossPaintsAPlusSign) {
    Pick(QStringLiteral("Cross.ccp"));
    Press(5, 5, 2);
    Release(5, 5, 2);
    // Button 2 draws in white; the arms reach 2 pixels from the centre.
    EXPECT_EQ(LayerPixels(kWhite),
              (PixelSet{{3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {5, 3}, {5, 4}, {5, 6}, {5, 7}}));
}

TEST_F(SampleBrush, MirrorPaintsBothSidesOfThePressedColumn) {
    Pick(QStringLiteral("Mirror.ccp"));
    Drag({{10, 5}, {13, 6}, {8, 7}});
    // A point at x is repeated at 2 * 10 - x: 13 gives 7 and 8 gives 12. The press at 10 falls on
    // itself, so three points make five pixels.
    EXPECT_EQ(Drawn(), (PixelSet{{10, 5}, {13, 6}, {7, 6}, {8, 7}, {12, 7}}));
}

TEST_F(SampleBrush, FrameFillsInTheButtonsColourInsideABlackFrame) {
    Pick(QStringLiteral("Frame.ccb"));
    editor.mColor[2] = Rgb(0, 200, 0);
    // Dragging up and to the left makes width and height negative; the frame must still close
    // around the fill.
    Drag({{6, 5}, {2, 2}}, 2);
    EXPECT_EQ(Layer(2, 2), kBlack);
    EXPECT_EQ(Layer(6, 5), kBlack);
    EXPECT_EQ(Layer(4, 3), Rgb(0, 200, 0));
    // The box covers x 2 to 6 and y 2 to 5, or 5 x 4 pixels; less a border of one pixel, 3 x 2 are
    // left for the fill.
    EXPECT_EQ(LayerPixels(Rgb(0, 200, 0)).size(), 3u * 2u);
    EXPECT_EQ(Drawn().size(), 5u * 4u);
}

TEST_F(SampleBrush, Button3DIsLitFromTheTopLeft) {
    Pick(QStringLiteral("Button3D.ccb"));
    Drag({{2, 2}, {8, 6}});
    EXPECT_EQ(Layer(2, 2), kWhite);
    EXPECT_EQ(Layer(5, 2), kWhite);
    EXPECT_EQ(Layer(2, 4), kWhite);
    EXPECT_EQ(Layer(5, 6), Rgb(64, 64, 64));
    EXPECT_EQ(Layer(8, 4), Rgb(64, 64, 64));
    EXPECT_EQ(Layer(5, 4), Rgb(192, 192, 192));
    // The whole 7 x 5 box is painted, the corners between light and dark edges included, though
    // their colours are not checked.
    EXPECT_EQ(Drawn().size(), 7u * 5u);
}

TEST_F(SampleBrush, DiagonalCrossDrawsTheOutlineAndBothDiagonals) {
    Pick(QStringLiteral("DiagonalCross.ccb"));
    Drag({{2, 2}, {8, 8}});
    for (int i = 2; i <= 8; ++i) {
        EXPECT_EQ(Layer(i, i), kBlack) << i;
        // The second diagonal keeps x + y = 10, from (8, 2) to (2, 8).
        EXPECT_EQ(Layer(10 - i, i), kBlack) << i;
        EXPECT_EQ(Layer(i, 2), kBlack) << i;
        EXPECT_EQ(Layer(8, i), kBlack) << i;
    }
    // Off both diagonals and inside the outline, so the box is not filled.
    EXPECT_EQ(Layer(4, 3), kTransparent);
}

TEST_F(SampleBrush, CircleIsTheLargestInsideTheDraggedBox) {
    Pick(QStringLiteral("Circle.ccb"));
    Drag({{14, 8}, {2, 2}});  // w = -12, h = -6: radius 3 around (8, 5)
    // The expected circle comes from the surface's own DrawEllipse, so this checks the brush's
    // centre and radius, not the shape of a circle.
    Surface expected(32, 32, kTransparent);
    expected.DrawEllipse(8, 5, 3, kBlack);
    PixelSet want;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (expected.GetPixel(x, y) == kBlack) want.insert({x, y});
    EXPECT_EQ(Drawn(), want);
}

// The same drag one pixel further right draws the same circle one pixel further right.
TEST_F(SampleBrush, CircleKeepsItsSizeWhereverTheDragIs) {
    Pick(QStringLiteral("Circle.ccb"));
    // The box is 6 wide and 5 high, so its middle lies on a half, y = 4.5, where rounding could
    // change the size.
    Drag({{2, 2}, {8, 7}});
    const PixelSet first = Drawn();
    // Without clearing the layer, the first circle would be counted with the second.
    editor.picLyr[0].FillBox(0, 0, 31, 31, kTransparent);
    Drag({{3, 2}, {9, 7}});
    PixelSet shifted;
    for (const auto& [x, y] : first) shifted.insert({x + 1, y});
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(Drawn(), shifted);
}

}  // namespace
}  // namespace pictavo
