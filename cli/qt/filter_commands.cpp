// pictavo-cli filter: the filter runner on the command line.

#include <cstdio>

#include <QFileInfo>

#include "editor/editor.h"
#include "editor/scripted_host.h"
#include "filter/filter_menu.h"
#include "filter/filter_runner.h"
#include "qt_command.h"

namespace pictavo::cli {

namespace {

// The answers stay in command-line order, the order in which the prompts use them up.
struct FilterArguments {
    QString filter;
    QString in;
    QString out;
    QStringList answers;
};

// Options may stand between the paths: "F --ui 5 IN OUT" gives the paths F, IN, OUT and the answer
// 5. On false, `parsed` may be partly filled.
bool ParseFilterArguments(const QStringList& args, FilterArguments& parsed) {
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--ui")) {
            // Steps onto the value and takes it whatever it looks like, so an answer may itself
            // begin with dashes; a closing --ui without one is an error.
            if (++i == args.size()) return false;
            parsed.answers << args[i];
        } else {
            positional << args[i];
        }
    }
    if (positional.size() != 3) return false;
    parsed.filter = positional[0];
    parsed.in = positional[1];
    parsed.out = positional[2];
    return true;
}

}  // namespace

int RunFilter(const QStringList& args) {
    FilterArguments parsed;
    if (!ParseFilterArguments(args, parsed))
        return Fail(kExitUsage, QStringLiteral("usage: pictavo-cli filter FILTER.ccf IN OUT "
                                               "[--ui ANSWER]..."));
    const QFileInfo filter(parsed.filter);
    // Matched with case, unlike the output's ending. The chopped(4) below relies on this check.
    if (!parsed.filter.endsWith(QLatin1String(".ccf")))
        return Fail(kExitFailure,
                    QStringLiteral("%1: a filter file ends in .ccf").arg(parsed.filter));
    // WritePicture makes an icon file of anything not ending in .bmp, so other endings are stopped
    // here, before the filter runs.
    if (!parsed.out.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive) &&
        !parsed.out.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return Fail(kExitFailure,
                    QStringLiteral("%1: the output must end in .ico or .bmp").arg(parsed.out));
    const Picture picture = ReadInputPicture(parsed.in);
    if (picture.IsEmpty())
        return Fail(kExitFailure,
                    QStringLiteral("%1: not a picture that can be opened").arg(parsed.in));

    // Declared before the editor that is built on it, and so destroyed after it.
    ScriptedHost host;
    for (const QString& answer : parsed.answers) host.inputs.push_back(answer);
    Editor editor(host);
    OpenAsDocument(editor, picture);
    // The filter's own folder stands for Filters, so "run_filter" finds its siblings.
    const QString folder = filter.absolutePath();
    FillFilterMenu(editor, folder);
    // "blur.ccf" becomes "blur".
    const QString name = filter.fileName().chopped(4);
    const FilterResult result = RunFilter(editor, folder, name);
    switch (result.outcome) {
        case FilterOutcome::Failed:
            return Fail(kExitFailure, result.message);
        case FilterOutcome::NotAFilter:
            return Fail(kExitFailure,
                        QStringLiteral("%1: not a filter (its first line is not \"filter\")")
                            .arg(parsed.filter));
        // Not a failure: the note is printed, the status Fail returns is dropped, and the picture
        // is still written with exit status 0.
        case FilterOutcome::Cancelled:
            Fail(kExitOk, QStringLiteral("a prompt had no answer: the picture is unchanged"));
            break;
        case FilterOutcome::Done:
            break;
    }
    // Layer 0 is where OpenAsDocument put the picture; the other layers are not written.
    const Result<void> written = WritePicture(editor.picLyr[0].Snapshot(), parsed.out);
    if (!written)
        return Fail(kExitFailure, QStringLiteral("%1: %2").arg(parsed.out, written.Error().text));
    return kExitOk;
}

}  // namespace pictavo::cli
