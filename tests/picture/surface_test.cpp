/*
 * Draws on small surfaces and reads the result back, pixel by pixel, as a count of one colour, or
 * whole through Snapshot. What is fixed here is mostly the edge behaviour: which end points belong
 * to a shape, what is clipped, and which colour shows where nothing was drawn. Fill, pen mode and
 * text colour are members of the surface that later drawing calls read, so they are set before the
 * call they should affect. Pixels count as permanent only after Commit, since Clear goes back to
 * the last committed picture.
 */
#include <gtest/gtest.h>

#include "picture/bmp_codec.h"
#include "picture/surface.h"

using namespace pictavo;

namespace {
// Comparing a count with the expected area catches stray pixels anywhere on the surface, which
// checks of single points would miss.
int CountColour(const Surface& s, Colour c) {
    int n = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) n += s.GetPixel(x, y) == c;
    return n;
}
}  // namespace

TEST(Surface, EmptiedSurfaceReadsBackColorAndMinusOneOutside) {
    Surface s(4, 3);
    EXPECT_EQ(s.GetPixel(0, 0), kTransparent);
    EXPECT_EQ(s.GetPixel(4, 0), -1);
    EXPECT_EQ(s.GetPixel(0, -1), -1);
    s.SetPixel(9, 9, kBlack);  // ignored outside
    EXPECT_EQ(CountColour(s, kTransparent), 12);
}

TEST(Surface, LineLeavesOutItsEndPoint) {
    Surface s(10, 10);
    s.DrawLine(1, 1, 5, 1, kBlack);
    // Columns 1 to 4 are drawn and column 5 is left out. By the same rule a line that ends where
    // it starts draws nothing, as the second line shows.
    EXPECT_EQ(CountColour(s, kBlack), 4);
    EXPECT_EQ(s.GetPixel(5, 1), kTransparent);
    s.DrawLine(7, 7, 7, 7, kWhite);
    EXPECT_EQ(CountColour(s, kWhite), 0);
}

TEST(Surface, FillBoxColumnIncludesBothCorners) {
    Surface s(10, 8);
    // Row 8 is one past the last row and is clipped, so 8 pixels are set, not 9.
    s.FillBox(5, 0, 5, 8, kBlack);
    for (int y = 0; y < 8; ++y) EXPECT_EQ(s.GetPixel(5, y), kBlack);
    EXPECT_EQ(CountColour(s, kBlack), 8);
    Surface b(10, 10);
    b.DrawBox(6, 1, 2, 3, kBlack);  // corners in any order
    // The corners span columns 2 to 6 and rows 1 to 3, 5 x 3 = 15 cells, less the 3 x 1 inside: 12
    // outline pixels.
    EXPECT_EQ(CountColour(b, kBlack), 5 * 3 - 3);
}

TEST(Surface, TwoInvertPassesRestore) {
    Surface s(20, 20);
    s.FillBox(0, 0, 19, 19, Rgb(10, 200, 30));
    const Picture before = s.Snapshot();
    s.DrawMode = PenMode::Invert;
    // The shapes overlap, but a pixel touched n times in one pass is touched 2n times in both, and
    // an even number of inversions gives the colour back.
    for (int pass = 0; pass < 2; ++pass) {
        s.DrawBox(2, 2, 15, 12, kBlack);
        s.DrawLine(0, 0, 19, 13, kBlack);
        s.DrawEllipseInBox(1, 1, 18, 9, kBlack);
    }
    EXPECT_EQ(s.Snapshot().Pixels(), before.Pixels());
    // A box of one cell inverts its pixel once, and the black passed in plays no part: 255 - 10 =
    // 245, 255 - 200 = 55, 255 - 30 = 225.
    s.DrawBox(2, 2, 2, 2, kBlack);
    EXPECT_EQ(s.GetPixel(2, 2), Rgb(245, 55, 225));
}

TEST(Surface, ClearReturnsToCommittedPicture) {
    Surface s(5, 5);
    s.SetPixel(1, 1, kBlack);
    s.Commit();
    // Drawn after the commit, so Clear drops it while the pixel at (1, 1) stays.
    s.SetPixel(2, 2, kWhite);
    s.Clear();
    EXPECT_EQ(s.GetPixel(1, 1), kBlack);
    EXPECT_EQ(s.GetPixel(2, 2), kTransparent);
}

