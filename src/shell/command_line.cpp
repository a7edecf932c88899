/*
 * Sorts the arguments into options and files in one pass, and builds the help and version texts.
 * ParseCommandLine only fills in a CommandLine; it neither prints nor exits, so acting on the
 * result is left to its caller.
 */
#include "shell/command_line.h"

#include "pictavo_version.h"
#include "picture/app_folder.h"

namespace pictavo {

CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine line;
    bool options = true;
    for (const QString& argument : arguments) {
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (options &&
                   (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            // Returning here drops the files gathered so far and overrides an unknown option seen
            // earlier: "-x a.ico --help" gives Help, not Usage.
            return {CommandLine::Action::Help, {}, {}};
        } else if (options && argument == QLatin1String("--version")) {
            return {CommandLine::Action::Version, {}, {}};
        } else if (options && argument.size() > 1 && argument.startsWith(QLatin1Char('-'))) {
            // The first unknown option is the one reported. A lone "-" fails the size test above
            // and counts as a file.
            if (line.unknown.isEmpty()) line.unknown = argument;
        } else {
            line.files << argument;
        }
    }
    // Decided after the loop, because a --help or --version further along still wins over an
    // unknown option.
    if (!line.unknown.isEmpty()) line.action = CommandLine::Action::Usage;
    return line;
}

QString HelpText() {
    return QStringLiteral(
               "Usage: pictavo [FILE...]\n"
               "\n"
               "Starts the Pictavo icon editor and opens each FILE: icon files (.ico), bitmaps,\n"
               "JPEG, GIF and PNG pictures, and layered files (.cci).\n"
               "\n"
               "Options:\n"
               "  --help      Shows this text.\n"
               "  --version   Shows the version.\n"
               "  --          Ends the options; every later argument is a file.\n"
               "\n"
               "Language: the editor starts in Chinese; choose English (or 中文 again) under\n"
               "View > 语言 Language. The choice takes effect at once and is kept in prefs.ini.\n"
               "\n"
               "Settings (prefs.ini) and the Filters, Brushes and Plugins folders are in\n"
               "  %1\n"
               "(set PICTAVO_HOME to use another folder).\n")
        .arg(AppFolder());
}

QString VersionText() {
    return QStringLiteral("Pictavo %1\n").arg(QLatin1String(kVersionText));
}

}  // namespace pictavo
