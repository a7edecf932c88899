#include "brushes/brush_program.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "document/canvas_view.h"
#include "editor/editor.h"
#include "filter/expression.h"
#include "tools/canvas_cells.h"
#include "tools/rubber_bands.h"
#include "tools/tool_set.h"

namespace pictavo {

namespace {

enum class Command { None, Line, Dot, Box, FilledBox, Circle };

// Past 2^24 a single-precision coordinate no longer holds every whole number.
constexpr float kFarthestCoordinate = 16777216.0f;
constexpr Colour kWhitest = 0x00FFFFFF;

Command CommandOf(const QString& word) {
    if (word == QLatin1String("line")) return Command::Line;
    if (word == QLatin1String("dot")) return Command::Dot;
    if (word == QLatin1String("box")) return Command::Box;
    if (word == QLatin1String("filledbox")) return Command::FilledBox;
    if (word == QLatin1String("circle")) return Command::Circle;
    return Command::None;
}

// The coordinates a command reads before its colour.
int CoordinateCount(Command command) {
    switch (command) {
        case Command::Dot:
            return 2;
        case Command::Circle:
            return 3;
        default:
            return 4;
    }
}

// The drag's corners in icon pixels.
struct Drag {
    int x1, y1, x2, y2;
};

QString WithDragNumbers(QString line, const Drag& d) {
    line.replace(QLatin1String("h"), QString::number(d.y2 - d.y1));
    line.replace(QLatin1String("w"), QString::number(d.x2 - d.x1));
    line.replace(QLatin1String("x1"), QString::number(d.x1));
    line.replace(QLatin1String("x2"), QString::number(d.x2));
    line.replace(QLatin1String("y1"), QString::number(d.y1));
    line.replace(QLatin1String("y2"), QString::number(d.y2));
    return line;
}

QString TrimmedBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

// One command line: the command and its argument texts, evaluated again for every surface.
class CommandLine {
public:
    CommandLine(Command command, QStringList arguments, Colour buttonColour,
                const EvalContext& context)
        : mCommand(command),
          mArguments(std::move(arguments)),
          mButtonColour(buttonColour),
          mContext(context) {}

    // Evaluates the arguments and draws; false when one has no value, and nothing is drawn.
    bool DrawOn(Surface& target) const {
        std::array<float, 4> v{};
        const int n = CoordinateCount(mCommand);
        for (int i = 0; i < n; ++i) {
            const std::optional<float> c = Coordinate(i);
            if (!c) return false;
            v[size_t(i)] = *c;
        }
        const std::optional<Colour> colour = ColourArgument(n);
        if (!colour) return false;
        switch (mCommand) {
            case Command::Line:
                target.DrawLine(Pixel(v[0]), Pixel(v[1]), Pixel(v[2]), Pixel(v[3]), *colour);
                break;
            case Command::Dot:
                target.SetPixel(Pixel(v[0]), Pixel(v[1]), *colour);
                break;
            case Command::Box:
                target.DrawBox(Pixel(v[0]), Pixel(v[1]), Pixel(v[2]), Pixel(v[3]), *colour);
                break;
            case Command::FilledBox:
                target.FillBox(Pixel(v[0]), Pixel(v[1]), Pixel(v[2]), Pixel(v[3]), *colour);
                break;
            case Command::Circle:
                target.DrawEllipse(v[0], v[1], v[2], *colour, 1.0);
                break;
            case Command::None:
                break;
        }
        return true;
    }

    // The line operation leaves out its end point; this sets it, from x2, y2 evaluated anew.
    void DrawEndPixel(Surface& target) const {
        const std::optional<float> x = Coordinate(2);
        const std::optional<float> y = x ? Coordinate(3) : std::nullopt;
        const std::optional<Colour> colour = y ? ColourArgument(4) : std::nullopt;
        if (colour) target.SetPixel(Pixel(*x), Pixel(*y), *colour);
    }

private:
    QString Argument(int i) const { return i < mArguments.size() ? mArguments[i] : QString(); }

    std::optional<double> Evaluate(const QString& text) const {
        const EvalResult result = EvalExpression(text, mContext);
        if (!result.Ok()) return std::nullopt;
        return result.value;
    }

