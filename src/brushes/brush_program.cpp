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

constexpr Colour kWhitest = 0x00FFFFFF;
// Lines whose ends lie within this distance are drawn exactly; farther ends are first moved
// along the line to this distance.
constexpr double kFarthestLineEnd = 0x1p60;

// A fractional coordinate becomes the nearest pixel, halves to even, as on every surface.
double Pixel(float coordinate) {
    return std::nearbyint(double(coordinate));
}

// A coordinate held to the surface and the pixel just beside it on either side: a box or a
// fill drawn there shows what the unheld one shows.
double Held(double v, int size) {
    return std::clamp(v, -1.0, double(size));
}

// Cuts the segment to the square of kFarthestLineEnd around the origin (Liang-Barsky); false
// when nothing of it is inside.
bool CutToFarthest(double& x1, double& y1, double& x2, double& y2) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1 + kFarthestLineEnd, kFarthestLineEnd - x1, y1 + kFarthestLineEnd,
                        kFarthestLineEnd - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    if (t0 > t1) return false;
    const double sx = x1, sy = y1;
    x1 = std::nearbyint(sx + t0 * dx);
    y1 = std::nearbyint(sy + t0 * dy);
    x2 = std::nearbyint(sx + t1 * dx);
    y2 = std::nearbyint(sy + t1 * dy);
    return true;
}

// The line from (x1, y1) to (x2, y2) with both ends, whole numbers however far.
void DrawWholeLine(Surface& target, double x1, double y1, double x2, double y2, Colour c) {
    const bool near =
        std::max({std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2)}) <= kFarthestLineEnd;
    if (!near && !CutToFarthest(x1, y1, x2, y2)) return;
    target.DrawLine(int64_t(x1), int64_t(y1), int64_t(x2), int64_t(y2), c);
}

// A pixel whose coordinates may lie anywhere.
void DrawDot(Surface& target, double x, double y, Colour c) {
    if (x >= 0 && x < target.Width() && y >= 0 && y < target.Height())
        target.SetPixel(int(x), int(y), c);
}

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
        std::array<double, 4> v{};
        const int n = CoordinateCount(mCommand);
        for (int i = 0; i < n; ++i) {
            const std::optional<float> c = Coordinate(i);
            if (!c) return false;
            v[size_t(i)] = Pixel(*c);
        }
        const std::optional<Colour> colour = ColourArgument(n);
        if (!colour) return false;
        const int w = target.Width(), h = target.Height();
        switch (mCommand) {
            case Command::Line:
                DrawWholeLine(target, v[0], v[1], v[2], v[3], *colour);
                break;
            case Command::Dot:
                DrawDot(target, v[0], v[1], *colour);
                break;
            case Command::Box:
                target.DrawBox(int(Held(v[0], w)), int(Held(v[1], h)), int(Held(v[2], w)),
                               int(Held(v[3], h)), *colour);
                break;
            case Command::FilledBox:
                target.FillBox(int(Held(v[0], w)), int(Held(v[1], h)), int(Held(v[2], w)),
                               int(Held(v[3], h)), *colour);
                break;
            case Command::Circle: {
                // The circle of the rounded radius inside the square of side 2r + 1 around the
                // rounded centre: its size does not depend on where the centre falls.
                const double r = std::fabs(v[2]);
                target.DrawEllipseInBox(v[0] - r, v[1] - r, v[0] + r, v[1] + r, *colour);
                break;
            }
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
        if (colour) DrawDot(target, Pixel(*x), Pixel(*y), *colour);
    }

private:
    QString Argument(int i) const { return i < mArguments.size() ? mArguments[i] : QString(); }

    std::optional<double> Evaluate(const QString& text) const {
        const EvalResult result = EvalExpression(text, mContext);
        if (!result.Ok()) return std::nullopt;
        return result.value;
    }

    // Coordinates are single-precision numbers; one beyond that range has no value.
    std::optional<float> Coordinate(int i) const {
        const std::optional<double> value = Evaluate(Argument(i));
        if (!value) return std::nullopt;
        const float f = float(*value);
        if (!std::isfinite(f)) return std::nullopt;
        return f;
    }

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
