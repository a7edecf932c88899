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

}  // namespace pictavo::cli
