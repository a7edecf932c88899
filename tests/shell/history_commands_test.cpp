// Every command that changes a document's layers is one history step: done, undone, redone
// and undone again, each layer, the current layer and the modified mark follow.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include <QDir>
#include <QFile>

#include "document/history.h"
#include "document/icon_documents.h"
#include "document/layers.h"
#include "filter/filter_runner.h"
#include "selection/canvas_keys.h"
#include "tools/drawing_fixture.h"
#include "tools/text_tool.h"
#include "tools/tool_set.h"

namespace pictavo {
namespace {

constexpr Colour kRed = Rgb(255, 0, 0);

// The drawing fixture with its canvas helpers open to the table below.
class Canvas : public DrawingTest {
public:
    using DrawingTest::Drag;
    using DrawingTest::Move;
    using DrawingTest::Press;
    using DrawingTest::Release;
    using DrawingTest::Use;
};

// prepare runs before the starting state is recorded, so it may not leave the icon modified. run
// has to add exactly one history step and change layer pixels.
struct Case {
    const char* name;
    std::function<void(Canvas&, Editor&, ScriptedHost&)> prepare;
    std::function<void(Canvas&, Editor&, ScriptedHost&)> run;
};

// GoogleTest finds this overload through the namespace of Case and prints the name when a case
// fails, instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

void Nothing(Canvas&, Editor&, ScriptedHost&) {}

// Sets up a selection frame directly, without dragging one. The rectangle is scaled by the zoom:
// at zoom 10 it becomes QRect(10, 10, 40, 30), one cell in from the corner, four cells wide and
// three high. The zoom is read after Use(), so the frame fits the zoom the canvas really has.
void Frame(Canvas& t, Editor& e, ScriptedHost&) {
    t.Use(kToolSelect, 10);
    const int z = e.mZoom;
    e.shpSel = QRect(z, z, 4 * z, 3 * z);
    e.mSelRect = e.shpSel;
    e.mSelMoving = true;
}

// The returned function keeps the bare pointer, so the name passed in has to outlive the table;
// the string literals below do. The lambda returns nothing, which ASSERT_TRUE needs in order to
// leave it early.
auto Menu(const char* command) {
    return [command](Canvas&, Editor& e, ScriptedHost&) {
        ASSERT_TRUE(e.RunCommand(QString::fromLatin1(command)));
    };
}

auto Layers(LayerCommand command) {
    return [command](Canvas&, Editor& e, ScriptedHost&) { RunLayerCommand(e, command); };
}

// Each entry gives its name, its preparation and its command. The name also becomes the last part
// of the test's name, so it has to be unique and made of letters, digits or underscores.
const Case kCases[] = {
    {"PenStroke", Nothing,
     [](Canvas& t, Editor&, ScriptedHost&) {
         t.Use(kToolPen, 10);
         t.Drag({{1, 1}, {2, 1}, {3, 2}});
     }},
    {"Text", Nothing,
     [](Canvas&, Editor& e, ScriptedHost&) {
         SetFont(e, 1, 1, QStringLiteral("DejaVu Sans"), 12, QStringLiteral("H"));
     }},
    {"Cut", Frame, Menu("mnuEditCut")},
    {"Delete", Frame, Menu("mnuEditDelete")},
    {"Paste", Nothing,
     [](Canvas&, Editor& e, ScriptedHost& host) {
         // The image is placed on the scripted host's clipboard before the command runs. Its solid
         // red differs from every colour PaintLayers() uses, so the paste can be seen in the
         // pixels.
         QImage image(3, 3, QImage::Format_RGB32);
         image.fill(QColor(255, 0, 0));
         host.clipboardImage = image;
         ASSERT_TRUE(e.RunCommand(QStringLiteral("mnuEditPaste")));
     }},
    {"SelectionMove", Frame,
     [](Canvas& t, Editor&, ScriptedHost&) {
         t.Drag({{2, 2}, {6, 5}});
     }},
    {"SelectionCopyWithCtrl", Frame,
     [](Canvas& t, Editor& e, ScriptedHost&) {
         // The key goes down after the press and comes up after the release, so both the move and
         // the release happen while it is held. That order is what sets this case apart from the
         // plain SelectionMove.
         t.Press(2, 2);
         CanvasKeyDown(e, 17, 2);
         t.Move(6, 5);
         t.Release(6, 5);
         CanvasKeyUp(e, 17, 0);
     }},
    {"CtrlArrow", Nothing, [](Canvas&, Editor& e, ScriptedHost&) { CanvasKeyDown(e, 39, 2); }},
    {"Filter", Nothing,
     [](Canvas&, Editor& e, ScriptedHost&) {
         // The filter is a real file, looked up by folder and by name without ".ccf". It inverts
         // the three channels, so a red of 10 becomes 245.
         const QString folder = QDir::temp().filePath(QStringLiteral("pictavo-history-filters"));
         QDir().mkpath(folder);
         QFile file(QDir(folder).filePath(QStringLiteral("invert.ccf")));
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write("filter\r\nred=255-red(x,y)\r\ngreen=255-green(x,y)\r\nblue=255-blue(x,y)");
         // Closing writes out the buffered text; RunFilter() would otherwise find an incomplete
         // file.
         file.close();
         EXPECT_EQ(RunFilter(e, folder, QStringLiteral("invert")).outcome, FilterOutcome::Done);
         QDir(folder).removeRecursively();
     }},
    {"FlipHorizontally", Nothing, Menu("mnuImageFlipHo")},
    {"FlipVertically", Nothing, Menu("mnuImageFlipVert")},
    {"RotateNinety", Nothing,
     [](Canvas&, Editor& e, ScriptedHost& host) {
         // The answer is queued before the command starts, since the command asks for the angle
         // while it runs.
         host.inputs.push_back(QStringLiteral("90"));
         ASSERT_TRUE(e.RunCommand(QStringLiteral("mnuImageRotate")));
     }},
    {"RotateThirty", Nothing,
     [](Canvas&, Editor& e, ScriptedHost& host) {
         host.inputs.push_back(QStringLiteral("30"));
         ASSERT_TRUE(e.RunCommand(QStringLiteral("mnuImageRotate")));
     }},
    {"Clear", Nothing, Menu("mnuImageClear")},
    {"Original",
     [](Canvas&, Editor& e, ScriptedHost&) {
         // Gives the icon a solid red original before the starting state is taken. It differs from
         // the painted layers, so going back to it changes pixels.
         e.CurrentIcon().mOriginal = Surface(32, 32, kRed).Snapshot();
     },
     Menu("mnuImageOriginal")},
    {"ClearLayer", [](Canvas&, Editor&, ScriptedHost& host) { host.answers = {Answer::Yes}; },
     Layers(LayerCommand::Clear)},
    {"MoveLayerUp", Nothing, Layers(LayerCommand::MoveUp)},
    {"MoveLayerDown", Nothing, Layers(LayerCommand::MoveDown)},
    {"MergeUp", Nothing, Layers(LayerCommand::MergeUp)},
    {"MergeDown", Nothing, Layers(LayerCommand::MergeDown)},
    {"Flatten", Nothing, Layers(LayerCommand::Flatten)},
};

// Canvas already brings in the GoogleTest fixture base, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class HistoryCommands : public Canvas, public ::testing::WithParamInterface<Case> {
protected:
    // Holds copies of the pixels and not references to the surfaces, so a recorded state stays as
    // it was while later commands draw.
    struct State {
        std::array<std::vector<Colour>, Editor::kLayers> layers;
        std::vector<Colour> icon;
        int layer = 0;
        bool modified = false;
    };