TEST(Surface, MaskedPicturePixelsTakeBackColor) {
    // True in the mask marks a pixel as see-through: the second one shows the grey of the surface
    // and not its own white.
    Picture p(2, 1, {kBlack, kWhite}, {false, true});
    Surface s(2, 1, kGrey);
    s.SetPicture(p);
    EXPECT_EQ(s.GetPixel(0, 0), kBlack);
    EXPECT_EQ(s.GetPixel(1, 0), kGrey);
}

TEST(Surface, FloodFillMazeStaysInsideItsRegion) {
    // A spiral wall: the fill must follow the corridor all the way in, and not cross walls.
    const char* maze[] = {
        "#########", "#.......#", "#.#####.#", "#.#...#.#", "#.#.#.#.#",
        "#.#.#...#", "#.#.#####", "#...#xxx#", "#########",
    };
    Surface s(9, 9);
    // The x cells are as white as the corridor but walled off, so a fill that leaks through a wall
    // or a corner changes them.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) s.SetPixel(x, y, maze[y][x] == '#' ? kBlack : kWhite);
    s.FillColor = Rgb(255, 0, 0);
    s.FloodFill(1, 1, kWhite);
    int filled = 0;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            if (maze[y][x] == '.') {
                EXPECT_EQ(s.GetPixel(x, y), Rgb(255, 0, 0)) << x << "," << y;
            }
            filled += s.GetPixel(x, y) == Rgb(255, 0, 0);
        }
    // The corridor cells by row are 7 + 2 + 5 + 4 + 5 + 2 + 3 = 28.
    EXPECT_EQ(filled, 28);
    EXPECT_EQ(s.GetPixel(5, 7), kWhite);
}

TEST(Surface, FloodFillOfLargeRegionNeedsNoRecursion) {
    Surface s(256, 256);
    s.FillColor = kBlack;
    // The region has 65,536 pixels, so a fill that called itself for each neighbour could nest
    // that deep and exhaust the stack.
    s.FloodFill(128, 128, kTransparent);
    EXPECT_EQ(CountColour(s, kBlack), 256 * 256);
}

TEST(Surface, PaintPictureReplicatesPixels) {
    Picture p(2, 2, {kBlack, kWhite, kWhite, kBlack});
    Surface s(6, 6);
    // The factor is 3, so a source pixel becomes a 3x3 block: column 2 still belongs to the first
    // and column 3 to the second. Two black blocks make 18 pixels.
    s.PaintPicture(p, 0, 0, 6, 6, 0, 0, 2, 2);
    EXPECT_EQ(s.GetPixel(2, 2), kBlack);
    EXPECT_EQ(s.GetPixel(3, 2), kWhite);
    EXPECT_EQ(s.GetPixel(5, 5), kBlack);
    EXPECT_EQ(CountColour(s, kBlack), 18);
    Surface odd(5, 5);  // non-whole factor takes the general path
    // 5 / 2 = 2.5, so the blocks cannot be equal. Only corners are checked, which leaves open
    // where the middle row and column go.
    odd.PaintPicture(p, 0, 0, 5, 5, 0, 0, 2, 2);
    EXPECT_EQ(odd.GetPixel(0, 0), kBlack);
    EXPECT_EQ(odd.GetPixel(4, 4), kBlack);
    EXPECT_EQ(odd.GetPixel(4, 0), kWhite);
}

TEST(Surface, MirrorCopyWithNegativeExtentReversesColumns) {
    Surface s(4, 1);
    for (int x = 0; x < 4; ++x) s.SetPixel(x, 0, Rgb(x, 0, 0));
    // Source column i lands on 3 - i. Source and target are the same pixels, so the copy must read
    // them as they were before it began: otherwise column 2 would take 1 from column 1, and column
    // 1 would then read that 1 back instead of 2.
    s.MirrorCopy(3, 0, -4, 1, 0, 0, 4, 1);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(s.GetPixel(x, 0), Rgb(3 - x, 0, 0));
    Surface v(1, 4);
    for (int y = 0; y < 4; ++y) v.SetPixel(0, y, Rgb(y, 0, 0));
    v.MirrorCopy(0, 4, 1, -5, 0, 0, 1, 4);  // H rows onto H + 1, the first one outside
    EXPECT_EQ(v.GetPixel(0, 0), Rgb(3, 0, 0));
    EXPECT_EQ(v.GetPixel(0, 3), Rgb(0, 0, 0));
}

