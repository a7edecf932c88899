// A surface tells its view where it changed, and commits only that.
#include <functional>

#include <gtest/gtest.h>

#include "picture/surface.h"

using namespace pictavo;

namespace {
// Unites the reported rectangles into one bounding box, so a test can ask what was covered without
// depending on how many reports a drawing makes. The count of calls is kept apart from it.
struct Recorder : SurfaceObserver {
    void SurfaceChanged(const Surface&, const QRect& changed) override {
        reported |= changed;
        ++calls;
    }
    void StoppedWatching(const Surface&) override { ++stopped; }
    QRect reported;
    int calls = 0;
    int stopped = 0;
};

// A 20x16 surface with a few colours on it, committed.
Surface Patterned() {
    Surface s(20, 16, kWhite);
    s.FillBox(2, 2, 9, 7, Rgb(10, 20, 30));
    s.DrawLine(0, 15, 19, 0, kBlack);
    s.Commit();
    return s;
}

// Four different colours, so that a shifted or flipped copy cannot look the same as the right one.
Picture TwoByTwo() {
    return Picture(2, 2, {kBlack, Rgb(1, 2, 3), Rgb(4, 5, 6), kWhite});
}

struct Drawing {
    const char* name;
    std::function<void(Surface&)> draw;
};

class SurfaceChanges : public ::testing::TestWithParam<Drawing> {};

// Every pixel that a drawing changes lies in what the surface reported.
TEST_P(SurfaceChanges, ReportCoversEveryChangedPixel) {
    Surface s = Patterned();
    // Taken before the drawing as the reference for the comparison below. The copy has no
    // observer, so it adds nothing to the report.
    const Surface before = s;
    Recorder view;
    s.Watch(&view);
    GetParam().draw(s);
    EXPECT_GE(view.calls, 1);
    // QRect::contains is false for a null rectangle, hence the second alternative.
    EXPECT_TRUE(s.Bounds().contains(view.reported) || view.reported.isEmpty());
    int changed = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.GetPixel(x, y) != before.GetPixel(x, y)) {
                ++changed;
                EXPECT_TRUE(view.reported.contains(x, y)) << x << "," << y;
            }
    // Without this, a drawing that did nothing would pass, because the loop would find no pixel to
    // check.
    EXPECT_GT(changed, 0);
}