    // Each layer has pixels of its own, some of them on top of each other, layer 2 current.
    void PaintLayers() {
        // The colours depend on the layer number, so swapped or merged layers can be told apart.
        // On layer 2 the dotted line starts at (2, 0) with Rgb(70, 0, 5) and the box is Rgb(0,
        // 100, 90); on layer 0 they are Rgb(10, 0, 5) and Rgb(0, 20, 90).
        for (int l = 0; l < Editor::kLayers; ++l) {
            Surface& layer = editor.picLyr[l];
            for (int i = 0; i < 8; ++i) layer.SetPixel(i + l, 2 * i, Rgb(30 * l + 10, 8 * i, 5));
            layer.FillBox(2, 2, 3 + l, 3, Rgb(0, 40 * l + 20, 90));
        }
        // The cases move and merge both up and down and must change pixels each time, so the
        // current layer needs a neighbour on either side. The layers were painted directly, hence
        // the refresh before the icon's own picture is recorded.
        editor.mLayer = 2;
        RefreshIcon(editor);
    }

    State Take() {
        State s;
        for (int l = 0; l < Editor::kLayers; ++l)
            s.layers[l] = editor.picLyr[l].Snapshot().Pixels();
        s.icon = editor.CurrentIcon().picIcon.Snapshot().Pixels();
        s.layer = editor.mLayer;
        s.modified = editor.CurrentIcon().IsModified();
        return s;
    }

    // Compares everything Take() records and also requires the selection to be hidden after undo
    // and redo alike. The pixel lists are compared inside EXPECT_TRUE, which keeps them out of the
    // failure message; the trace and the layer number say where the difference lies.
    void ExpectState(const State& want, const char* when) {
        SCOPED_TRACE(when);
        for (int l = 0; l < Editor::kLayers; ++l)
            EXPECT_TRUE(editor.picLyr[l].Snapshot().Pixels() == want.layers[l]) << "layer " << l;
        EXPECT_TRUE(editor.CurrentIcon().picIcon.Snapshot().Pixels() == want.icon) << "strip";
        EXPECT_EQ(editor.mLayer, want.layer);
        EXPECT_EQ(editor.CurrentIcon().IsModified(), want.modified);
        EXPECT_FALSE(editor.SelectionVisible());
    }
};

// Runs one table entry through the whole cycle. Undo has to lead back to the state before the
// command and redo to the state after it. The second undo shows that redoing left the step fit to
// be undone again.
TEST_P(HistoryCommands, DoUndoRedoUndo) {
    const Case& c = GetParam();
    PaintLayers();
    c.prepare(*this, editor, host);
    // Taken after prepare, so a frame or an original set up there belongs to the starting state
    // and not to the step under test.
    const State before = Take();
    ASSERT_FALSE(before.modified);
    const int steps = editor.CurrentIcon().history->count();

    c.run(*this, editor, host);
    // A command may leave its selection on show. It is hidden before the state is taken, and since
    // the steps are counted afterwards, hiding may not add a step of its own.
    editor.HideSelection();
    RefreshIcon(editor);
    const State after = Take();
    ASSERT_EQ(editor.CurrentIcon().history->count(), steps + 1) << "one step";
    ASSERT_TRUE(after.modified);
    // Without a change in the layers, the comparisons after undo and redo would pass even if
    // neither did anything.
    ASSERT_NE(before.layers, after.layers) << "the command changed pixels";

    ASSERT_TRUE(editor.RunCommand(QStringLiteral("mnuEditUndo")));
    ExpectState(before, "undone");
    ASSERT_TRUE(editor.RunCommand(QStringLiteral("mnuEditRedo")));
    ExpectState(after, "redone");
    ASSERT_TRUE(editor.RunCommand(QStringLiteral("mnuEditUndo")));
    ExpectState(before, "undone again");
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, HistoryCommands, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace pictavo
