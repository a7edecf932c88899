/*
 * Turns the bytes of a filter file into lines, finds the section for one width, and reads its
 * directives and channel expressions. The functions hand each other line indexes: the result of
 * `SectionStart` is where directives begin, and `ReadChannelBlock` takes the index from which
 * channel lines are read. An `ExpressionTemplate` then cuts an expression at its variables once,
 * and `Fill` joins the pieces with numbers for each pixel. No state is shared between the
 * functions.
 */
#include "filter/filter_file.h"

#include "filter/expression.h"

namespace pictavo {

namespace {
constexpr int kKeywordLength = 10;

// The lower-case variable letter for `c`, or 0, which the constructor below takes as "ordinary
// text". Folding the case here lets `Fill` switch on four letters only.
char VariableAt(QChar c) {
    switch (c.toLower().unicode()) {
        case 'x':
            return 'x';
        case 'y':
            return 'y';
        case 'w':
            return 'w';
        case 'h':
            return 'h';
        default:
            return 0;
    }
}

// Decimal digits without a temporary string: this runs for every variable of every pixel.
void AppendNumber(std::u16string& out, int value) {
    // Filled from the back, since the remainders yield the last digit first: -45 puts '5' at 11,
    // '4' at 10 and '-' at 9, then three characters are appended.
    char16_t digits[12];
    int at = 12;
    // Negating as unsigned keeps the lowest int well defined, where `-value` would overflow.
    unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do {
        digits[--at] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0) digits[--at] = u'-';
    out.append(digits + at, size_t(12 - at));
}
}  // namespace

// A lone LF stays inside its line, and a CR LF at the very end yields a last, empty line.
QStringList SplitFilterLines(const QByteArray& bytes) {
    return QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
}

bool IsFilterText(const QStringList& lines) {
    return !lines.isEmpty() && lines.front() == QLatin1String("filter");
}

int SectionStart(const QStringList& lines, int width) {
    const QString own = QLatin1Char('#') + QString::number(width);
    for (int i = 1; i < lines.size(); ++i)
        if (lines[i] == own || lines[i] == QLatin1String("#*")) return i + 1;
    return 0;
}

Directive DirectiveOf(const QString& line) {
    static const struct {
        const char* keyword;
        Directive directive;
    } kKeywords[] = {{"user_input", Directive::UserInput},   {"pixelskipx", Directive::PixelSkipX},
                     {"pixelskipy", Directive::PixelSkipY},  {"pixelstrtx", Directive::PixelStartX},
                     {"pixelstrty", Directive::PixelStartY}, {"pixelstopx", Directive::PixelStopX},
                     {"pixelstopy", Directive::PixelStopY},  {"run_filter", Directive::RunFilter}};
    // `first` below requires at least this many characters.
    if (line.size() < kKeywordLength) return Directive::None;
    const QStringView head = QStringView(line).first(kKeywordLength);
    for (const auto& entry : kKeywords)
        if (head.compare(QLatin1String(entry.keyword), Qt::CaseInsensitive) == 0)
            return entry.directive;
    return Directive::None;
}

QString DirectiveArgument(const QString& line) {
    return line.mid(kKeywordLength + 1);
}

std::vector<ChannelLine> ReadChannelBlock(const QStringList& lines, int first) {
    std::vector<ChannelLine> block;
    for (int i = first; i < lines.size() && !lines[i].startsWith(QLatin1Char('#')); ++i) {
        const qsizetype equals = lines[i].indexOf(QLatin1Char('='));
        if (equals < 0) continue;
        const QString name = TrimBlanks(lines[i].left(equals));
        ChannelLine line;
        line.lineNumber = i;
        line.expression = TrimBlanks(lines[i].mid(equals + 1));
        if (name.compare(QLatin1String("red"), Qt::CaseInsensitive) == 0)
            line.channel = Channel::Red;
        else if (name.compare(QLatin1String("green"), Qt::CaseInsensitive) == 0)
            line.channel = Channel::Green;
        else if (name.compare(QLatin1String("blue"), Qt::CaseInsensitive) == 0)
            line.channel = Channel::Blue;
        // A line with another name is kept as `Channel::Other`.
        block.push_back(line);
    }
    return block;
}

ExpressionTemplate::ExpressionTemplate(const QString& expression, const QString& ui) {
    QString text = expression;
    double answer = 0;
    // When `ui` is no number, its letters stay in the text.
    if (!ui.isEmpty() && ParsePlainNumber(ui, answer))
        text.replace(QLatin1String("ui"), FormatNumber(answer), Qt::CaseInsensitive);
    // The numbers put in for one variable never hold the letters of another, so one pass over
    // the text finds the same places as replacing the variables one after the other.
    Piece piece;
    for (const QChar c : text) {
        if (const char variable = VariableAt(c)) {
            piece.variable = variable;
            mPieces.push_back(piece);
            piece = Piece();
        } else {
            piece.text += c.unicode();
        }
    }
    // The text after the last variable, possibly empty, with variable 0. "x+w" becomes ("", x),
    // ("+", w), ("", 0), which `Fill` turns into "3+16" for x = 3 and w = 16.
    mPieces.push_back(piece);
}

void ExpressionTemplate::Fill(int x, int y, int w, int h, std::u16string& out) const {
    out.clear();
    for (const Piece& piece : mPieces) {
        out += piece.text;
        switch (piece.variable) {
            case 'x':
                AppendNumber(out, x);
                break;
            case 'y':
                AppendNumber(out, y);
                break;
            case 'w':
                AppendNumber(out, w);
                break;
            case 'h':
                AppendNumber(out, h);
                break;
            default:
                break;
        }
    }
}

}  // namespace pictavo
