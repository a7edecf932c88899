/*
 * Builds the layer tool bar from a table of commands, tool tips and small pictures drawn as rows
 * of text. For each table row it adds an action that calls the given function with the row's
 * command, and registers the text to be set in the language shown.
 */
#include "document/ui/layer_tool_bar.h"

#include <algorithm>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QToolBar>

#include "widgets/pixel_art.h"
#include "widgets/translated.h"

namespace pictavo {

namespace {
using Rows = std::vector<const char*>;

// Reverses a copy, so the shared drawing stays as it is. Turned upside down, an upward arrow
// points down, which lets one drawing serve two buttons. The pixmaps are made on call and not as
// globals, because Qt needs its application object before a QPixmap.
QPixmap Art(const Rows& rows, bool upsideDown = false) {
    Rows order = rows;
    if (upsideDown) std::reverse(order.begin(), order.end());
    return QPixmap::fromImage(PixelArtImage(order));
}

// Sixteen rows of sixteen characters, one per pixel, to match the 16 x 16 icon size set below; the
// other drawings keep the same shape. This one is a cross in a frame.
const Rows kClear = {
    "................", "................", "..gggggggggggg..", "..gwwwwwwwwwwg..",
    "..gwrrwwwwrrwg..", "..gwwrrwwrrwwg..", "..gwwwrrrrwwwg..", "..gwwwwrrwwwwg..",
    "..gwwwrrrrwwwg..", "..gwwrrwwrrwwg..", "..gwrrwwwwrrwg..", "..gwwwwwwwwwwg..",
    "..gggggggggggg..", "................", "................", "................",
};
const Rows kEye = {
    "................", "................", "................", "................",
    ".....kkkkkk.....", "...kkwwwwwwkk...", "..kwwwwbbwwwwk..", ".kwwwwbkkbwwwwk.",
    ".kwwwwbkkbwwwwk.", "..kwwwwbbwwwwk..", "...kkwwwwwwkk...", ".....kkkkkk.....",
    "................", "................", "................", "................",
};
// An arrow above a layer. Reversed for MoveDown, the layer is on top and the arrow beneath it
// points down.
const Rows kMoveUp = {
    "................", ".......dd.......", "......dddd......", ".....dddddd.....",
    "....dddddddd....", "...dddddddddd...", "......dddd......", "......dddd......",
    "......dddd......", "......dddd......", "......dddd......", "................",
    "..gggggggggggg..", "..gwwwwwwwwwwg..", "..gwwwwwwwwwwg..", "..gggggggggggg..",
};
// A lower layer with an arrow up to a stack that already contains it; reversed for MergeDown.
const Rows kMergeUp = {
    "................", "..gggggggggggg..", "..gwwwwwwwwwwg..", "..gggggggggggg..",
    "..gyyyyyyyyyyg..", "..gggggggggggg..", "................", ".......dd.......",
    "......dddd......", ".....dddddd.....", ".......dd.......", ".......dd.......",
    "................", "..gggggggggggg..", "..gyyyyyyyyyyg..", "..gggggggggggg..",
};
// Three stacked layers, an arrow down and one solid bar.
const Rows kFlatten = {
    "................", "..gggggggggggg..", "..gwwwwwwwwwwg..", "..gggggggggggg..",
    "..gyyyyyyyyyyg..", "..gggggggggggg..", "..gbbbbbbbbbbg..", "..gggggggggggg..",
    "................", "....dddddddd....", ".....dddddd.....", "......dddd......",
    ".......dd.......", "................", "..kkkkkkkkkkkk..", "..kkkkkkkkkkkk..",
};
}  // namespace

void FillLayerToolBar(QToolBar* tbLyr, std::function<void(LayerCommand)> run) {
    struct Button {
        LayerCommand command;
        const char* toolTip;
        QPixmap picture;
    };
    // The order here is the order on the bar. QT_TRANSLATE_NOOP only marks a text for the
    // translation tools and leaves it as written; the lookup happens further down.
    const Button buttons[] = {
        {LayerCommand::Clear, QT_TRANSLATE_NOOP("MainWindow", "清除层"), Art(kClear)},
        {LayerCommand::ShowHide, QT_TRANSLATE_NOOP("MainWindow", "切换图层可见"), Art(kEye)},
        {LayerCommand::MoveUp, QT_TRANSLATE_NOOP("MainWindow", "层上移"), Art(kMoveUp)},
        {LayerCommand::MoveDown, QT_TRANSLATE_NOOP("MainWindow", "层下移"), Art(kMoveUp, true)},
        {LayerCommand::MergeUp, QT_TRANSLATE_NOOP("MainWindow", "合并层上"), Art(kMergeUp)},
        {LayerCommand::MergeDown, QT_TRANSLATE_NOOP("MainWindow", "合并层下"), Art(kMergeUp, true)},
        {LayerCommand::Flatten, QT_TRANSLATE_NOOP("MainWindow", "平整图像"), Art(kFlatten)},
    };
    // Seven buttons share the panel's 169 pixels: no handle, no padding to spare.
    tbLyr->setMovable(false);
    tbLyr->setIconSize(QSize(16, 16));
    tbLyr->setContentsMargins(0, 0, 0, 0);
    // A button is at most 20 pixels wide plus one of padding on either side, so seven take 154 of
    // the 169, borders aside.
    tbLyr->setStyleSheet(
        QStringLiteral("QToolBar { spacing: 0px; padding: 0px; }"
                       "QToolButton { padding: 1px; margin: 0px; max-width: 20px; }"));
    for (const Button& b : buttons) {
        // The text is left empty here because the ShowTranslated callback below supplies it.
        QAction* action = tbLyr->addAction(QIcon(b.picture), QString());
        // Named by the command's number, so Clear is tbLyr(1) and Flatten tbLyr(7).
        action->setObjectName(QStringLiteral("tbLyr(%1)").arg(int(b.command)));
        // Copied, because the table is gone by the time a button is clicked. The tool tip's
        // pointer can be copied as it is, since a string literal lasts as long as the program.
        const LayerCommand command = b.command;
        QObject::connect(action, &QAction::triggered, tbLyr, [run, command] { run(command); });
        ShowTranslated(tbLyr, [action, tip = b.toolTip] {
            action->setText(QCoreApplication::translate("MainWindow", tip));
            action->setToolTip(action->text());
        });
    }
}

}  // namespace pictavo
