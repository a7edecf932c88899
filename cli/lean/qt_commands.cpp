// The commands of the Qt parts (qt_part.h), as --help and the usage errors show them; their
// code is in ../qt_core/ and ../qt/.

#include "lean/command.h"
#include "lean/qt_part.h"

namespace pictavo::cli {

// At least OUT and one IN. Run in main.cpp checks an upper limit only when it is 0 or more, so -1
// allows any number of inputs.
const Command kIcoPack{
    .name = "ico-pack",
    .arguments = "OUT.ico IN... [--sizes N,N...] [--png] [--depth 24|32]",
    .summary =
        "Writes the pictures (PNG, BMP, GIF, JPEG, an icon's first image) as one icon file. "
        "Without --sizes each picture is one entry, square, 1 to 256 pixels a side. With "
        "--sizes each listed size is an entry: an input of exactly that size as it is, else "
        "the largest input scaled (area average; enlarged pixel by pixel). 256-pixel entries, "
        "or all with --png, are PNG; pictures with soft alpha, or all with --depth 32, 32-bit; "
        "the others 24-bit with a mask (--depth 24: alpha below 128 becomes the mask).",
    .minArguments = 2,
    .maxArguments = -1,
    .run = nullptr,
    .qtPart = kQtGuiPart,
};

// Exactly one argument, so the shell must pass an expression with spaces in quotes. It is the one
// command here that names the Qt Core part and so does not load Qt Gui.
const Command kEval{
    .name = "eval",
    .arguments = "TEXT",
    .summary =
        "Prints the value of an expression of the filter language (%.15g), or why it "
        "has none.",
    .minArguments = 1,
    .maxArguments = 1,
    .run = nullptr,
    .qtPart = kQtCorePart,
};

// The minimum covers the three paths; each --ui adds two arguments without limit. The count alone
// lets "F IN --ui" through, which ParseFilterArguments then refuses.
const Command kFilter{
    .name = "filter",
    .arguments = "FILTER.ccf IN OUT [--ui ANSWER]...",
    .summary =
        "Runs a filter over IN's picture as the Filters menu would and writes OUT (.ico "
        "or .bmp); each --ui answers the next prompt.",
    .minArguments = 3,
    .maxArguments = -1,
    .run = nullptr,
    .qtPart = kQtGuiPart,
};

// Seven is three paths plus --from and --to with a value each (3 + 2 + 2); --button and its value
// make nine.
const Command kBrush{
    .name = "brush",
    .arguments = "FILE IN OUT --from X,Y --to X,Y [--button left|right]",
    .summary =
        "Runs a custom brush (its kind word says pen or box) over a drag on IN's picture at "
        "zoom 1, left button black, right white; writes OUT (.bmp, else an icon file).",
    .minArguments = 7,
    .maxArguments = 9,
    .run = nullptr,
    .qtPart = kQtGuiPart,
};

}  // namespace pictavo::cli
