#include "tools/ui/tool_pictures.h"

#include <cmath>

#include <QPainter>

#include "tools/tool_set.h"
#include "widgets/pixel_art.h"

namespace pictavo {

namespace {
QImage PenArt() {
    return PixelArtImage({
        "................",
        "............kk..",
        "...........kppk.",
        "..........kppppk",
        ".........kykppk.",
        "........kyyykk..",
        ".......kyyyyk...",
        "......kyyyyk....",
        ".....kyyyyk.....",
        "....kyyyyk......",
        "...knyyyk.......",
        "...knnyk........",
        "..knnnk.........",
        "..kkkk..........",
        ".kk.............",
        "................",
    });
}

QImage ArtFor(int position) {
    switch (position) {
        case 1:  // select: a dotted frame
            return PixelArtImage({
                "................",
                "................",
                ".k.k.k.k.k.k.k..",
                "..............k.",
                ".k..............",
                "..............k.",
                ".k..............",
                "..............k.",
                ".k..............",
                "..............k.",
                ".k..............",
                "..............k.",
                ".k..............",
                "..k.k.k.k.k.k.k.",
                "................",
                "................",
            });
        case 2:  // text: a letter A
            return PixelArtImage({
                "................",
                "......kkkk......",
                "......kkkk......",
                ".....kk..kk.....",
                ".....kk..kk.....",
                "....kk....kk....",
                "....kk....kk....",
                "...kkkkkkkkkk...",
                "...kkkkkkkkkk...",
                "..kk........kk..",
                "..kk........kk..",
                ".kk..........kk.",
                ".kk..........kk.",
                "kkkk........kkkk",
                "................",
                "................",
            });
        case 3:
            return PenArt();
        case 4:  // line
            return PixelArtImage({
                "................",
                "..............k.",
                ".............kk.",
                "............kk..",
                "...........kk...",
                "..........kk....",
                ".........kk.....",
                "........kk......",
                ".......kk.......",
                "......kk........",
                ".....kk.........",
                "....kk..........",
                "...kk...........",
                "..kk............",
                ".kk.............",
                "................",
            });
        case 5:  // colour picker: a pipette with a drop
            return PixelArtImage({
                "................",
                "...........kkk..",
                "..........kkkkk.",
                "..........kkkkk.",
                "........kkkkkk..",
                ".........kkkk...",
                "........kwwk.k..",
                ".......kwwk.....",
                "......kwwk......",
                ".....kwwk.......",
                "....kwwk........",
                "...kbbk.........",
                "..kbbk..........",
                "..kbk...........",
                "...k............",
                "................",
            });
        case 6:  // fill: a tipped bucket pouring
            return PixelArtImage({
                "................",
                "......kk........",
                ".....k..k.......",
                ".....k.kkk......",
                "....kkkllkk.....",
                "...kllllllllk...",
                "..kwllllllllk...",
                ".kwwwllllllk.d..",
                "..kwwwlllllk.dd.",
                "...kwwwlllk..dd.",
                "....kwwwlk...dd.",
                ".....kwwk.....d.",
                "......kk........",
                "................",
                "................",
                "................",
            });
        case 7:  // box
            return PixelArtImage({
                "................",
                "................",
                "..kkkkkkkkkkkk..",
                "..k..........k..",
                "..k..........k..",
                "..k..........k..",
                "..k..........k..",
                "..k..........k..",
                "..k..........k..",
                "..k..........k..",
                "..k..........k..",
                "..k..........k..",
                "..k..........k..",
                "..kkkkkkkkkkkk..",
                "................",
                "................",
            });
        default:  // circle
            return PixelArtImage({
                "................",
                "................",
                ".....kkkkkk.....",
                "...kk......kk...",
                "..k..........k..",
                "..k..........k..",
                ".k............k.",
                ".k............k.",
                ".k............k.",
                ".k............k.",
                "..k..........k..",
                "..k..........k..",
                "...kk......kk...",
                ".....kkkkkk.....",
                "................",
                "................",
            });
    }
}

// Three red dots: the cell loads a brush file.
void MarkLoadCell(QPainter& p, QPoint cell) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 0, 0));
    for (int i = 0; i < 3; ++i) p.drawRect(cell.x() + 10 + 3 * i, cell.y() + 16, 1, 1);
}

