#pragma once

#include <cstdint>
#include <functional>

#include <QString>
#include <QStringView>

namespace pictavo {

class Surface;

// Why an expression has no value. Callers stop what they were doing and may show
// `EvalFailureText`.
enum class EvalFailure {
    None,
    WordInArithmetic,  // a word (a misspelt variable, `pi` without parentheses...)
    DivisionByZero,    // `/` or `\` by zero
    LogOfNonPositive,
    SqrtOfNegative,
    FractionalPowerOfNegative,  // a negative base with a fractional power
    OutOfRange,                 // a numeral or a result beyond a double
    ShortRgb,                   // `rgb` with fewer than three pieces
    RgbPieceOutOfRange,         // an `rgb` piece beyond a 16-bit integer
    ShortPixelRead,             // `red`, `green`, `blue` with fewer than two pieces
    UndefinedOperator,          // an operand after `>`, `<` or `=`
    TooDeep,                    // parentheses nested beyond what the evaluator follows
    TooLong,                    // a text beyond kMaxExpressionLength
};

// The longest line a filter or brush file may hold; a file with a longer one is refused.
inline constexpr int kMaxProgramLineLength = 1024;
// The longest text EvalExpression takes on: room for a program line whose variables have been
// replaced by numbers.
inline constexpr int kMaxExpressionLength = 65536;

struct [[nodiscard]] EvalResult {
    double value = 0;
    EvalFailure failure = EvalFailure::None;
    QString detail;  // the offending word or operator, when there is one

    bool Ok() const { return failure == EvalFailure::None; }
};

// What an expression may look at: `red`, `green` and `blue` read `pixel`, normally of the
// composed picture of the icon being edited (PixelsOf). Without it every read is outside (-1).
struct EvalContext {
    // The colour at (x, y), or -1 outside the picture.
    std::function<int64_t(int x, int y)> pixel;
    // When set, the characters the scanner stepped over are added here: the evaluation's
    // work, which grows linearly with the text's length.
    qint64* scanned = nullptr;
};

// The context whose reads look at `picture` (expression_pixels.cpp). The evaluator itself
// knows no surface, so that programs on Qt Core alone (pictavo-cli's eval) can link it.
EvalContext PixelsOf(const Surface& picture);

// Evaluates one expression of the filter and brush language. The language is evaluated by
// a one-pass scanner whose quirks belong to it: one precedence level for `*` `/` `\` `^`
// applied left to right, a pending operator that stays pending, only the last of several
// operator characters counting, subtraction that negates the next operand. Never throws,
// never hangs, costs time linear in the text's length; what has no value comes back as a
// failure.
EvalResult EvalExpression(QStringView text, const EvalContext& context = {});

// One sentence for a message box or the command line.
QString EvalFailureText(const EvalResult& result);

// Reads a whole text as a plain number: blanks around it, a leading sign, digits with at most
// one decimal point and an optional signed exponent after `E` or `D`. Shared by the
// expression shortcut and the filters' `ui` answers.
bool ParsePlainNumber(QStringView text, double& value);

// The text without the blanks (spaces) around it. Only blanks: tabs and other white space
// belong to the text, in expressions as in filter lines.
QStringView TrimBlanks(QStringView text);
inline QString TrimBlanks(const QString& text) {
    return TrimBlanks(QStringView(text)).toString();
}

// The decimal text of a value, at most 15 significant digits, independent of the locale.
QString FormatNumber(double value);

}  // namespace pictavo
