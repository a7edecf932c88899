/*
 * Evaluates an arithmetic expression, with functions, colour packing and pixel reads, to a number
 * or a failure. EvalExpression creates an Evaluator, whose TextIndex scans the text once.
 * Expression then reads from left to right: Operand cuts out a number, a word or a call, Call
 * evaluates its argument by recursing into Expression, and Combine folds the operand into a
 * running sum and product. A step that fails stores the failure and returns false, and its callers
 * return at once. Every part handed down must be a view into the same text, since TextIndex
 * locates it by its address.
 */
#include "filter/expression.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "picture/colour.h"

namespace pictavo {

namespace {

// Parentheses beyond this depth would only exhaust the stack; no real filter comes close.
constexpr int kMaxDepth = 200;
constexpr double kPi = 3.141592654;  // the language's own ten-digit constant

// OutOfRange is a well-formed numeral that a double cannot hold. It is kept apart from NotNumeral
// so that it is reported as a failure and not taken for a word.
enum class NumeralKind { NotNumeral, Number, OutOfRange };

// ASCII digits only. ReadNumeral subtracts '0' and narrows to char, which digits of other scripts
// would not survive.
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool IsOperatorChar(QChar c) {
    switch (c.unicode()) {
        case '+':
        case '-':
        case '*':
        case '/':
        case '\\':
        case '^':
        case '>':
        case '<':
        case '=':
            return true;
        default:
            return false;
    }
}
// `>`, `<` and `=` are operators only where an operand could start; inside one they are text.
bool EndsToken(QChar c) {
    switch (c.unicode()) {
        case '+':
        case '-':
        case '*':
        case '/':
        case '\\':
        case '^':
        case ' ':
            return true;
        default:
            return false;
    }
}

// Digits with at most one point, then optionally E or D and digits; with `signs`, a sign may
// lead the number and the exponent.
NumeralKind ReadNumeral(QStringView s, bool signs, double& value) {
    const qsizetype n = s.size();
    qsizetype i = 0;
    const bool negative = signs && n > 0 && s[0] == u'-';
    if (signs && n > 0 && (s[0] == u'+' || s[0] == u'-')) ++i;
    const qsizetype mantissa = i;
    int digits = 0;
    bool plain = true;  // digits only
    for (bool point = false; i < n; ++i) {
        if (IsDigit(s[i])) {
            ++digits;
        } else if (s[i] == u'.' && !point) {
            point = true;
            plain = false;
        } else {
            break;
        }
    }
    // A lone "." or "-" has no digit and is no numeral.
    if (digits == 0) return NumeralKind::NotNumeral;
    // Where the mantissa ends: 3 in "1.5d2", and the end of the text when there is no exponent.
    const qsizetype exponent = i;
    if (i < n) {
        const char16_t e = s[i].unicode();
        // A numeral has to fill the whole text, so "2x" is not a number 2 with a rest but no
        // numeral at all.
        if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return NumeralKind::NotNumeral;
        ++i;
        if (signs && i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
        const qsizetype firstDigit = i;
        while (i < n && IsDigit(s[i])) ++i;
        // The exponent needs a digit and nothing may follow it: "1e" and "1e5x" are both refused.
        if (i == firstDigit || i < n) return NumeralKind::NotNumeral;
        plain = false;
    }
    // Whole numbers of up to 15 digits (pixel positions, sizes) are exact as doubles.
    if (plain && digits <= 15) {
        int64_t whole = 0;
        for (qsizetype k = mantissa; k < exponent; ++k) whole = whole * 10 + (s[k].unicode() - '0');
        value = negative ? -double(whole) : double(whole);
        return NumeralKind::Number;
    }
    // std::from_chars takes a leading minus but no leading plus, so the mantissa is copied without
    // its sign and only a minus is put back.
    std::string spelled = negative ? "-" : "";
    for (qsizetype k = mantissa; k < n; ++k) {
        const char c = char(s[k].unicode());
        // std::from_chars knows no D exponent, so "1.5d2" is spelled "1.5e2" and gives 150.
        spelled += (c == 'D' || c == 'd' || c == 'E') ? 'e' : c;
    }
    const auto [end, ec] = std::from_chars(spelled.data(), spelled.data() + spelled.size(), value);
    // The spelling has been checked above, so what fails here is the size, as with 1e400.
    if (ec != std::errc() || end != spelled.data() + spelled.size()) return NumeralKind::OutOfRange;
    return NumeralKind::Number;
}

// Reseeded from the clock at every draw; the counter keeps draws within one clock tick apart.
double NextRandom() {
    // Atomic, so that evaluations on several threads draw different counts.
    static std::atomic<uint64_t> draws{0};
    const uint64_t clock =
        uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    uint64_t z = clock + (draws.fetch_add(1) + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The shift leaves 24 bits, which a float holds exactly. The largest result is therefore
    // 16777215/16777216, and no rounding can bring it up to 1.
    return double(float(z >> 40) / float(1 << 24));  // single precision, [0, 1)
}

enum class Fn {
    Group,
    Sin,
    Cos,
    Tan,
    Exp,
    Log,
    Atn,
    Abs,
    Sgn,
    Sqr,
    Int,
    Pi,
    Rnd,
    Rgb,
    // Red, Green and Blue must stay adjacent and in this order: Call passes their distance from
    // Red as the channel 0, 1 or 2.
    Red,
    Green,
    Blue
};

// Ignores case for ASCII letters of the name only, so the word must be given in lower case.
bool SameName(QStringView name, const char* word) {
    qsizetype i = 0;
    for (; word[i]; ++i) {
        if (i >= name.size()) return false;
        char16_t c = name[i].unicode();
        if (c >= 'A' && c <= 'Z') c = char16_t(c - 'A' + 'a');
        if (c != char16_t(word[i])) return false;
    }
    // The word has ended, so the name must end too: "sinh" is not "sin".
    return i == name.size();
}

Fn LookUp(QStringView name) {
    static const struct {
        const char* word;
        Fn fn;
    } kNames[] = {{"sin", Fn::Sin}, {"cos", Fn::Cos}, {"tan", Fn::Tan},     {"exp", Fn::Exp},
                  {"log", Fn::Log}, {"atn", Fn::Atn}, {"abs", Fn::Abs},     {"sgn", Fn::Sgn},
                  {"sqr", Fn::Sqr}, {"int", Fn::Int}, {"pi", Fn::Pi},       {"rnd", Fn::Rnd},
                  {"rgb", Fn::Rgb}, {"red", Fn::Red}, {"green", Fn::Green}, {"blue", Fn::Blue}};
    // The shortest name is "pi" and the longest "green"; a longer name added to the table needs a
    // wider range here. Group also stands for an unknown name, so "foo(3)" counts as "(3)".
    if (name.size() < 2 || name.size() > 5) return Fn::Group;
    for (const auto& entry : kNames)
        if (SameName(name, entry.word)) return entry.fn;
    return Fn::Group;
}

// An operand as the scanner holds it: a number or a word. The empty product is the number 0,
// which is what it counts as in every operation.
struct Value {
    enum Kind { Number, Word };

    Value() = default;
    Value(Kind k, double n, QStringView w) : kind(k), number(n), word(w) {}
    static Value Of(double v) { return Value(Number, v, {}); }

    Kind kind = Number;
    double number = 0;
    QStringView word;
};

// What the scanner would otherwise search for again at every level of parentheses, found in
// one pass over the whole text: the closing parenthesis of each "(", the next "," and ">",
// and the ends of each run of blanks. Every part the scanner looks at is a view into the
// text, so its offset locates it. With these, an evaluation costs time linear in the text's
// length, however deep its parentheses.
class TextIndex {
public:
    // `text` holds at most kMaxExpressionLength characters.
    explicit TextIndex(QStringView text) : mText(text), mAt(size_t(text.size()) + 1) {
        const int32_t n = int32_t(text.size());
        // Holds the parentheses still open, innermost last. A ")" with none open is passed over,
        // and a "(" never closed keeps its match of -1.
        std::vector<int32_t> open;
        int32_t lastNonBlank = 0;
        for (int32_t i = 0; i < n; ++i) {
            mAt[size_t(i)].nonBlankEnd = lastNonBlank;
            const char16_t c = text[i].unicode();
            if (c != ' ') lastNonBlank = i + 1;
            if (c == '(') {
                open.push_back(i);
            } else if (c == ')' && !open.empty()) {
                mAt[size_t(open.back())].match = i;
                open.pop_back();
            }
        }
        // The entry past the last character lets the backward pass start without a special case
        // and lets Trim look up the end of the text. A next position of n means none, since n lies
        // outside every part.
        mAt[size_t(n)] = {-1, n, n, n, lastNonBlank};
        for (int32_t i = n - 1; i >= 0; --i) {
            Entry& e = mAt[size_t(i)];
            const Entry& next = mAt[size_t(i) + 1];
            const char16_t c = text[i].unicode();
            e.nextComma = c == ',' ? i : next.nextComma;
            e.nextGreater = c == '>' ? i : next.nextGreater;
            e.nextNonBlank = c != ' ' ? i : next.nextNonBlank;
        }
    }

    // The ")" that closes the "(" at `open` of `part`, as an index into `part`; -1 when it
    // is not closed within `part`.
    qsizetype Match(QStringView part, qsizetype open) const {
        // The entries describe the whole text, so a match has to be checked against the end of the
        // part before it counts.
        const qsizetype at = Offset(part);
        const qsizetype close = mAt[size_t(at + open)].match;
        return close >= 0 && close < at + part.size() ? close - at : -1;
    }
    // The first `c` (',' or '>') of `part` from `from` on, as an index into `part`; -1 if none.
    qsizetype IndexOf(QStringView part, char16_t c, qsizetype from) const {
        const qsizetype at = Offset(part);
        // Rgb may ask from the very end of its argument, after a trailing ">"; nothing can be
        // found there.
        if (from >= part.size()) return -1;
        const Entry& e = mAt[size_t(at + from)];
        const qsizetype found = c == ',' ? e.nextComma : e.nextGreater;
        return found < at + part.size() ? found - at : -1;
    }
    // TrimBlanks of `part`.
    QStringView Trim(QStringView part) const {
        const qsizetype at = Offset(part);
        const qsizetype end = at + part.size();
        // For " ab " the next non-blank from 0 is 1 and the last one before 4 ends at 3, which
        // leaves "ab". In a part of blanks only, the next non-blank may lie beyond it, so min and
        // max bring both ends together. The empty result is still a view into the text, as Offset
        // needs.
        const qsizetype from = std::min<qsizetype>(mAt[size_t(at)].nextNonBlank, end);
        const qsizetype to = std::max<qsizetype>(mAt[size_t(end)].nonBlankEnd, from);
        return mText.sliced(from, to - from);
    }

private:
    struct Entry {
        int32_t match = -1;  // for "(": where its ")" stands
        int32_t nextComma = 0;
        int32_t nextGreater = 0;
        int32_t nextNonBlank = 0;
        int32_t nonBlankEnd = 0;  // the end of the last non-blank before this position
    };
    // Meaningful only for views into mText; a copy of the characters would give an unrelated
    // offset.
    qsizetype Offset(QStringView part) const { return part.data() - mText.data(); }

    QStringView mText;
    std::vector<Entry> mAt;
};

// One evaluation with its failure; nested calls share it so that the first failure wins.
class Evaluator {
public:
    Evaluator(QStringView text, const EvalContext& context) : mIndex(text), mContext(context) {
        // Counts the pass that TextIndex makes over the text.
        Scanned(text.size());
    }

    bool Expression(QStringView text, int depth, double& out);
    EvalResult Failure() const { return {0, mFailure, mDetail}; }

private:
    bool Operand(QStringView text, qsizetype& pos, int depth, Value& out);
    bool Call(QStringView name, QStringView arg, int depth, double& out);
    bool Combine(QChar pending, double& sum, Value& product, const Value& operand);
    bool Rgb(QStringView arg, int depth, double& out);
    bool PixelChannel(int channel, QStringView name, QStringView arg, int depth, double& out);
    bool Numeric(const Value& v, double& out);
    bool Finite(double v, double& out);
    bool RoundTo15Digits(double v, double& out);
    void Scanned(qsizetype characters) {
        if (mContext.scanned) *mContext.scanned += characters;
    }
    // Returns false so that a caller can fail in one statement. The detail is copied, because the
    // view may refer to a temporary string.
    bool Fail(EvalFailure failure, QStringView detail = {}) {
        mFailure = failure;
        mDetail = detail.toString();
        return false;
    }

    const TextIndex mIndex;
    // Held by reference, so the context must outlive the evaluation.
    const EvalContext& mContext;
    EvalFailure mFailure = EvalFailure::None;
    QString mDetail;
};

bool Evaluator::Expression(QStringView text, int depth, double& out) {
    if (depth > kMaxDepth) return Fail(EvalFailure::TooDeep);
    const QStringView trimmed = mIndex.Trim(text);
    // The whole text is tried as one numeral first, the only place in the scan where a sign
    // belongs to the number: "-1e+3" is read here in one piece.
    switch (ReadNumeral(trimmed, true, out)) {
        case NumeralKind::Number:
            out += 0.0;  // no negative zero
            return true;
        case NumeralKind::OutOfRange:
            return Fail(EvalFailure::OutOfRange, trimmed);
        case NumeralKind::NotNumeral:
            break;
    }
    double sum = 0;
    Value product = Value::Of(0);  // the empty product
    // Null until the first operator appears.
    QChar pending;
    qsizetype pos = 0;
    while (pos < text.size()) {
        Scanned(1);
        const QChar c = text[pos];
        if (c == u' ') {
            ++pos;
        } else if (IsOperatorChar(c)) {
            // In "2*-3" the minus replaces the star, so the result is 2-3 = -1. An operator is
            // also kept after its use: "2*3 4" multiplies again and gives 24.
            pending = c;  // stays pending until another operator replaces it
            ++pos;
        } else {
            Value operand;
            if (!Operand(text, pos, depth, operand)) return false;
            if (!Combine(pending, sum, product, operand)) return false;
        }
    }
    double last = 0;
    // A product that is still a word fails here, so "abc" alone is an error. A blank text has left
    // both parts at 0 and gives 0.
    return Numeric(product, last) && Finite(sum + last, out);
}

bool Evaluator::Combine(QChar pending, double& sum, Value& product, const Value& operand) {
    // With no operator so far, a further operand replaces the one before: "2 3" gives 3.
    if (pending.isNull()) {
        product = operand;
        return true;
    }
    const char16_t op = pending.unicode();
    // "1 > 2" ends here, whereas "1>2" without blanks is a single word and fails in Numeric.
    if (op == '>' || op == '<' || op == '=')
        return Fail(EvalFailure::UndefinedOperator, QString(pending));
    double left = 0;
    double right = 0;
    if (!Numeric(product, left)) return false;
    // `+` and `-` close the product into the sum; the other operators work on the product.
    if ((op == '+' || op == '-') && !Finite(sum + left, sum)) return false;
    // The operand is taken over unconverted, so a word after a plus fails only when the product is
    // next used.
    if (op == '+') {
        product = operand;
        return true;
    }
    if (!Numeric(operand, right)) return false;
    double result = 0;
    // The operators here other than minus share one rank and apply from left to right, so "2*3^2"
    // is 6^2 = 36. Minus stores the negated operand as the new product: in "10-2*3" the sum is 10
    // and the product goes from -2 to -6, which gives 4.
    switch (op) {
        case '-':
            product = Value::Of(-right);
            return true;
        case '*':
            result = left * right;
            break;
        case '/':
            if (right == 0) return Fail(EvalFailure::DivisionByZero);
            result = left / right;
            break;
        case '\\': {
            // Both sides are rounded to whole numbers first, halves to even, so 7.5\2 is 8\2 = 4.
            // A divisor such as 0.4 rounds to 0, which is why zero is tested after the rounding.
            const double dividend = std::nearbyint(left);
            const double divisor = std::nearbyint(right);
            if (divisor == 0) return Fail(EvalFailure::DivisionByZero);
            // fmod takes the sign of the dividend, so removing the remainder moves toward zero:
            // for -7 and 2 the remainder is -1 and the result -6/2 = -3.
            result = std::trunc((dividend - std::fmod(dividend, divisor)) / divisor);
            break;
        }
        case '^':
            // pow would give NaN here and an infinity for a negative power of 0. Testing first
            // names the cause, where Finite could only report a number out of range.
            if (left < 0 && right != std::trunc(right))
                return Fail(EvalFailure::FractionalPowerOfNegative);
            if (left == 0 && right < 0) return Fail(EvalFailure::DivisionByZero);
            result = std::pow(left, right);
            break;
    }
    double checked;
    if (!Finite(result, checked)) return false;
    product = Value::Of(checked);
    return true;
}

bool Evaluator::Operand(QStringView text, qsizetype& pos, int depth, Value& out) {
    // Expression calls this on a character that is neither a blank nor an operator, so at least
    // one character is consumed and its loop always advances.
    const qsizetype start = pos;
    while (pos < text.size() && !EndsToken(text[pos])) {
        Scanned(1);
        if (text[pos] == u'(') {
            const qsizetype open = pos;
            const qsizetype close = mIndex.Match(text, open);
            // In "sin(12)" open is 3 and close 6, so pos becomes 7 and the argument has 7-3-2 = 2
            // characters.
            pos = close < 0 ? text.size() : close + 1;
            // Unclosed, the argument runs to the end of the text less its last character.
            const QStringView arg = text.sliced(open + 1, std::max<qsizetype>(0, pos - open - 2));
            double value = 0;
            if (!Call(text.sliced(start, open - start), arg, depth, value)) return false;
            out = Value::Of(value);
            return true;
        }
        ++pos;
    }
    const QStringView token = text.sliced(start, pos - start);
    double number = 0;
    // No signs, since a plus or minus has already ended the token. So "1e+5" is a number only when
    // it makes up a whole expression, argument or piece.
    switch (ReadNumeral(token, false, number)) {
        case NumeralKind::Number:
            out = Value::Of(number);
            return true;
        case NumeralKind::OutOfRange:
            return Fail(EvalFailure::OutOfRange, token);
        case NumeralKind::NotNumeral:
            break;
    }
    // A word is no failure yet; it becomes one when Numeric needs its value.
    out = Value(Value::Word, 0, token);
    return true;
}

bool Evaluator::Call(QStringView name, QStringView arg, int depth, double& out) {
    const Fn fn = LookUp(name);
    double a = 0;
    double value = 0;
    switch (fn) {
        // The argument is not evaluated, and the constant is not rounded again.
        case Fn::Pi:
            out = kPi;
            return true;
        case Fn::Rgb:
            return Rgb(arg, depth, out);
        case Fn::Red:
        case Fn::Green:
        case Fn::Blue:
            return PixelChannel(int(fn) - int(Fn::Red), name, arg, depth, out);
        default:
            // An empty argument evaluates to 0, so "cos()" is 1.
            if (!Expression(arg, depth + 1, a)) return false;
            break;
    }
    switch (fn) {
        case Fn::Sin:
            value = std::sin(a);
            break;
        case Fn::Cos:
            value = std::cos(a);
            break;
        case Fn::Tan:
            value = std::tan(a);
            break;
        case Fn::Exp:
            value = std::exp(a);
            break;
        case Fn::Atn:
            value = std::atan(a);
            break;
        case Fn::Abs:
            value = std::fabs(a);
            break;
        case Fn::Sgn:
            value = a > 0 ? 1 : (a < 0 ? -1 : 0);
            break;
        case Fn::Int:
            // Rounds down, not toward zero: int(-1.5) is -2.
            value = std::floor(a);
            break;
        case Fn::Rnd:
            // The argument is the scale: rnd(10) lies between 0 and 10, and rnd() is 0.
            value = a * NextRandom();
            break;
        case Fn::Log:
            // Tested before std::log, whose infinity or NaN would otherwise end as a plain range
            // failure.
            if (a <= 0) return Fail(EvalFailure::LogOfNonPositive);
            value = std::log(a);
            break;
        case Fn::Sqr:
            if (a < 0) return Fail(EvalFailure::SqrtOfNegative);
            value = std::sqrt(a);
            break;
        default:
            // Plain parentheses and unknown names pass their argument through, but still through
            // the rounding below.
            value = a;
            break;
    }
    // An overflow such as exp(1000) stops in Finite, before there is anything to round.
    return Finite(value, value) && RoundTo15Digits(value, out);
}

bool Evaluator::Rgb(QStringView arg, int depth, double& out) {
    QStringView pieces[3];
    qsizetype from = 0;
    for (int i = 0; i < 3; ++i) {
        // Once no separator is left, from is set one past the end, so a missing piece fails here:
        // "1>2" has size 3 and from reaches 4. In "1>2>" it reaches exactly 4, the size, and the
        // third piece is empty and counts as 0.
        if (from > arg.size()) return Fail(EvalFailure::ShortRgb);
        const qsizetype sep = mIndex.IndexOf(arg, u'>', from);
        const qsizetype to = sep < 0 ? arg.size() : sep;
        pieces[i] = mIndex.Trim(arg.sliced(from, to - from));
        from = sep < 0 ? arg.size() + 1 : sep + 1;
    }
    double colour = 0;
    double scale = 1;
    for (const QStringView piece : pieces) {
        double component;
        if (!Expression(piece, depth + 1, component)) return false;
        // Rounded first, then held to the 16-bit range, then clamped to a byte: 300 becomes 255
        // and -5 becomes 0, while 40000 fails.
        component = std::nearbyint(component);
        if (component < SHRT_MIN || component > SHRT_MAX)
            return Fail(EvalFailure::RgbPieceOutOfRange, piece);
        colour += std::clamp(component, 0.0, 255.0) * scale;
        // The first piece is the lowest byte: rgb(255>128>0) is 255 + 128*256 = 33023.
        scale *= 256;
    }
    out = colour;
    return true;
}

bool Evaluator::PixelChannel(int channel, QStringView name, QStringView arg, int depth,
                             double& out) {
    const qsizetype comma = mIndex.IndexOf(arg, u',', 0);
    if (comma < 0) return Fail(EvalFailure::ShortPixelRead, name);
    const qsizetype nextComma = mIndex.IndexOf(arg, u',', comma + 1);
    // A second comma ends the y part, and whatever follows it is ignored.
    const qsizetype yEnd = nextComma < 0 ? arg.size() : nextComma;
    double x;
    double y;
    if (!Expression(mIndex.Trim(arg.first(comma)), depth + 1, x)) return false;
    if (!Expression(mIndex.Trim(arg.sliced(comma + 1, yEnd - comma - 1)), depth + 1, y))
        return false;
    // A fractional position rounds to the nearest pixel, halves to even.
    x = std::nearbyint(x);
    y = std::nearbyint(y);
    int64_t colour = -1;
    // The range is tested on the doubles because converting one that does not fit an int is
    // undefined. Such a position, or a context without a pixel source, leaves the colour at -1.
    if (mContext.pixel && x >= INT_MIN && x <= INT_MAX && y >= INT_MIN && y <= INT_MAX)
        colour = mContext.pixel(int(x), int(y));
    // -1 (outside the picture) reads as red 255, green 255, blue -1.
    const RgbParts parts = SplitRgb(colour);
    out = channel == 2 ? parts.blue : channel == 1 ? parts.green : parts.red;
    return true;
}

bool Evaluator::Numeric(const Value& v, double& out) {
    if (v.kind == Value::Word) return Fail(EvalFailure::WordInArithmetic, v.word);
    out = v.number;
    return true;
}

bool Evaluator::Finite(double v, double& out) {
    // Catches NaN as well as infinities and leaves out untouched on failure. The value comes in by
    // copy, so a caller may pass the same variable for both.
    if (!std::isfinite(v)) return Fail(EvalFailure::OutOfRange);
    out = v;
    return true;
}

// A call's value reaches the scanner as the decimal text of at most 15 significant digits
// would, so results such as (1/3)*3 come out as 0.999999999999999.
bool Evaluator::RoundTo15Digits(double v, double& out) {
    // A whole number below 1e15 has at most 15 digits, so the trip through text would return it
    // unchanged.
    if (v == std::trunc(v) && std::fabs(v) < 1e15) {
        out = v;
        return true;
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 15);
    const auto [end, ec] = std::from_chars(text, written.ptr, out);
    // Rounding to 15 digits can push a value next to the largest double beyond the range.
    if (ec != std::errc()) return Fail(EvalFailure::OutOfRange);
    return true;
}

}  // namespace

EvalResult EvalExpression(QStringView text, const EvalContext& context) {
    // Checked before the Evaluator exists, because its index stores positions as 32-bit numbers
    // and takes an entry per character.
    if (text.size() > kMaxExpressionLength) return {0, EvalFailure::TooLong, {}};
    Evaluator evaluator(text, context);
    double value;
    if (!evaluator.Expression(text, 0, value)) return evaluator.Failure();
    return {value, EvalFailure::None, {}};
}

// The detail was filled in by the step that failed: the word, the rgb piece, the function's name
// or the operator. Only the messages with a place for it show it.
QString EvalFailureText(const EvalResult& result) {
    switch (result.failure) {
        case EvalFailure::None:
            return {};
        case EvalFailure::WordInArithmetic:
            return QStringLiteral("\"%1\" is not a number").arg(result.detail);
        case EvalFailure::DivisionByZero:
            return QCoreApplication::translate("MainWindow", "Division by zero");
        case EvalFailure::LogOfNonPositive:
            return QCoreApplication::translate("MainWindow",
                                               "Logarithm of a number that is not positive");
        case EvalFailure::SqrtOfNegative:
            return QCoreApplication::translate("MainWindow", "Square root of a negative number");
        case EvalFailure::FractionalPowerOfNegative:
            return QCoreApplication::translate("MainWindow",
                                               "Fractional power of a negative number");
        case EvalFailure::OutOfRange:
            return QCoreApplication::translate("MainWindow", "Number out of range");
        case EvalFailure::ShortRgb:
            return QStringLiteral("rgb needs three values separated by \">\"");
        case EvalFailure::RgbPieceOutOfRange:
            return QStringLiteral("rgb value \"%1\" out of range").arg(result.detail);
        case EvalFailure::ShortPixelRead:
            return QStringLiteral("%1 needs a position x,y").arg(result.detail);
        case EvalFailure::UndefinedOperator:
            return QCoreApplication::translate("MainWindow", "Operator \"%1\" has no meaning here")
                .arg(result.detail);
        case EvalFailure::TooDeep:
            return QCoreApplication::translate("MainWindow", "Parentheses nested too deeply");
        case EvalFailure::TooLong:
            return QCoreApplication::translate("MainWindow", "Expression longer than %1 characters")
                .arg(kMaxExpressionLength);
    }
    // Reached only by a value that none of the cases names.
    return {};
}

// Accepts the same spellings as a numeral that makes up a whole expression, such as "-1.5d2", but
// calculates nothing: "2+3" gives false, and so does a number out of range.
bool ParsePlainNumber(QStringView text, double& value) {
    return ReadNumeral(TrimBlanks(text), true, value) == NumeralKind::Number;
}

QString FormatNumber(double value) {
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, value + 0.0, std::chars_format::general, 15);
    return QString::fromLatin1(text, written.ptr - text);
}

QStringView TrimBlanks(QStringView s) {
    // Removes spaces only; tabs and line breaks stay. A text of blanks moves from up to the end
    // and gives an empty view.
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && s[from] == u' ') ++from;
    while (to > from && s[to - 1] == u' ') --to;
    return s.sliced(from, to - from);
}

}  // namespace pictavo