    // Coordinates reach the surfaces as single-precision numbers.
    std::optional<float> Coordinate(int i) const {
        const std::optional<double> value = Evaluate(Argument(i));
        if (!value) return std::nullopt;
        const float f = float(*value);
        if (!(std::fabs(f) <= kFarthestCoordinate)) return std::nullopt;
        return f;
    }

    static int Pixel(float coordinate) { return RoundHalfEven(coordinate); }

    std::optional<Colour> ColourArgument(int i) const {
        QString text = Argument(i);
        if (text.isEmpty()) return mButtonColour;
        const std::optional<double> value =
            Evaluate(text.replace(QLatin1Char('|'), QLatin1Char('>')));
        if (!value) return std::nullopt;
        return Colour(std::clamp(std::nearbyint(*value), 0.0, double(kWhitest)));
    }

    Command mCommand;
    QStringList mArguments;
    Colour mButtonColour;
    const EvalContext& mContext;
};

void RunLine(Editor& editor, const QString& text, Colour buttonColour, const EvalContext& context) {
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0) return;
    const Command command = CommandOf(TrimmedBlanks(text.left(blank)).toLower());
    if (command == Command::None) return;
    const CommandLine line(command, text.mid(blank + 1).split(QLatin1Char(',')), buttonColour,
                           context);
    Surface& icon = editor.CurrentIcon().picIcon;
    Surface& layer = editor.CurrentLayer();
    const bool onIcon = line.DrawOn(icon);
    const bool onLayer = line.DrawOn(layer);
    if (command != Command::Line) return;
    if (onIcon) line.DrawEndPixel(icon);
    if (onLayer) line.DrawEndPixel(layer);
}

}  // namespace

void RunBrushProgram(Editor& editor, int button) {
    const bool pen = editor.mBrushType == kBrushPen;
    if ((!pen && editor.mBrushType != kBrushBox) || (button != 1 && button != 2)) return;
    const int z = editor.mZoom;
    const Drag drag{FloorDiv(editor.mX1, z), FloorDiv(editor.mY1, z), FloorDiv(editor.mX2, z),
                    FloorDiv(editor.mY2, z)};
    Surface& icon = editor.CurrentIcon().picIcon;
    const EvalContext context = PixelsOf(icon);
    for (const QString& line : editor.mBrushData.split(QStringLiteral("\r\n"))) {
        // The filters' bound on a line holds here too: it keeps every drag step cheap.
        if (line.size() > kMaxProgramLineLength) continue;
        RunLine(editor, WithDragNumbers(line, drag), editor.mColor[size_t(button)], context);
    }
    if (!pen) return;
    icon.Refresh();
    icon.Commit();
    RepaintCanvas(editor);
}

namespace {
void RunAt(Editor& editor, int button, int x, int y) {
    editor.mX2 = CellOrigin(x, editor.mZoom);
    editor.mY2 = CellOrigin(y, editor.mZoom);
    RunBrushProgram(editor, button);
}

void CustomBrushPress(Editor& editor, int button, int x, int y) {
    if (editor.mBrushType == kBrushPen) RunAt(editor, button, x, y);
}

void CustomBrushMove(Editor& editor, int buttons, int x, int y) {
    if (editor.mBrushType == kBrushPen) RunAt(editor, buttons, x, y);
}

bool CustomBrushBand(Editor& editor, int x, int y) {
    if (editor.mBrushType != kBrushBox) return false;
    DrawBoxBand(editor, x, y, kBandOutline, false);
    return true;
}

bool CustomBrushRelease(Editor& editor, int button, int x, int y) {
    if (editor.mButtonSlot != 0 && editor.mBrushType == kBrushBox) RunAt(editor, button, x, y);
    return true;
}
}  // namespace

void RegisterCustomBrush(ToolTable& table) {
    table.Register(kToolCustomBrush, {.press = CustomBrushPress,
                                      .move = CustomBrushMove,
                                      .band = CustomBrushBand,
                                      .release = CustomBrushRelease});
}

}  // namespace pictavo
