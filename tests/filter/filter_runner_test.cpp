/*
 * Writes small filter files into a temporary home folder, starts an editor on it and runs them as
 * a user would, one command at a time. The tests then compare the current layer, the composed icon
 * picture, the undo history and the prompts that the scripted host recorded. Answers must be
 * queued in host.inputs before the run that asks for them. Files must exist before Start where a
 * test looks at the menu, while a run reads its file by name from the folder. A failed or
 * cancelled command has to leave the document as it was before it.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "document/history.h"
#include "document/icon_documents.h"
#include "editor/editor.h"
#include "editor/scripted_host.h"
#include "filter/filter_menu.h"
#include "filter/filter_runner.h"
#include "shell/shell.h"

using namespace pictavo;

namespace {

// The three channels differ, so an expectation fails if a filter mixes them up.
constexpr Colour kOlive = 0x00336699;  // red 0x99, green 0x66, blue 0x33

class FilterRunnerTest : public testing::Test {
protected:
    // The variable must be set before Start, which builds the filter menu from this home. The
    // folder is made here because opening a file for writing does not create its directory.
    void SetUp() override {
        qputenv("PICTAVO_HOME", home.path().toUtf8());
        QDir(home.path()).mkpath(QStringLiteral("Filters"));
    }
    // The environment belongs to the whole process, so a value left behind would point later tests
    // at a deleted folder.
    void TearDown() override { qunsetenv("PICTAVO_HOME"); }

    QString Folder() const { return home.filePath(QStringLiteral("Filters")); }

    // Writes the bytes unchanged, which lets a test choose its own line endings. An existing file
    // of that name is replaced, as the loops over cases need. The file is closed when the function
    // returns, before a filter can read it. A failed assertion leaves only this helper, not the
    // calling test.
    void Write(const QString& name, const QByteArray& text) {
        QFile file(QDir(Folder()).filePath(name + QStringLiteral(".ccf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    void Write(const QString& name, std::initializer_list<const char*> lines) {
        QByteArrayList parts;
        for (const char* line : lines) parts << line;
        Write(name, parts.join("\r\n"));
    }

    // The editor as the window starts it, with a document of `size` whose current layer is
    // filled with `colour`.
    void Start(int size = 32, Colour colour = kOlive) {
        // Starting up already provides a document of size 32, so only another size needs a new
        // slot, which then becomes the current one. The box includes both corners, hence size - 1.
        StartUp(editor);
        if (size != 32) CreateIconSlot(editor, size);
        Layer().FillBox(0, 0, size - 1, size - 1, colour);
    }

    FilterResult Run(const QString& name) { return RunFilter(editor, Folder(), name); }
    // A negative index means the current layer, looked up at each call, so the result follows a
    // later change of mLayer.
    Surface& Layer(int l = -1) { return editor.picLyr[l < 0 ? editor.mLayer : l]; }
    Colour At(int x, int y) { return Colour(Layer().GetPixel(x, y)); }

    QTemporaryDir home;
    // The host is declared before the editor because the editor is constructed from it. Members
    // are destroyed in reverse order, so the host also outlives the editor.
    ScriptedHost host;
    Editor editor{host};
};

// The first line must be "filter" in lower case and end with CR LF. A capital letter or a bare LF
// makes the file no filter, and that ends quietly, without the message that a broken filter
// causes.
TEST_F(FilterRunnerTest, FilesThatAreNotFiltersDoNothing) {
    Write("capital", {"Filter", "red=0"});
    Write("unix", QByteArray("filter\nred=0\n"));
    Start();
    for (const char* name : {"capital", "unix"}) {
        EXPECT_EQ(Run(QString::fromLatin1(name)).outcome, FilterOutcome::NotAFilter);
        EXPECT_EQ(At(5, 5), kOlive);
    }
    EXPECT_FALSE(editor.CurrentIcon().IsModified());
    EXPECT_TRUE(host.prompts.empty());
}

// The parameter interface is mixed in because the fixture derives from plain testing::Test, which
// has no parameter of its own.
class InvertAtEverySize : public FilterRunnerTest, public testing::WithParamInterface<int> {};

TEST_P(InvertAtEverySize, InvertsTheLayerFromLayersUpToTheCurrentOne) {
    const int size = GetParam();
    Write("invert", {"filter", "red=255-red(x,y)", "green=255-green(x,y)", "blue=255-blue(x,y)"});
    Start(size);
    Layer().SetPixel(1, 0, kTransparent);
    Layer(1).SetPixel(0, 0, kWhite);  // above the current layer: must not be read
    Layer(1).SetPixel(0, 1, Rgb(10, 20, 30));

    EXPECT_EQ(Run(QStringLiteral("invert")).outcome, FilterOutcome::Done);
    // 255 minus 0x99, 0x66 and 0x33 gives 0x66, 0x99 and 0xCC.
    EXPECT_EQ(At(0, 0), Rgb(0x66, 0x99, 0xCC));
    EXPECT_EQ(At(size - 1, size - 1), Rgb(0x66, 0x99, 0xCC));
    // A transparent pixel stays transparent, even though the channel lines would give it a colour.
    EXPECT_EQ(At(1, 0), kTransparent);
    EXPECT_EQ(editor.CurrentIcon().picIcon.GetPixel(0, 1), Rgb(10, 20, 30));  // refreshed
    EXPECT_TRUE(editor.CurrentIcon().IsModified());
    // The whole run is one undo step, however many pixels it changes.
    EXPECT_EQ(editor.CurrentIcon().history->count(), 1);
    ASSERT_EQ(host.PromptsOf("progress").size(), 1u);
    EXPECT_EQ(host.PromptsOf("progress")[0].title, "Applying Filter...");
    // Progress counts rows, from 0 to the last one, so a picture of 16 rows gives 16 reports
    // ending at 15.
    EXPECT_EQ(host.progressMaximum, size - 1);
    EXPECT_EQ(int(host.progressValues.size()), size);
    EXPECT_EQ(host.progressValues.back(), size - 1);
    EXPECT_FALSE(host.progressVisible);
    Undo(editor);
    EXPECT_EQ(At(0, 0), kOlive);
}

INSTANTIATE_TEST_SUITE_P(Sizes, InvertAtEverySize, testing::Values(16, 32, 48));

TEST_F(FilterRunnerTest, UpperLayerReadsLayersUpToItselfOnly) {
    Write("shift", {"filter", "red=red(x+1,y)", "green=green(x+1,y)", "blue=blue(x+1,y)"});
    Start();
    Layer(1).SetPixel(4, 3, kBlack);
    Layer(2).SetPixel(3, 3, kWhite);
    Layer(3).SetPixel(4, 3, kWhite);  // above the current layer
    editor.mLayer = 2;
    static_cast<void>(Run(QStringLiteral("shift")));
    // Pixel (3, 3) reads its right neighbour from layers 0 to 2 combined. Layer 2 is transparent
    // at (4, 3), so the black of layer 1 is found, and the white of layer 3 is not seen.
    EXPECT_EQ(At(3, 3), kBlack);
    EXPECT_EQ(At(4, 3), kTransparent);
}

struct SectionCase {
    std::initializer_list<const char*> lines;
    int size;
    int red;
};

// The order in the file decides, not the better fit: with "#*" ahead of "#16", a picture of size
// 16 gets 99. A section ends at the next header, so red=48 beneath a "#48" that does not fit stays
// unread and red remains 0.
TEST_F(FilterRunnerTest, SectionIsTheFirstHeaderForTheSizeOrStar) {
    const SectionCase cases[] = {
        {{"filter", "#16", "red=16", "#*", "red=99"}, 16, 16},
        {{"filter", "#16", "red=16", "#*", "red=99"}, 32, 99},
        {{"filter", "#*", "red=99", "#16", "red=16"}, 16, 99},
        {{"filter", "#48", "red=48"}, 32, 0},  // no header fits: the whole file, line 0 skipped
        {{"filter", "red=7", "#48", "red=48"}, 32, 7},
    };
    for (const SectionCase& c : cases) {
        // A new editor for each case keeps documents and pixels of one case out of the next. The
        // host is shared.
        Editor fresh(host);
        Write("section", c.lines);
        StartUp(fresh);
        if (c.size != 32) CreateIconSlot(fresh, c.size);
        // The pixel must have a colour or the filter would skip it, and black makes red 0 the sign
        // that no red line applied.
        fresh.picLyr[0].SetPixel(0, 0, kBlack);
        static_cast<void>(RunFilter(fresh, Folder(), QStringLiteral("section")));
        EXPECT_EQ(RedByte(Colour(fresh.picLyr[0].GetPixel(0, 0))), c.red)
            << c.size << " " << *(c.lines.begin() + 1);
    }
}

struct RangeCase {
    std::initializer_list<const char*> directives;
    const char* columns;  // row 0, '#' processed, '.' not
    const char* rows;     // the first processed column of row 0, else column 0
    // The last row after limiting it to the picture: 15 at full height, 4 for pixelstopy 4 and 0
    // for a negative stop.
    int progressMaximum;
};

TEST_F(FilterRunnerTest, DirectivesChooseThePixels) {
    // A skip is the number of pixels left out between two processed ones, so a skip of 2 takes
    // rows 0, 3, 6 and 9. Starts and stops outside the picture are limited: -5 to 300 covers all
    // columns, and a negative skip leaves nothing out. A start beyond the last column or a stop
    // before the first row selects no pixel at all. Directive names ignore case and take a blank
    // or an equals sign before the number.
    const RangeCase cases[] = {
        {{"pixelskipx 1"}, "#.#.#.#.#.", "##########", 15},
        {{"PIXELSTRTX=4", "pixelstopx 7"}, "....####..", "##########", 15},
        {{"pixelstopy 0", "pixelskipy 2.5"}, "##########", "#..#..#..#", 15},  // 2.5 rounds to 2
        {{"pixelstrty 3", "pixelstopy 4"}, "..........", "...##.....", 4},
        {{"pixelstrtx -5", "pixelstopx 300", "pixelskipx -3"}, "##########", "##########", 15},
        {{"pixelstopy -1"}, "..........", "..........", 0},
        {{"pixelstrtx 40"}, "..........", "..........", 15},
    };
    for (const RangeCase& c : cases) {
        // The header is needed, because directives are read only in a section that has one.
        std::vector<const char*> lines{"filter", "#16"};
        lines.insert(lines.end(), c.directives.begin(), c.directives.end());
        lines.push_back("red=255");
        QByteArrayList parts(lines.begin(), lines.end());
        Write("range", parts.join("\r\n"));
        Editor fresh(host);
        StartUp(fresh);
        CreateIconSlot(fresh, 16);
        // Black is the background that the probes below compare with, and it gives the filter
        // pixels it may process.
        fresh.picLyr[0].FillBox(0, 0, 15, 15, kBlack);
        static_cast<void>(RunFilter(fresh, Folder(), QStringLiteral("range")));
        QString columns;
        for (int x = 0; x < 10; ++x)
            columns += fresh.picLyr[0].GetPixel(x, 0) == kBlack ? '.' : '#';
        // indexOf gives -1 when row 0 has no processed pixel, and column 0 is probed instead. That
        // is how rows 3 and 4 are found when row 0 is left out.
        const int column = std::max<int>(0, columns.indexOf(u'#'));
        QString rows;
        for (int y = 0; y < 10; ++y)
            rows += fresh.picLyr[0].GetPixel(column, y) == kBlack ? '.' : '#';
        EXPECT_EQ(columns.toStdString(), c.columns) << *c.directives.begin();
        EXPECT_EQ(rows.toStdString(), c.rows) << *c.directives.begin();
        EXPECT_EQ(host.progressMaximum, c.progressMaximum) << *c.directives.begin();
    }
}

// The answers are queued for the filter's input prompts, and the colour is expected at column x of
// row 0.
struct PixelCase {
    std::initializer_list<const char*> lines;
    std::initializer_list<const char*> answers;
    int x;
    Colour colour;
};

TEST_F(FilterRunnerTest, ChannelLinesWriteTheColour) {
    // A channel without a line becomes 0 and does not keep its old value. Halves round to even, so
    // 1.5 and 2.5 both give 2, and -300.5 ends as 255. Values are put into the text before it is
    // evaluated: at column 3 an answer of -2 turns x*ui into 3*-2, where the second operator
    // counts, giving 3-2 = 1. The sum of ui, w, h and y is 1.5 + 32 + 32 + 0 = 65.5, which rounds
    // to 66.
    const PixelCase cases[] = {
        {{"filter", "red=200"}, {}, 5, Rgb(200, 0, 0)},
        {{"filter", "red=0-300.5", "green=1.5", "blue=2.5"}, {}, 1, Rgb(255, 2, 2)},
        {{"filter", "red=0", "green=128", "blue=128"}, {}, 0, Rgb(1, 129, 129)},
        // The bump stays in the channels: the later red line keeps green and blue raised.
        {{"filter", "green=128", "blue=128", "red=0"}, {}, 0, Rgb(0, 129, 129)},
        // "exp" loses its x to the column number and becomes plain grouping.
        {{"filter", "red=exp(1)"}, {}, 3, Rgb(1, 0, 0)},
        {{"filter", "#*", "user_input Amount?", "red=x*ui"}, {"-2"}, 3, Rgb(1, 0, 0)},
        {{"filter", "#*", "user_input Amount?", "Red = UI + W + H + Y"},
         {" 1.5 "},
         0,
         Rgb(66, 0, 0)},
        {{"filter", "remark without equals", "", "other=1", "blue=9"}, {}, 2, Rgb(0, 0, 9)},
        // Nothing but directives: the section's own lines are the channel lines.
        {{"filter", "#*", "pixelstrtx=2"}, {}, 2, Rgb(0, 0, 0)},
        // Without a header the section starts at line 0, so no directive is read.
        {{"filter", "pixelstrtx 9", "red=5"}, {}, 0, Rgb(5, 0, 0)},
    };
    for (const PixelCase& c : cases) {
        Write("pixel", c.lines);
        Editor fresh(host);
        StartUp(fresh);
        fresh.picLyr[0].FillBox(0, 0, 31, 31, kOlive);
        // The host outlives the case, so an answer left over from one would be taken by the next.
        host.inputs.clear();
        for (const char* answer : c.answers) host.inputs.push_back(QString::fromLatin1(answer));
        EXPECT_EQ(RunFilter(fresh, Folder(), QStringLiteral("pixel")).outcome, FilterOutcome::Done);
        // The first line is the same in all cases, so the second one identifies the case.
        EXPECT_EQ(Colour(fresh.picLyr[0].GetPixel(c.x, 0)), c.colour) << *(c.lines.begin() + 1);
    }
}

TEST_F(FilterRunnerTest, UserInputAsksWithItsPrompt) {
    Write("ask", {"filter", "#*", "user_input How much? ", "red=ui"});
    Start();
    host.inputs.push_back(QStringLiteral("12"));
    static_cast<void>(Run(QStringLiteral("ask")));
    ASSERT_EQ(host.PromptsOf("input").size(), 1u);
    // The text after the directive word is passed on as it stands, including its trailing blank.
    EXPECT_EQ(host.PromptsOf("input")[0].text, "How much? ");
    EXPECT_EQ(host.PromptsOf("input")[0].title, "User Input");
    EXPECT_EQ(At(0, 0), Rgb(12, 0, 0));
}

TEST_F(FilterRunnerTest, CancelledPromptChangesNoPixelAndAddsNoStep) {
    Write("ask", {"filter", "#*", "user_input Amount?", "red=ui"});
    Start();
    host.inputs.push_back(std::nullopt);          // cancelled
    host.inputs.push_back(QStringLiteral("  "));  // blank
    // The first round takes the cancelled answer and the second the blank one. Both must end the
    // same way.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(Run(QStringLiteral("ask")).outcome, FilterOutcome::Cancelled);
        EXPECT_EQ(At(4, 4), kOlive);
        // The question comes before the progress display and before the first pixel, so a
        // cancelled run has nothing to take back.
        EXPECT_TRUE(host.PromptsOf("progress").empty());
        EXPECT_FALSE(editor.CurrentIcon().IsModified());
        EXPECT_EQ(editor.CurrentIcon().history->count(), 0);
    }
}

TEST_F(FilterRunnerTest, FailingExpressionRestoresTheLayerAndSaysWhere) {
    Write("broken", {"filter", "#*", "green=7", "", "red=255/(x-3)"});
    Start();
    // A colour of its own at (0, 0) shows that the old pixels come back, not just a uniform fill.
    Layer().SetPixel(0, 0, kWhite);
    const FilterResult result = Run(QStringLiteral("broken"));
    EXPECT_EQ(result.outcome, FilterOutcome::Failed);
    // Columns 0 to 2 succeed and x = 3 makes the divisor 0. The message quotes the expression
    // after substitution, and the line number starts at 1 and counts the blank line, so the red
    // line is 5.
    const QString expected = QStringLiteral(
        "Filter \"broken\" stopped at pixel (3, 0), line 5:\n255/(3-3)\nDivision by zero");
    EXPECT_EQ(result.message, expected);
    ASSERT_EQ(host.PromptsOf("message").size(), 1u);
    EXPECT_EQ(host.PromptsOf("message")[0].text, expected);
    EXPECT_EQ(At(0, 0), kWhite);
    // This pixel had already been processed when column 3 failed, so it shows the restore at work.
    EXPECT_EQ(At(1, 0), kOlive);
    EXPECT_EQ(editor.CurrentIcon().history->count(), 0);
    EXPECT_EQ(editor.CurrentIcon().picIcon.GetPixel(1, 0), kOlive);
    EXPECT_FALSE(editor.CurrentIcon().IsModified());
    EXPECT_FALSE(host.progressVisible);
}

TEST_F(FilterRunnerTest, NonNumericAnswerIsNotSubstitutedAndFails) {
    Write("ask", {"filter", "#*", "user_input Amount?", "red=x*ui"});
    Start();
    host.inputs.push_back(QStringLiteral("abc"));
    const FilterResult result = Run(QStringLiteral("ask"));
    EXPECT_EQ(result.outcome, FilterOutcome::Failed);
    // x is replaced by 0 at the first pixel, but ui stays in the text because the answer is no
    // number, and the evaluator then rejects the word.
    EXPECT_TRUE(result.message.endsWith(QStringLiteral("0*ui\n\"ui\" is not a number")))
        << result.message.toStdString();
    EXPECT_EQ(At(0, 0), kOlive);
}

TEST_F(FilterRunnerTest, BadFilesEndTheCommandWithAMessage) {
    Write("badrange", {"filter", "#*", "pixelskipx lots", "red=0"});
    Write("huge", {"filter", "#*", "pixelstopx 40000", "red=0"});
    // 15 bytes of filter text plus 16384 blanks go over the limit of 16 KB.
    Write("large", QByteArray("filter\r\nred=0\r\n") + QByteArray(16 * 1024, ' '));
    Write("longline", "filter\r\n#*\r\nred=" + QByteArray(1020, ' ') + "1\r\ngreen=0");
    Start();
    EXPECT_EQ(Run(QStringLiteral("large")).message, "Filter \"large\" is too large (over 16 KB)");
    EXPECT_EQ(Run(QStringLiteral("longline")).message,
              "Filter \"longline\", line 3: longer than 1024 characters");
    // The system's reason in Qt's own words, in the language shown.
    EXPECT_EQ(Run(QStringLiteral("missing")).message,
              "Filter \"missing\" cannot be read: " +
                  QCoreApplication::translate("QIODevice", "No such file or directory"));
    EXPECT_EQ(Run(QStringLiteral("badrange")).message,
              "Filter \"badrange\", line 3: \"lots\" is not a whole number from -32768 to 32767");
    EXPECT_EQ(Run(QStringLiteral("huge")).outcome, FilterOutcome::Failed);
    // One message for each of the five runs above.
    EXPECT_EQ(host.PromptsOf("message").size(), 5u);
    EXPECT_EQ(At(0, 0), kOlive);
    EXPECT_FALSE(editor.CurrentIcon().IsModified());
}

// Filter a first runs b, found although the name is written " B ". In b, the call back to a is
// skipped because a is still running, self runs once without its own inner call, and the missing
// file is passed over. The lines then add 100, 10 and 1 in that order, which makes 111 with three
// progress displays.
TEST_F(FilterRunnerTest, ChainsRunFirstAndNeverRestartARunningFilter) {
    Write("a", {"filter", "#*", "run_filter  B ", "red=red(x,y)+1"});
    Write("b", {"filter", "#*", "run_filter a", "run_filter self", "run_filter nosuch",
                "red=red(x,y)+10"});
    Write("self", {"filter", "#*", "run_filter self", "red=red(x,y)+100"});
    Start(32, Rgb(0, 1, 1));
    EXPECT_EQ(Run(QStringLiteral("a")).outcome, FilterOutcome::Done);
    EXPECT_EQ(RedByte(At(0, 0)), 111);
    EXPECT_EQ(host.PromptsOf("progress").size(), 3u);
}

// The filter "first" has already finished and set red to 50 when "broken" fails. The layer must
// return to its state before "outer", and the message names the inner filter that failed.
TEST_F(FilterRunnerTest, FailureInAChainRestoresTheLayerFromBeforeTheCommand) {
    Write("outer", {"filter", "#*", "run_filter first", "run_filter broken", "red=1"});
    Write("first", {"filter", "red=50"});
    Write("broken", {"filter", "red=log(0)"});
    Start();
    const FilterResult result = Run(QStringLiteral("outer"));
    EXPECT_EQ(result.outcome, FilterOutcome::Failed);
    EXPECT_TRUE(result.message.startsWith(QStringLiteral("Filter \"broken\" stopped at pixel")));
    EXPECT_EQ(At(0, 0), kOlive);
    EXPECT_EQ(editor.CurrentIcon().history->count(), 0);
}

TEST_F(FilterRunnerTest, MenuListsTheFolderAndRunsItsItems) {
    Write("Zeta", {"filter", "red=1"});
    Write("alpha", {"filter", "blue=1"});
    Start();
    // Entries are sorted without regard to case, so alpha comes before Zeta, and the lookup
    // ignores case too. The tag keeps the name as the file spells it.
    EXPECT_EQ(FindFilterMenuItem(editor, QStringLiteral("ALPHA")), 0);
    EXPECT_EQ(FindFilterMenuItem(editor, QStringLiteral("zeta")), 1);
    EXPECT_EQ(FindFilterMenuItem(editor, QStringLiteral("none")), -1);
    EXPECT_EQ(editor.menus.Find(QStringLiteral("mnuFiltersRun(1)"))->tag, "Zeta");
    EXPECT_TRUE(editor.RunCommand(QStringLiteral("mnuFiltersRun(1)")));
    EXPECT_EQ(At(0, 0), Rgb(1, 0, 0));
    // An added item goes to the end of the list, and no file of that name has to exist.
    AddFilterMenuItem(editor, QStringLiteral("later"));
    EXPECT_EQ(editor.menus.Find(QStringLiteral("mnuFiltersRun(2)"))->caption, "later");
}

TEST_F(FilterRunnerTest, EmptyFolderKeepsTheDisabledPlaceholder) {
    Start();
    const MenuItem* item = editor.menus.Find(QStringLiteral("mnuFiltersRun(0)"));
    EXPECT_EQ(item->caption, "(空)");
    EXPECT_FALSE(item->enabled);
    // The command exists for the placeholder as well and reports success, but it runs no filter
    // and asks nothing.
    EXPECT_TRUE(editor.RunCommand(QStringLiteral("mnuFiltersRun(0)")));
    EXPECT_TRUE(host.prompts.empty());
    AddFilterMenuItem(editor, QStringLiteral("first"));
    // The first real filter takes over the placeholder's place at index 0 instead of following it.
    EXPECT_EQ(editor.menus.Find(QStringLiteral("mnuFiltersRun(0)"))->caption, "first");
}

}  // namespace
