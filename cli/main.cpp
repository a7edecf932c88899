// pictavo-cli, the command-line companion of the editor: runs without a display, on the core
// library alone.

#include <malloc.h>

#include <cstdio>
#include <new>

#include <QCoreApplication>

#include "command.h"
#include "pictavo_version.h"

using namespace pictavo::cli;

namespace {
// --help lists the commands in this order.
const Command* const kCommands[] = {&kIcoInfo, &kIcoExtract, &kIcoPack, &kEval, &kFilter, &kBrush};

void PrintHelp(FILE* out) {
    QString text = QStringLiteral("Usage: pictavo-cli COMMAND ARGUMENTS...\n\nCommands:\n");
    for (const Command* c : kCommands)
        text += QStringLiteral("  %1\n      %2\n").arg(Usage(*c), QLatin1String(c->summary));
    text += QStringLiteral(
        "  pictavo-cli --help\n      Shows this list.\n"
        "  pictavo-cli --version\n      Shows the version.\n\n"
        "Exit status: 0 done; 1 a file cannot be read or written, or a picture is refused;\n"
        "2 the file is not an icon file; 64 an unknown command or wrong arguments. Given\n"
        "several files, ico-info and ico-extract go through all of them and end with 1 when\n"
        "any failed. Errors go to standard error with their reason.\n");
    std::fputs(qPrintable(text), out);
}

bool IsHelp(const QString& a) {
    return a == QLatin1String("--help") || a == QLatin1String("-h") || a == QLatin1String("help");
}
}  // namespace

int main(int argc, char** argv) {
    // Each PNG written takes and frees a compressor's few hundred kilobytes; without this the
    // heap is handed back to the system and taken again for every image of a batch.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // Qt's image readers and the executable's folder need an application, not a display.
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        PrintHelp(stderr);
        return kExitUsage;
    }
    const QString name = arguments.takeFirst();
    if (IsHelp(name)) {
        PrintHelp(stdout);
        return kExitOk;
    }
    if (name == QLatin1String("--version")) {
        Print(QStringLiteral("pictavo-cli ") + QLatin1String(pictavo::kVersionText));
        return kExitOk;
    }
    for (const Command* c : kCommands) {
        if (name != QLatin1String(c->name)) continue;
        if (arguments.size() == 1 && IsHelp(arguments[0])) {
            Print(Usage(*c) + QStringLiteral("\n    ") + QLatin1String(c->summary));
            return kExitOk;
        }
        const int n = int(arguments.size());
        if (n < c->minArguments || (c->maxArguments >= 0 && n > c->maxArguments))
            return UsageError(*c);
        try {
            return c->run(arguments);
        } catch (const std::bad_alloc&) {
            return Fail(kExitFailure, QStringLiteral("not enough memory"));
        }
    }
    return Fail(kExitUsage,
                QStringLiteral("unknown command \"%1\"; pictavo-cli --help lists them").arg(name));
}
