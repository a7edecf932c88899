#pragma once

#include "editor/tool_table.h"

namespace pictavo {

class Editor;

// Runs the custom brush mBrushData once with the drag state of tool 16 (mX1, mY1 the pressed
// cell, mX2, mY2 the current one, in canvas pixels). For each line split at CR LF:
// 1. the drag's numbers in icon pixels are written over "h", "w", "x1", "x2", "y1", "y2"
//    (case-sensitive; w = x2 - x1 and h = y2 - y1 may be negative);
// 2. a line with a blank is a command: the word before the first blank, in any case, and the
//    arguments after it split at ","; lines without a blank and unknown words draw nothing;
// 3. the command draws on the icon picture, then on the current layer, its arguments evaluated
//    anew for each (a line adds its end pixel to both after that). A surface for which an
//    argument has no value, or a coordinate lies beyond the single-precision range, gets
//    nothing from the command.
// A line longer than kMaxProgramLineLength (filter/expression.h) draws nothing.
// A custom pen (mBrushType 2) then shows the icon picture on the canvas; a custom box
// (mBrushType 1) leaves that to the end of its release. Other brush types run nothing.
//
// Arguments: "line x1,y1,x2,y2,c", "dot x,y,c", "box x1,y1,x2,y2,c" (outline),
// "filledbox x1,y1,x2,y2,c", "circle cx,cy,r,c" (outline). Missing coordinates are 0. An empty
// colour is the colour of `button` (1 left, 2 right); any other is evaluated with "|" read as
// ">" (so "rgb(r|g|b)" survives the split at ","), rounded and held inside 0..0xFFFFFF.
// A fractional coordinate becomes the nearest pixel, halves to even: the surfaces' rule for
// every fraction; a circle's centre and radius are rounded so. Every shape draws its part on
// the picture, however far its coordinates reach: lines exactly while their ends lie within
// 2^60, farther ones moved along the line to that distance first.
void RunBrushProgram(Editor& editor, int button);

// Registers tool 16, the custom brush, in the tool table. One entry serves both kinds, told
// apart by mBrushType; each run puts mX2, mY2 on the top-left corner of the cell under the
// pointer first:
// - a custom pen (kBrushPen) runs its program at the press and at each move;
// - a custom box (kBrushBox) draws the box tool's band at each move and runs its program at
//   the release that ends a handled press, band or not.
void RegisterCustomBrush(ToolTable& table);

}  // namespace pictavo