TEST(Surface, PaintingBeyondTheSurfaceOrOntoNoPixelsChangesNothing) {
    const Picture p(2, 2, {kBlack, kWhite, kWhite, kBlack});
    // The targets lie just past the right edge, far past it and just below the bottom; the last
    // two surfaces have no columns or no rows at all.
    struct Case {
        int width, height, dx, dy;
    } cases[] = {{6, 6, 6, 0}, {6, 6, 100, 5}, {6, 6, 0, 6}, {0, 5, 0, 0}, {5, 0, 0, 0}};
    for (const Case& c : cases) {
        Surface s(c.width, c.height);
        const Picture before = s.Snapshot();
        s.PaintPicture(p, c.dx, c.dy, 4, 4, 0, 0, 2, 2);  // a whole factor: the row-copy path
        EXPECT_EQ(s.Snapshot().Pixels(), before.Pixels()) << c.width << "x" << c.height;
    }
}

// Far coordinates cost nothing more and draw what the same shape draws on the surface.
TEST(Surface, FarCoordinatesDrawWhatLandsOnTheSurface) {
    // Each coordinate fits an int, but -kFar to kFar spans 2,000,000,000, and doubling that
    // overflows 32 bits. Stepping through so many points would also take far too long.
    constexpr int kFar = 1'000'000'000;
    struct Case {
        const char* name;
        void (*far)(Surface&);
        void (*near)(Surface&);
    } cases[] = {
        {"Diagonal", [](Surface& s) { s.DrawLine(0, 0, kFar, kFar, kBlack); },
         [](Surface& s) { s.DrawLine(0, 0, 16, 16, kBlack); }},
        {"ShallowSlope", [](Surface& s) { s.DrawLine(0, 0, kFar, kFar / 2, kBlack); },
         [](Surface& s) { s.DrawLine(0, 0, 32, 16, kBlack); }},
        {"BackwardsFromFarAway", [](Surface& s) { s.DrawLine(kFar, kFar / 2, 0, 0, kBlack); },
         [](Surface& s) { s.DrawLine(32, 16, 0, 0, kBlack); }},
        {"RowThrough", [](Surface& s) { s.DrawLine(-kFar, 5, kFar, 5, kBlack); },
         [](Surface& s) { s.FillBox(0, 5, 15, 5, kBlack); }},
        {"ColumnThrough", [](Surface& s) { s.DrawLine(3, kFar, 3, -kFar, kBlack); },
         [](Surface& s) { s.FillBox(3, 0, 3, 15, kBlack); }},
        {"BoxCorner", [](Surface& s) { s.DrawBox(-kFar, -kFar, 5, 5, kBlack); },
         [](Surface& s) { s.DrawBox(-1, -1, 5, 5, kBlack); }},
        {"FilledEllipseAround",
         [](Surface& s) {
             s.FillStyle = FillKind::Solid;
             s.FillColor = kWhite;
             // The outline is far away on all sides, so only the fill reaches the surface.
             s.DrawEllipseInBox(-kFar, -kFar, kFar, kFar, kBlack);
         },
         [](Surface& s) { s.FillBox(0, 0, 15, 15, kWhite); }},
        {"ScaledPicture",
         [](Surface& s) {
             // Enlarged, a source pixel is 500,000,000 wide, so the 16x16 surface sees only the
             // first, black one.
             const Picture p(2, 2, {kBlack, kWhite, kWhite, kWhite}, {false, false, false, true});
             s.PaintPicture(p, 0, 0, kFar, kFar, 0, 0, 2, 2);
         },
         [](Surface& s) { s.FillBox(0, 0, 15, 15, kBlack); }},
    };
    for (const Case& c : cases) {
        Surface far(16, 16), near(16, 16);
        c.far(far);
        c.near(near);
        EXPECT_EQ(far.Snapshot().Pixels(), near.Snapshot().Pixels()) << c.name;
    }
}

struct EllipseCase {
    int x0, y0, x1, y1;
};
class EllipseInBox : public testing::TestWithParam<EllipseCase> {};

