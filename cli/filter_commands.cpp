/*
 * Runs one expression or one filter without a window. A filter run goes through fixed stages: the
 * arguments and file names are checked, the input is read, the picture becomes the document of an
 * Editor whose prompts a ScriptedHost answers, the filter runs, and layer 0 is written out. The
 * document must be in place before the filter starts, since layer 0 carries the picture both in
 * and out. Failures before the last stage return without touching the output file.
 */
#include "filter_commands.h"

#include <cstdio>

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include "document/icon_documents.h"
#include "filter/expression.h"
#include "filter/filter_menu.h"
#include "filter/filter_runner.h"
#include "shell/editor.h"
#include "shell/scripted_host.h"

namespace pictavo {

namespace {

int Fail(const QString& reason, int status = 1) {
    std::fprintf(stderr, "%s\n", reason.toUtf8().constData());
    return status;
}

struct FilterArguments {
    QString filter;
    QString in;
    QString out;
    QStringList answers;
};

// Options and positional words may be mixed: "a.ccf --ui 5 in.ico out.bmp" gives three positional
// words and the answer "5". Other than three positional words is a usage error.
bool ParseFilterArguments(const QStringList& args, FilterArguments& parsed) {
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--ui")) {
            // The word after --ui is taken as it stands, even if it is another "--ui"; a --ui at
            // the end has no answer and is refused.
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

// Pixels of the transparent colour become transparent in the icon, as they are masked when
// the editor saves one.
bool WriteIcon(const Picture& picture, const QString& path, QString& error) {
    QImage image(picture.Width(), picture.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Colour c = picture.Pixel(x, y);
            // The masked pixel keeps its colour under alpha 0; other pixels go through ToQRgb.
            image.setPixel(x, y, c == kTransparent ? qRgba(0, 128, 128, 0) : ToQRgb(c));
        }
    QSaveFile file(path);
    QImageWriter writer(&file, "ico");
    // The order matters: QSaveFile collects the bytes apart from the target and replaces it only
    // at commit(), so a failed open or encoding leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || !writer.write(image) || !file.commit()) {
        // The writer has no error of its own when opening or committing failed, so the file's
        // message is used then.
        error = writer.error() != QImageWriter::UnknownError ? writer.errorString()
                                                             : file.errorString();
        return false;
    }
    return true;
}

bool WritePicture(const Picture& picture, const QString& path, QString& error) {
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        if (Surface::SavePicture(picture, path)) return true;
        error = QStringLiteral("the file could not be written");
        return false;
    }
    return WriteIcon(picture, path, error);
}

// A document holding `picture` on layer 0, current and visible, as an opened file would be.
void OpenAsDocument(Editor& editor, const Picture& picture) {
    editor.mZoom = 1;  // no canvas larger than the picture
    // The slot is made from the width alone, so the icon and each layer are then sized explicitly;
    // a 32 x 16 picture needs its height of 16 set here.
    CreateIconSlot(editor, picture.Width());
    editor.CurrentIcon().picIcon.SetSize(picture.Width(), picture.Height());
    for (Surface& layer : editor.picLyr) {
        layer.SetSize(picture.Width(), picture.Height());
        layer.Tag = QStringLiteral("visible");
    }
    editor.picLyr[0].SetPicture(picture);
}

}  // namespace

int RunEval(const QStringList& args) {
    if (args.size() != 1) return Fail(QStringLiteral("usage: pictavo-cli eval TEXT"), 2);
    const EvalResult result = EvalExpression(args[0]);
    if (!result.Ok()) return Fail(EvalFailureText(result));
    std::printf("%s\n", FormatNumber(result.value).toUtf8().constData());
    return 0;
}

int RunFilterCommand(const QStringList& args) {
    FilterArguments parsed;
    if (!ParseFilterArguments(args, parsed))
        return Fail(QStringLiteral("usage: pictavo-cli filter FILTER.ccf IN OUT [--ui ANSWER]..."),
                    2);
    const QFileInfo filter(parsed.filter);
    // Case matters here, unlike for the output, and the four characters checked are the ones
    // chopped off below to get the filter's name.
    if (!parsed.filter.endsWith(QLatin1String(".ccf")))
        return Fail(QStringLiteral("%1: a filter file ends in .ccf").arg(parsed.filter));
    // WritePicture takes whatever is not .bmp for an icon, so other extensions must be stopped
    // here.
    if (!parsed.out.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive) &&
        !parsed.out.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return Fail(QStringLiteral("%1: the output must end in .ico or .bmp").arg(parsed.out));
    const Picture picture = Surface::ReadPicture(parsed.in);
    if (picture.IsEmpty())
        return Fail(QStringLiteral("%1: not a picture that can be opened").arg(parsed.in));

    ScriptedHost host;
    for (const QString& answer : parsed.answers) host.inputs.push_back(answer);
    Editor editor(host);
    OpenAsDocument(editor, picture);
    // The filter's own folder stands for Filters, so "run_filter" finds its siblings.
    const QString folder = filter.absolutePath();
    FillFilterMenu(editor, folder);
    // "blur.ccf" becomes "blur"; RunFilter gets folder and name separately.
    const QString name = filter.fileName().chopped(4);
    const FilterResult result = RunFilter(editor, folder, name);
    switch (result.outcome) {
        case FilterOutcome::Failed:
            return Fail(result.message);
        case FilterOutcome::NotAFilter:
            return Fail(QStringLiteral("%1: not a filter (its first line is not \"filter\")")
                            .arg(parsed.filter));
        case FilterOutcome::Cancelled:
            // Called for its message alone: the status is dropped, and the run goes on to write
            // the output and can still return 0.
            Fail(QStringLiteral("a prompt had no answer: the picture is unchanged"));
            break;
        case FilterOutcome::Done:
            break;
    }
    QString error;
    if (!WritePicture(editor.picLyr[0].Snapshot(), parsed.out, error))
        return Fail(QStringLiteral("%1: %2").arg(parsed.out, error));
    return 0;
}

}  // namespace pictavo
