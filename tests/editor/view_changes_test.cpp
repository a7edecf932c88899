// The editor reports what a view shows, and only what changed.
#include <algorithm>
#include <vector>

#include "document/icon_documents.h"
#include "support/editor_fixture.h"
#include "tools/pointer_handlers.h"

namespace pictavo {
namespace {

class ViewChanges : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        editor.views.Listen([this](ViewChange change) { reports.push_back(change); });
    }
    bool Reported(ViewPart part, int index = -1) const {
        return std::any_of(reports.begin(), reports.end(), [&](const ViewChange& c) {
            return c.part == part && (index == -1 || c.index == index);
        });
    }
    std::vector<ViewChange> reports;
};

// A pen move reports the title and nothing else: no strip, no layout, no menu. Its pixels
// reach the views through the surfaces.
TEST_F(ViewChanges, PenMoveReportsOnlyTheTitle) {
    CanvasMouseDown(editor, 1, 0, 15, 15);
    reports.clear();
    CanvasMouseMove(editor, 1, 0, 35, 15);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].part, ViewPart::Title);
    reports.clear();
    CanvasMouseMove(editor, 1, 0, 36, 16);  // same cell, same title
    EXPECT_TRUE(reports.empty());
}

TEST_F(ViewChanges, CommandsReportTheirMenuLayoutAndStripEntry) {
    editor.RunCommand(QStringLiteral("mnuViewZoomSize(5)"));
    EXPECT_TRUE(Reported(ViewPart::Menu, 2));  // 视图
    EXPECT_TRUE(Reported(ViewPart::Layout, kAreaCanvas));
    EXPECT_FALSE(Reported(ViewPart::Menu, 0));

    reports.clear();
    editor.menus.SetChecked(QStringLiteral("mnuViewGrid"), true);  // already checked
    EXPECT_TRUE(reports.empty());

    const int added = CreateIconSlot(editor, 16);
    EXPECT_TRUE(Reported(ViewPart::Documents));
    reports.clear();
    editor.icons[added].txtIcon = QStringLiteral("other\r\n16x16");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].part, ViewPart::Document);
    EXPECT_EQ(reports[0].index, added);
}

TEST_F(ViewChanges, WatchedValuesReportRealChangesOnly) {
    editor.txtClr[3] = QStringLiteral("000000");
    editor.mLayer = 0;
    EXPECT_TRUE(reports.empty());
    editor.txtClr[3] = QStringLiteral("FF0000");
    std::swap(editor.picClr[1], editor.picClr[2]);
    EXPECT_TRUE(Reported(ViewPart::Readout, 3));
    EXPECT_TRUE(Reported(ViewPart::Swatch, 1));
    EXPECT_TRUE(Reported(ViewPart::Swatch, 2));
    EXPECT_EQ(editor.picClr[1], kWhite);
}

}  // namespace
}  // namespace pictavo
