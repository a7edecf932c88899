#include <cstdio>

#include <QCoreApplication>

#include "filter_commands.h"

// A stand-in dispatch until the command table arrives.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    if (command == QLatin1String("eval")) return pictavo::RunEval(args);
    if (command == QLatin1String("filter")) return pictavo::RunFilterCommand(args);
    std::fprintf(stderr,
                 "usage: pictavo-cli eval TEXT | filter FILTER.ccf IN OUT [--ui ANSWER]...\n");
    return 2;
}