QColor Grey(double t) {
    const int v = int(255 * t);
    return QColor(v, v, v);
}

// A 12x12 box inside the cell filled with a gradient over (x, y) in 0..1.
template <typename Shade>
void GradientBox(QPainter& p, QPoint cell, Shade shade) {
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            p.setPen(Grey(shade(x / 11.0, y / 11.0)));
            p.drawPoint(cell.x() + 4 + x, cell.y() + 4 + y);
        }
}

void DrawBoxCell(QPainter& p, QPoint cell, int type) {
    const QRect box(cell.x() + 4, cell.y() + 4, 11, 11);
    p.setPen(Qt::black);
    switch (type) {
        case kToolBox:
            p.setBrush(Qt::NoBrush);
            p.drawRect(box);
            break;
        case kToolFilledBox:
            p.setBrush(Qt::black);
            p.drawRect(box);
            break;
        case kToolBorderedBox:
            p.setBrush(QColor(80, 160, 255));
            p.drawRect(box);
            break;
        case kToolCustomBrush:
            p.setBrush(Qt::NoBrush);
            p.drawRect(box.adjusted(0, -2, 0, -2));
            MarkLoadCell(p, cell);
            break;
        case kToolGradientBoxEW:
            GradientBox(p, cell, [](double x, double) { return x; });
            break;
        case kToolGradientBoxNS:
            GradientBox(p, cell, [](double, double y) { return y; });
            break;
        case kToolGradientBoxNESW:
            GradientBox(p, cell, [](double x, double y) { return (1 - x + y) / 2; });
            break;
        case kToolGradientBoxNWSE:
            GradientBox(p, cell, [](double x, double y) { return (x + y) / 2; });
            break;
    }
}

void DrawCircleCell(QPainter& p, QPoint cell, int type) {
    const QRect box(cell.x() + 3, cell.y() + 3, 13, 13);
    if (type == kToolGradientCircle)
        for (int y = 0; y <= 13; ++y)
            for (int x = 0; x <= 13; ++x) {
                const double d = std::hypot(x - 6.5, y - 6.5) / 6.5;
                if (d > 1) continue;
                p.setPen(Grey(d));
                p.drawPoint(box.x() + x, box.y() + y);
            }
    p.setPen(Qt::black);
    p.setBrush(type == kToolFilledCircle     ? QBrush(Qt::black)
               : type == kToolBorderedCircle ? QBrush(QColor(80, 160, 255))
                                             : QBrush(Qt::NoBrush));
    p.drawEllipse(box);
}

void DrawLineCell(QPainter& p, QPoint cell, int type) {
    const int width = type == kToolLine ? 1 : type == kToolThickLine ? 2 : 3;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int i = 0; i < 13; ++i) p.drawRect(cell.x() + 3 + i, cell.y() + 15 - i, width, width);
}

void DrawPenCell(QPainter& p, QPoint cell, const StripCell& c) {
    p.drawImage(cell + QPoint(2, c.loadsBrush ? 0 : 2), PenArt());
    if (c.loadsBrush) MarkLoadCell(p, cell);
}
}  // namespace

QPixmap ToolButtonPicture(int position) {
    return QPixmap::fromImage(ArtFor(position));
}

QImage StripPicture(int strip) {
    const int columns = StripColumns(strip);
    const int rows = StripRows(strip);
    QImage image(columns * kStripCell, rows * kStripCell, QImage::Format_RGB32);
    image.fill(QColor(212, 208, 200));
    QPainter p(&image);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const StripCell* c = StripCellAt(strip, column, row);
            const QPoint cell(column * kStripCell, row * kStripCell);
            if (strip == 1) DrawPenCell(p, cell, *c);
            if (strip == 3) DrawBoxCell(p, cell, c->type);
            if (strip == 5) DrawCircleCell(p, cell, c->type);
            if (strip == 10) DrawLineCell(p, cell, c->type);
        }
    return image;
}

}  // namespace pictavo
