// The entry point of the Qt Gui part, libpictavo-cli-qt.so (../lean/qt_part.h).

#include <new>

#include <QCoreApplication>

#include "lean/qt_part.h"
#include "qt_command.h"

using namespace pictavo::cli;

namespace {
struct QtCommand {
    const Command& command;
    int (*run)(const QStringList& arguments);
};
const QtCommand kQtCommands[] = {{kIcoPack, RunIcoPack}, {kFilter, RunFilter}, {kBrush, RunBrush}};
}  // namespace

extern "C" int PictavoCliQtMain(int argc, char** argv) {
    // Qt's picture readers and its decoding of the arguments need an application, not a
    // display.
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const QString name = arguments.takeFirst();
    for (const QtCommand& c : kQtCommands) {
        if (name != QLatin1String(c.command.name)) continue;
        try {
            return c.run(arguments);
        } catch (const std::bad_alloc&) {
            return Fail(kExitFailure, QStringLiteral("not enough memory"));
        }
    }
    return Fail(kExitUsage, QStringLiteral("\"%1\" is no command of the Qt part").arg(name));
}
