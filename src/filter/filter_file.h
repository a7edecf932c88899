#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace pictavo {

// A filter file is text split at CR LF only; line 0 is exactly "filter". Later lines "#16",
// "#32", "#48" or "#*" open sections; a section starts with directive lines (a ten-character
// keyword, one separator character, the argument) and goes on with channel lines
// ("red = expression") up to the next line that begins with "#".

QStringList SplitFilterLines(const QByteArray& bytes);
bool IsFilterText(const QStringList& lines);

// The line after the first "#<width>" or "#*" header, whichever comes first; 0 without one.
int SectionStart(const QStringList& lines, int width);

enum class Directive {
    None,
    UserInput,
    PixelSkipX,
    PixelSkipY,
    PixelStartX,
    PixelStartY,
    PixelStopX,
    PixelStopY,
    RunFilter,
};

// The keyword a line starts with, compared without regard to case; None when it has none.
Directive DirectiveOf(const QString& line);
// The text from the twelfth character on.
QString DirectiveArgument(const QString& line);

enum class Channel { Red, Green, Blue, Other };

// A channel line: "name = expression" (split at the first "="). `expression` stays raw until
// a run substitutes its variables.
struct ChannelLine {
    int lineNumber = 0;  // 0-based, in the file
    Channel channel = Channel::Other;
    QString expression;
};

// The channel lines from `first` up to the next line beginning with "#"; lines without "="
// (remarks, blank lines) are left out.
std::vector<ChannelLine> ReadChannelBlock(const QStringList& lines, int first);

// A channel expression with its variables found once, so that each pixel only fills in
// numbers. The variables are replaced wherever their letters stand, without regard to case,
// in the order "ui", "x", "y", "w", "h"; "ui" only when `ui` is a number.
class ExpressionTemplate {
public:
    ExpressionTemplate(const QString& expression, const QString& ui);

    // The expression for pixel (x, y) of a w x h layer, written into `out`.
    void Fill(int x, int y, int w, int h, std::u16string& out) const;

private:
    struct Piece {
        std::u16string text;
        char variable = 0;  // 'x', 'y', 'w', 'h' after the text, or 0
    };
    std::vector<Piece> mPieces;
};

}  // namespace pictavo