// Reversed corners, negative extents and boxes past the edge are the cases where a rectangle taken
// straight from the arguments would be inverted or too large. For example, the corners (25, 20)
// and (12, 9) leave columns 12 to 19 and rows 9 to 15 of the 20x16 surface.
INSTANTIATE_TEST_SUITE_P(
    Drawings, SurfaceChanges,
    ::testing::Values(
        Drawing{"pixel", [](Surface& s) { s.SetPixel(4, 12, Rgb(9, 9, 9)); }},
        Drawing{"lineUpLeft", [](Surface& s) { s.DrawLine(18, 14, 1, 3, Rgb(9, 9, 9)); }},
        Drawing{"boxReversed", [](Surface& s) { s.DrawBox(17, 13, 3, 1, Rgb(9, 9, 9)); }},
        Drawing{"fillBoxPastTheEdge", [](Surface& s) { s.FillBox(25, 20, 12, 9, Rgb(9, 9, 9)); }},
        Drawing{"filledEllipse",
                [](Surface& s) {
                    s.FillStyle = FillKind::Solid;
                    s.FillColor = Rgb(7, 7, 7);
                    s.DrawEllipseInBox(15, 12, 4, 3, Rgb(9, 9, 9));
                }},
        Drawing{"floodFill",
                [](Surface& s) {
                    s.FillColor = Rgb(9, 9, 9);
                    // The last argument is the colour to replace: (3, 3) lies in the box that
                    // Patterned fills with it.
                    s.FloodFill(3, 3, Rgb(10, 20, 30));
                }},
        Drawing{"zoomedPicture",
                [](Surface& s) { s.PaintPicture(TwoByTwo(), 6, 4, 8, 8, 0, 0, 2, 2); }},
        Drawing{"mirroredPicture",
                [](Surface& s) { s.PaintPicture(TwoByTwo(), 12, 10, -5, -3, 0, 0, 2, 2); }},
        Drawing{"mirrorCopy", [](Surface& s) { s.MirrorCopy(19, 0, -10, 8, 0, 0, 10, 8); }},
        Drawing{"text",
                [](Surface& s) {
                    s.ForeColor = Rgb(9, 9, 9);
                    s.PrintText(QStringLiteral("W"));
                }},
        Drawing{"putThenRefresh",
                [](Surface& s) {
                    s.Put(19, 15, Rgb(9, 9, 9));
                    s.Refresh();
                }},
        Drawing{"clear", [](Surface& s) { s.SetPicture(Picture()); }},
        Drawing{"assignment", [](Surface& s) { s = Surface(20, 16, Rgb(9, 9, 9)); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SurfaceChange, PenCellIsReportedExactly) {
    Surface canvas(640, 640);
    Recorder view;
    canvas.Watch(&view);
    canvas.FillBox(40, 60, 60, 80, kBlack);
    // Both corners belong to the box: 60 - 40 + 1 = 21 columns, and 80 - 60 + 1 = 21 rows.
    EXPECT_EQ(view.reported, QRect(40, 60, 21, 21));
    // A new size reports the whole new surface, which swallows the earlier cell in the union.
    canvas.SetSize(700, 650);
    EXPECT_EQ(view.reported, QRect(0, 0, 700, 650));
}

// Commits after changes, partial or through Put, leave the picture equal to the pixels; a
// picture that someone else holds is never written.
TEST(SurfaceChange, CommitAfterChangesMatchesTheImage) {
    Surface s = Patterned();
    // Holding this picture while the surface commits again is the point: the commit has to leave
    // these pixels as they are and give the surface a picture of its own.
    const Picture held = s.GetPicture();
    s.SetPixel(1, 1, Rgb(1, 1, 1));
    s.Commit();
    EXPECT_EQ(held.Pixel(1, 1), kWhite);
    const std::vector<std::function<void(Surface&)>> changes = {
        [](Surface& t) { t.FillBox(3, 3, 5, 5, Rgb(2, 2, 2)); },
        [](Surface& t) { t.Put(18, 14, Rgb(3, 3, 3)); },
        [](Surface& t) { t.DrawLine(0, 0, 19, 15, Rgb(4, 4, 4)); },
        [](Surface& t) { t.Clear(); },
        [](Surface& t) { t.SetPicture(TwoByTwo()); },
    };
    // The changes run one after another on the same surface, so each starts from what the previous
    // commit left, and the order of the list matters.
    for (size_t i = 0; i < changes.size(); ++i) {
        changes[i](s);
        s.Commit();
        EXPECT_EQ(s.GetPicture().Pixels(), s.Snapshot().Pixels()) << i;
    }
}

TEST(SurfaceChange, CopiesStartUnwatchedAndAssignmentKeepsTheTargetsView) {
    Surface s(4, 4);
    Recorder view;
    s.Watch(&view);
    Surface copy = s;
    EXPECT_EQ(copy.Observer(), nullptr);
    copy.SetPixel(1, 1, kBlack);
    EXPECT_EQ(view.calls, 0);
    // Assignment brings in the pixels but not the observer. The whole 4x4 area is reported,
    // although only one pixel differs.
    s = copy;
    EXPECT_EQ(s.Observer(), &view);
    EXPECT_EQ(view.reported, QRect(0, 0, 4, 4));
    EXPECT_EQ(s.GetPixel(1, 1), kBlack);
}

// A view never holds on to a surface that no longer tells it: so it cannot touch one that
// has gone (a dialog's preview, a brush cell rebuilt).
TEST(SurfaceChange, AViewLearnsWhenItStopsWatching) {
    // Both recorders are declared outside the block so that they outlive the surface, whose
    // destructor calls its current watcher.
    Recorder first;
    Recorder second;
    {
        Surface s(4, 4);
        s.Watch(&first);
        // Watching again with the same observer is not a stop, so it must not be told of one.
        s.Watch(&first);
        EXPECT_EQ(first.stopped, 0);
        s.Watch(&second);
        EXPECT_EQ(first.stopped, 1);
        EXPECT_EQ(second.stopped, 0);
    }
    // The end of the surface is told to the current watcher only; the replaced one keeps its count
    // of 1.
    EXPECT_EQ(second.stopped, 1);
    EXPECT_EQ(first.stopped, 1);
}

}  // namespace
