/*
 * Runs a filter file over the current layer, pixel by pixel. RunFilter opens the history step and
 * keeps a snapshot of the layer, then hands over to FilterRun, which checks the file, obeys its
 * directives and evaluates its channel lines for each pixel in range. A failure travels up as
 * false or in mResult to RunFilter, which alone restores the layer and shows the message. Chained
 * filters are nested FilterRun objects: they write to the same layer and share the list of running
 * names, but have their own range, input and channel values.
 */
#include "filter/filter_runner.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "document/history.h"
#include "document/icon_documents.h"
#include "editor/editor.h"
#include "filter/expression.h"
#include "filter/filter_file.h"
#include "filter/filter_menu.h"
#include "picture/app_folder.h"
#include "picture/whole_file.h"

namespace pictavo {

namespace {

const QString kMessageTitle = QStringLiteral("Pictavo");
// Far beyond any real filter. Every pixel evaluates the channel lines again, so the file's
// size bounds the work of a run; a larger file is refused before anything changes.
constexpr qint64 kMaxFilterBytes = 16 * 1024;

// The pixel rectangle and steps of one run, as the directives give them.
struct PixelRange {
    // Columns left out between two processed ones: 0 visits each column, 1 every second one.
    int skipX = 0;
    int skipY = 0;
    int startX = 0;
    int startY = 0;
    // A stop of 0 stands for the layer's last column or row; a negative stop leaves no pixel to
    // process.
    int stopX = 0;
    int stopY = 0;
};

// One run of one filter; a "run_filter" chain makes nested runs that share `running`.
class FilterRun {
public:
    // The editor and the list are held by reference, so both must outlive the run.
    FilterRun(Editor& editor, const QString& folder, QStringList& running)
        : mEditor(editor), mFolder(folder), mRunning(running) {}

    FilterResult Run(const QString& name);

private:
    bool ReadDirectives(const QStringList& lines, int section, int& channelStart);
    bool SetRange(Directive directive, const QString& argument, int lineNumber);
    bool RunChained(const QString& argument);
    void ApplyChannels(const QStringList& lines, int channelStart);
    void ProcessPixel(int x, int y, const std::vector<ExpressionTemplate>& templates,
                      const std::vector<ChannelLine>& block);
    bool Fail(const QString& message);

    Editor& mEditor;
    QString mFolder;
    // Names on the current chain, outermost first. The list belongs to RunFilter.
    QStringList& mRunning;
    QString mName;
    // The trimmed answer of the latest "user_input"; empty when the filter asks for none.
    QString mUi;
    PixelRange mRange;
    // Not reset between lines or pixels: a channel that no line sets keeps its last value, which
    // is 0 at the start of a run.
    std::array<double, 3> mChannels{0, 0, 0};
    std::u16string mExpression;  // reused for every pixel
    FilterResult mResult;
};

// Returns false so that a bool method can record the failure and leave in one statement.
bool FilterRun::Fail(const QString& message) {
    mResult = {FilterOutcome::Failed, message};
    return false;
}

FilterResult FilterRun::Run(const QString& name) {
    mName = name;
    const Result<QByteArray> file =
        ReadWholeFile(QDir(mFolder).filePath(name + QStringLiteral(".ccf")), kMaxFilterBytes);
    if (!file && file.Error().kind == FailureKind::TooLarge) {
        Fail(QCoreApplication::translate("MainWindow", "Filter \"%1\" is too large (over %2 KB)")
                 .arg(name)
                 .arg(kMaxFilterBytes / 1024));
        return mResult;
    }
    if (!file) {
        Fail(QCoreApplication::translate("MainWindow", "Filter \"%1\" cannot be read: %2")
                 .arg(name, file.Error().text));
        return mResult;
    }
    const QStringList lines = SplitFilterLines(*file);
    // Decided before the icon picture is composed and before the name joins the running list, so
    // there is nothing to undo here.
    if (!IsFilterText(lines)) return {FilterOutcome::NotAFilter, {}};
    // Covers the whole file, so an overlong line in a section for another width is refused too.
    // Messages count lines from 1, indexes from 0.
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > kMaxProgramLineLength) {
            Fail(QCoreApplication::translate("MainWindow",
                                             "Filter \"%1\", line %2: longer than %3 characters")
                     .arg(name)
                     .arg(i + 1)
                     .arg(kMaxProgramLineLength));
            return mResult;
        }
    }