TEST_P(EllipseInBox, TouchesEverySideOfItsBoxAndNothingOutside) {
    const EllipseCase c = GetParam();
    Surface s(30, 30);
    s.DrawEllipseInBox(c.x0, c.y0, c.x1, c.y1, kBlack);
    // The starting values lie outside the 30x30 surface, so if nothing is drawn the comparisons
    // below fail.
    int minX = 99, minY = 99, maxX = -1, maxY = -1;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            if (s.GetPixel(x, y) == kBlack) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    EXPECT_EQ(minX, c.x0);
    EXPECT_EQ(maxX, c.x1);
    EXPECT_EQ(minY, c.y0);
    EXPECT_EQ(maxY, c.y1);
    // Symmetric about both axes of the box.
    for (int y = c.y0; y <= c.y1; ++y)
        for (int x = c.x0; x <= c.x1; ++x) {
            // Mirrors a column within the box: for 3 to 9, column 4 pairs with 3 + 9 - 4 = 8.
            EXPECT_EQ(s.GetPixel(x, y), s.GetPixel(c.x0 + c.x1 - x, y));
            EXPECT_EQ(s.GetPixel(x, y), s.GetPixel(x, c.y0 + c.y1 - y));
        }
}
// Includes a single pixel and a single row, where a radius is zero, and a box 30 wide, which has
// no middle column.
INSTANTIATE_TEST_SUITE_P(
    Boxes, EllipseInBox,
    testing::Values(EllipseCase{0, 0, 10, 4}, EllipseCase{2, 2, 2, 2}, EllipseCase{1, 3, 20, 3},
                    EllipseCase{3, 1, 9, 25}, EllipseCase{0, 0, 29, 29}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so a box with a negative
        // corner could not be named this way.
        const EllipseCase& c = info.param;
        return QString("box_%1_%2_%3_%4").arg(c.x0).arg(c.y0).arg(c.x1).arg(c.y1).toStdString();
    });

TEST(Surface, CircleFromCentreAndRadiusFollowsAspect) {
    Surface wide(30, 30), tall(30, 30);
    // The radius goes to the longer axis and the aspect shortens the other: 10 x 0.5 = 5 rows up
    // from 15 is row 10, so row 9 stays empty. With 2.0 the width shrinks instead, 10 / 2 = 5.
    wide.DrawEllipse(15, 15, 10, kBlack, 0.5);  // r horizontal: 21 x 11 box
    tall.DrawEllipse(15, 15, 10, kBlack, 2.0);  // r vertical: 11 x 21 box
    EXPECT_EQ(wide.GetPixel(5, 15), kBlack);
    EXPECT_EQ(wide.GetPixel(15, 10), kBlack);
    EXPECT_EQ(wide.GetPixel(15, 9), kTransparent);
    EXPECT_EQ(tall.GetPixel(15, 5), kBlack);
    EXPECT_EQ(tall.GetPixel(10, 15), kBlack);
    EXPECT_EQ(tall.GetPixel(9, 15), kTransparent);
}

TEST(Surface, FilledEllipseUsesFillColourInsideAndOutlineColourOnEdge) {
    Surface s(11, 11);
    s.FillStyle = FillKind::Solid;
    s.FillColor = kWhite;
    s.DrawEllipseInBox(0, 0, 10, 10, kBlack);
    EXPECT_EQ(s.GetPixel(5, 5), kWhite);
    EXPECT_EQ(s.GetPixel(0, 5), kBlack);
    EXPECT_EQ(s.GetPixel(0, 0), kTransparent);
}

TEST(Surface, PrintTextWritesOnlyForeColourPixels) {
    Surface s(60, 30);
    s.FillBox(0, 0, 59, 29, kWhite);
    s.ForeColor = Rgb(200, 10, 10);
    s.Font.size = 12;
    s.PrintText("Ab");
    int ink = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            const auto c = s.GetPixel(x, y);
            // No blended shades are allowed: text drawn with smoothed edges would fail here.
            EXPECT_TRUE(c == kWhite || c == Rgb(200, 10, 10));
            ink += c != kWhite;
        }
    EXPECT_GT(ink, 10);
    // Printing ends the line: the next text starts at the left edge, below this one.
    EXPECT_EQ(s.CurrentX, 0);
    EXPECT_GT(s.CurrentY, 10);
}

TEST(Surface, SavedBitmapReadsBackPixelForPixel) {
    Surface s(5, 3);
    s.SetPixel(1, 1, Rgb(1, 2, 3));
    s.SetPixel(4, 2, kWhite);
    const QString path = QString::fromUtf8(testing::TempDir().c_str()) + "/surface.bmp";
    ASSERT_TRUE(SavePicture(s.Snapshot(), path));
    // A failed read becomes an empty picture, and the width check then ends the test before pixels
    // are compared.
    const Picture back = ReadPictureFile(path).ValueOr({});
    ASSERT_EQ(back.Width(), 5);
    EXPECT_EQ(back.Pixels(), s.Snapshot().Pixels());
}
