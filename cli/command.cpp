/*
 * Output helpers for the commands: results go to standard output and errors to standard error, and
 * the error helpers hand back the exit status so that a caller can report and return in one
 * statement.
 */
#include "command.h"

#include <cstdio>

namespace pictavo::cli {

void Print(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
}

int Fail(int status, const QString& reason) {
    std::fputs(qPrintable(QStringLiteral("pictavo-cli: ") + reason + QLatin1Char('\n')), stderr);
    return status;
}

QString Usage(const Command& command) {
    return QStringLiteral("pictavo-cli %1 %2")
        .arg(QLatin1String(command.name), QLatin1String(command.arguments));
}

int UsageError(const Command& command) {
    return Fail(kExitUsage, QStringLiteral("wrong arguments; usage: ") + Usage(command));
}

}  // namespace pictavo::cli