    Surface& layer = mEditor.CurrentLayer();
    const int section = SectionStart(lines, layer.Width());
    // Expressions read this picture while the pixel loop writes to the layer, so a pixel already
    // filtered does not feed into its neighbours.
    ComposeLayers(mEditor, mEditor.mCurrIcon, mEditor.mLayer);
    mEditor.CurrentIcon().picIcon.Commit();

    // Must come before the directives are read, so that RunChained also finds this filter itself.
    // The name is removed again on success and failure alike, which lets a later link use the
    // filter once more: if A chains B and then C, C may still run B.
    mRunning.push_back(name);
    int channelStart = section;
    const bool ready = ReadDirectives(lines, section, channelStart);
    if (ready) ApplyChannels(lines, channelStart);
    mRunning.removeLast();
    // The pixel loop can fail after the directives succeeded, so the outcome is tested as well. A
    // failed run is refreshed by RunFilter, after the layer is restored.
    if (ready && mResult.outcome == FilterOutcome::Done) RefreshIcon(mEditor);
    return mResult;
}

// False when the run ends here: a cancelled prompt, a bad argument, a failed chained filter.
bool FilterRun::ReadDirectives(const QStringList& lines, int section, int& channelStart) {
    int i = section;
    for (; i < lines.size(); ++i) {
        const Directive directive = DirectiveOf(lines[i]);
        // Directives form one unbroken block at the section's start; the first other line ends it,
        // and a directive further down is not obeyed here.
        if (directive == Directive::None) break;
        const QString argument = DirectiveArgument(lines[i]);
        if (directive == Directive::UserInput) {
            const auto answer = mEditor.host.InputBox(
                argument, QCoreApplication::translate("MainWindow", "User Input"));
            mUi = answer ? TrimBlanks(*answer) : QString();
            // An empty answer, or one of blanks alone, counts as a cancel, just like closing the
            // prompt.
            if (mUi.isEmpty()) {
                mResult = {FilterOutcome::Cancelled, {}};
                return false;
            }
        } else if (directive == Directive::RunFilter) {
            if (!RunChained(argument)) return false;
        } else if (!SetRange(directive, argument, i)) {
            return false;
        }
    }
    // With nothing but directives to the end, the section's lines serve as channel lines too.
    channelStart = i < lines.size() ? i : section;
    return true;
}

bool FilterRun::SetRange(Directive directive, const QString& argument, int lineNumber) {
    double value = 0;
    const bool numeric = ParsePlainNumber(argument, value);
    // Rounding comes before the range check, so "32767.4" passes as 32767. Halves go to the even
    // neighbour in the default rounding mode: "2.5" gives 2.
    value = std::nearbyint(value);
    if (!numeric || value < SHRT_MIN || value > SHRT_MAX)
        return Fail(
            QCoreApplication::translate("MainWindow",
                                        "Filter \"%1\", line %2: \"%3\" is not a whole number from "
                                        "-32768 to 32767")
                .arg(mName)
                .arg(lineNumber + 1)
                .arg(TrimBlanks(argument)));
    // The check above guarantees that the value fits; converting a double outside the range of int
    // would be undefined.
    const int v = int(value);
    switch (directive) {
        case Directive::PixelSkipX:
            mRange.skipX = v;
            break;
        case Directive::PixelSkipY:
            mRange.skipY = v;
            break;
        case Directive::PixelStartX:
            mRange.startX = v;
            break;
        case Directive::PixelStartY:
            mRange.startY = v;
            break;
        case Directive::PixelStopX:
            mRange.stopX = v;
            break;
        case Directive::PixelStopY:
            mRange.stopY = v;
            break;
        // "user_input" and "run_filter" never get here, because ReadDirectives handles them
        // itself.
        default:
            break;
    }
    return true;
}

