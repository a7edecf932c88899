/*
 * Runs the sample filters from share/Filters on editor layers and checks the colours they leave.
 * The parameterised test fills a 16 x 16 icon with one colour, queues an answer where the filter
 * asks for one, runs the filter by name and reads one inner pixel. The other tests check how
 * Emboss treats the border and a lone white pixel, and read the .ccf files as text to check their
 * layout.
 */
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "document/icon_documents.h"
#include "editor/editor.h"
#include "editor/scripted_host.h"
#include "filter/filter_file.h"
#include "filter/filter_runner.h"
#include "shell/shell.h"

using namespace pictavo;

namespace {

const QString kSamples = QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../share/Filters"));

// A null answer means the filter asks for nothing, so no input is queued for it.
struct SampleCase {
    const char* name;
    const char* answer;
    Colour before;
    Colour after;
};

// gtest finds this by argument-dependent lookup and prints the name in place of the raw bytes of
// the case.
void PrintTo(const SampleCase& c, std::ostream* os) {
    *os << c.name;
}

class SampleFilter : public testing::TestWithParam<SampleCase> {};

TEST_P(SampleFilter, TurnsAFlatPictureIntoTheExpectedColour) {
    const SampleCase& c = GetParam();
    ScriptedHost host;
    if (c.answer) host.inputs.push_back(QString::fromLatin1(c.answer));
    Editor editor(host);
    StartUp(editor);
    CreateIconSlot(editor, 16);
    editor.picLyr[0].FillBox(0, 0, 15, 15, c.before);
    const FilterResult result = RunFilter(editor, kSamples, QString::fromLatin1(c.name));
    ASSERT_EQ(result.outcome, FilterOutcome::Done) << result.message.toStdString();
    // (7, 7) lies well inside the picture, so a filter that leaves the border alone, such as
    // Emboss, still has to change it.
    EXPECT_EQ(Colour(editor.picLyr[0].GetPixel(7, 7)), c.after);
}

// Brighten adds its answer to each channel and clamps: with 20, 240 gives 255 and not 260; with
// -50, 10 gives 0. Emboss turns a flat picture to 128 because neighbours do not differ.
INSTANTIATE_TEST_SUITE_P(
    Samples, SampleFilter,
    testing::Values(SampleCase{"Invert", nullptr, Rgb(10, 100, 200), Rgb(245, 155, 55)},
                    SampleCase{"Greyscale", nullptr, Rgb(100, 100, 100), Rgb(100, 100, 100)},
                    SampleCase{"Greyscale", nullptr, Rgb(255, 0, 0), Rgb(76, 76, 76)},
                    SampleCase{"Brighten", "20", Rgb(10, 100, 240), Rgb(30, 120, 255)},
                    SampleCase{"Brighten", "-50", Rgb(10, 100, 240), Rgb(0, 50, 190)},
                    SampleCase{"Sepia", nullptr, Rgb(100, 100, 100), Rgb(135, 120, 94)},
                    SampleCase{"Posterize", nullptr, Rgb(10, 100, 200), Rgb(0, 85, 255)},
                    SampleCase{"Emboss", nullptr, Rgb(10, 100, 200), Rgb(128, 128, 128)}));

TEST(SampleFilters, EmbossLeavesTheBorderAndReadsNeighbours) {
    ScriptedHost host;
    Editor editor(host);
    StartUp(editor);  // 32 x 32
    Surface& layer = editor.picLyr[0];
    layer.FillBox(0, 0, 31, 31, kBlack);
    layer.SetPixel(4, 4, kWhite);
    ASSERT_EQ(RunFilter(editor, kSamples, QStringLiteral("Emboss")).outcome, FilterOutcome::Done);
    EXPECT_EQ(layer.GetPixel(0, 0), kBlack);
    EXPECT_EQ(layer.GetPixel(31, 5), kBlack);
    EXPECT_EQ(layer.GetPixel(5, 5), Rgb(255, 255, 255));  // lit: 128 + 765/3 clamps
    EXPECT_EQ(layer.GetPixel(3, 3), Rgb(127, 127, 127));  // shadow: |128 - 255|
    EXPECT_EQ(layer.GetPixel(10, 10), Rgb(128, 128, 128));
}

TEST(SampleFilters, EverySectionOpensItsChannelBlockWithARemark) {
    const QStringList files = QDir(kSamples).entryList({QStringLiteral("*.ccf")});
    // An absent folder would give an empty list, and the loop below would then pass without
    // checking a thing.
    EXPECT_GE(files.size(), 6);
    for (const QString& name : files) {
        QFile file(QDir(kSamples).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList lines = SplitFilterLines(file.readAll());
        EXPECT_TRUE(IsFilterText(lines)) << name.toStdString();
        for (int i = 1; i < lines.size(); ++i) {
            if (!lines[i].startsWith(QLatin1Char('#'))) continue;
            // Steps over the directives that follow the section header. The first other line must
            // exist, must not be empty and must not be an assignment with '='.
            int first = i + 1;
            while (first < lines.size() && DirectiveOf(lines[first]) != Directive::None) ++first;
            ASSERT_LT(first, lines.size()) << name.toStdString();
            EXPECT_FALSE(lines[first].isEmpty() || lines[first].contains(QLatin1Char('=')))
                << name.toStdString() << " line " << first;
        }
    }
}

}  // namespace
