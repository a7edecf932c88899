// pictavo-cli eval: the expression language on the command line. The Qt part on Qt Core alone
// (../lean/qt_part.h): its only command, which needs no application object either.

#include <QString>

#include "filter/expression.h"
#include "lean/command.h"

using namespace pictavo;
using namespace pictavo::cli;

extern "C" int PictavoCliQtMain(int argc, char** argv) {
    // The program has counted the arguments: the text is the one after the command's name.
    if (argc != 3) return UsageError(kEval);
    const EvalResult result = EvalExpression(QString::fromLocal8Bit(argv[2]));
    if (!result.Ok())
        return Fail(kExitFailure, EvalFailureText(result).toLocal8Bit().toStdString());
    Print(FormatNumber(result.value).toStdString());
    return kExitOk;
}