bool FilterRun::RunChained(const QString& argument) {
    const int item = FindFilterMenuItem(mEditor, TrimBlanks(argument));
    // A name that matches no menu item is passed over, and this filter carries on.
    if (item < 0) return true;
    const QString tag = FilterMenuTag(mEditor, item);
    // A chain that leads back to a running filter would never end.
    if (tag.isEmpty() || mRunning.contains(tag, Qt::CaseInsensitive)) return true;
    // The tag's spelling, not the argument's, names the file, so "run_filter" may differ in case
    // from the menu.
    const FilterResult chained = FilterRun(mEditor, mFolder, mRunning).Run(tag);
    // Only a failure stops the outer filter. A chained filter that was cancelled, or whose file is
    // no filter, is treated like one that finished.
    if (chained.outcome == FilterOutcome::Failed) {
        mResult = chained;
        return false;
    }
    // The chained run refreshed the icon from every layer; this run reads layers 0..mLayer.
    ComposeLayers(mEditor, mEditor.mCurrIcon, mEditor.mLayer);
    mEditor.CurrentIcon().picIcon.Commit();
    return true;
}

void FilterRun::ApplyChannels(const QStringList& lines, int channelStart) {
    const std::vector<ChannelLine> block = ReadChannelBlock(lines, channelStart);
    std::vector<ExpressionTemplate> templates;
    templates.reserve(block.size());
    // Built once per run, since the input is the same for all pixels. The order follows `block`,
    // because ProcessPixel pairs the two by index.
    for (const ChannelLine& line : block) templates.emplace_back(line.expression, mUi);

    const Surface& layer = mEditor.CurrentLayer();
    // Ranges are kept inside the layer and steps forward, so that nothing outside the layer
    // is touched, every run ends and the progress range stays valid.
    const int lastX = layer.Width() - 1;
    const int lastY = layer.Height() - 1;
    // In a layer 32 wide, a stop of 0 or 100 gives 31, 10 stays 10, and -5 stays negative, so the
    // loop below does not start.
    const int stopX = mRange.stopX == 0 ? lastX : std::min(mRange.stopX, lastX);
    const int stopY = mRange.stopY == 0 ? lastY : std::min(mRange.stopY, lastY);
    // A skip of 1 gives steps of 2, hence columns 0, 2, 4; a skip of -3 would give -2 and is
    // raised to 1.
    const int stepX = std::max(1, mRange.skipX + 1);
    const int stepY = std::max(1, mRange.skipY + 1);

    mEditor.host.ShowProgress(QCoreApplication::translate("MainWindow", "Applying Filter..."),
                              std::max(0, stopY));
    // A negative start begins at 0, and a start beyond the stop processes nothing.
    for (int y = std::max(0, mRange.startY); y <= stopY; y += stepY) {
        for (int x = std::max(0, mRange.startX); x <= stopX; x += stepX) {
            ProcessPixel(x, y, templates, block);
            // ProcessPixel returns nothing, so its failure is read from mResult. Leaving here
            // bypasses the HideProgress at the end, hence the call of its own.
            if (mResult.outcome == FilterOutcome::Failed) {
                mEditor.host.HideProgress();
                return;
            }
        }
        // Reports the row's number rather than a count of rows, to match the maximum of stopY
        // given above.
        mEditor.host.AdvanceProgress(y);
    }
    mEditor.host.HideProgress();
}

