// pictavo [FILE...]: the editor; the files named open after start-up, as a drop would open
// them. --help and --version answer on standard output without a display.

#include <cstdio>

#include <QApplication>
#include <QTimer>

#include "picture/app_folder.h"
#include "shell/command_line.h"
#include "shell/ui/main_window.h"

namespace {
constexpr int kExitUsage = 64;  // as pictavo-cli

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Answers --help, --version and unknown options; the exit status, or -1 to start the editor.
int Answer(const pictavo::CommandLine& line) {
    using Action = pictavo::CommandLine::Action;
    switch (line.action) {
        case Action::Help:
            std::fputs(qPrintable(pictavo::HelpText()), stdout);
            return 0;
        case Action::Version:
            std::fputs(qPrintable(pictavo::VersionText()), stdout);
            return 0;
        case Action::Usage:
            std::fputs(qPrintable(QStringLiteral("pictavo: unknown option \"%1\"; pictavo --help "
                                                 "lists the options\n")
                                      .arg(line.unknown)),
                       stderr);
            return kExitUsage;
        default:
            return -1;
    }
}
}  // namespace

int main(int argc, char** argv) {
    // Before Qt looks for a display, which --help does not need. Qt's own options are still
    // in the list here and would read as unknown, so only --help and --version count now.
    const pictavo::CommandLine early = pictavo::ParseCommandLine(Arguments(argc, argv));
    if (early.action != pictavo::CommandLine::Action::Usage) {
        if (const int status = Answer(early); status >= 0) return status;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pictavo"));
    // Ties the windows to the installed desktop entry (the dock's icon and name on Wayland).
    // sync: packaging/CMakeLists.txt installs it as pictavo.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("pictavo"));
    // Qt has taken its own options out of argv by now.
    const pictavo::CommandLine line = pictavo::ParseCommandLine(Arguments(argc, argv));
    if (const int status = Answer(line); status >= 0) return status;
    pictavo::PrepareAppFolder();
    pictavo::MainWindow window;
    window.ShowInSavedState();
    // Once the window is up, so that a message about a file stands over it.
    QTimer::singleShot(0, &window, [&window, files = line.files] { window.OpenStartFiles(files); });
    return app.exec();
}