void FilterRun::ProcessPixel(int x, int y, const std::vector<ExpressionTemplate>& templates,
                             const std::vector<ChannelLine>& block) {
    Surface& layer = mEditor.CurrentLayer();
    // Written colours are never the transparent colour, so one look serves every line.
    if (layer.GetPixel(x, y) == kTransparent) return;
    const EvalContext context = PixelsOf(mEditor.CurrentIcon().picIcon);
    for (size_t i = 0; i < block.size(); ++i) {
        // Overwrites the shared buffer with this line's expression for this pixel; the failure
        // message below quotes it from there.
        templates[i].Fill(x, y, layer.Width(), layer.Height(), mExpression);
        const EvalResult result = EvalExpression(mExpression, context);
        if (!result.Ok()) {
            Fail(QCoreApplication::translate(
                     "MainWindow", "Filter \"%1\" stopped at pixel (%2, %3), line %4:\n%5\n%6")
                     .arg(mName)
                     .arg(x)
                     .arg(y)
                     .arg(block[i].lineNumber + 1)
                     .arg(QString::fromStdU16String(mExpression), EvalFailureText(result)));
            // Colours written by earlier lines and pixels stay in the layer until RunFilter puts
            // the snapshot back.
            return;
        }
        // The sign is dropped, so -40 counts as 40. A line for Other stores nothing, but it is
        // still evaluated, can still fail, and still leads to a write below. The channel's value
        // is the index into mChannels, whose order must match the arguments of Rgb.
        if (block[i].channel != Channel::Other)
            mChannels[size_t(block[i].channel)] = std::fabs(result.value);
        // Caps all three, not just the one set now: a result of 300 becomes 255. With fabs above,
        // the values composed next lie from 0 to 255.
        for (double& c : mChannels) c = std::min(c, 255.0);
        auto compose = [&] {
            return Rgb(int(std::nearbyint(mChannels[0])), int(std::nearbyint(mChannels[1])),
                       int(std::nearbyint(mChannels[2])));
        };
        Colour colour = compose();
        // Writing the transparent colour would make the pixel vanish and later filters skip it, so
        // each channel is raised by one. The raised values stay in mChannels for the following
        // lines.
        if (colour == kTransparent) {
            for (double& c : mChannels) c += 1;
            colour = compose();
        }
        // Written after each line, so the last write stands. Starting from zeros, a red line
        // giving 200 and then a green line giving 100 write (200, 0, 0) and then (200, 100, 0).
        layer.SetPixel(x, y, colour);
    }
}

// The exact name wins; the search by case matters on file systems that tell "filters" from
// "Filters". Without a match the exact path is returned although no such folder exists, and
// reading a filter from it then fails with a message.
QString FindFolder(const QString& parent, const QString& name) {
    const QString exact = QDir(parent).filePath(name);
    if (QFileInfo(exact).isDir()) return exact;
    for (const QString& entry : QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return QDir(parent).filePath(entry);
    return exact;
}

}  // namespace

QString FiltersFolder() {
    return FindFolder(AppFolder(), QStringLiteral("Filters"));
}

FilterResult RunFilter(Editor& editor, const QString& folder, const QString& name) {
    Surface& layer = editor.CurrentLayer();
    // Taken before the run, as chained filters write to this same layer and a failure must undo
    // their pixels too.
    const Picture before = layer.Snapshot();
    FilterResult result;
    {
        // Chained filters join the step; a failed run puts the layer back and leaves none.
        HistoryStep step(editor);
        QStringList running;
        result = FilterRun(editor, folder, running).Run(name);
        if (result.outcome == FilterOutcome::Failed) {
            // Must happen while `step` is still open, so that the step closes on the layer's old
            // content.
            layer.SetPicture(before);
            RefreshIcon(editor);
        }
    }
    // Shown once for the whole chain, after the step has closed; a chained run merely passes its
    // message up.
    if (result.outcome == FilterOutcome::Failed)
        editor.host.MessageBox(result.message, kMessageTitle, Buttons::Ok, MessageIcon::Warning);
    return result;
}

void RunFilterMenuItem(Editor& editor, int index) {
    const QString tag = FilterMenuTag(editor, index);
    // The placeholder stands for no filter; without a document there is no layer.
    if (tag.isEmpty() || editor.icons.empty() || !editor.canvasVisible) return;
    // RunFilter has shown a failure's message.
    static_cast<void>(RunFilter(editor, FiltersFolder(), tag));
}

void RegisterFilterCommands(CommandTable& table) {
    table["mnuFiltersRun"] = [](Editor& e, int index) { RunFilterMenuItem(e, index); };
}

}  // namespace pictavo
