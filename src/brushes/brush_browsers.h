#pragma once

#include "brushes/custom_brushes.h"
#include "tools/tool_set.h"

namespace pictavo {

class Editor;

// The two browsers of the brushes panel, on the same spot of its tab strip: cbPens lists the
// custom pens, cbBox the custom boxes.
struct BrushBrowsers {
    BrushBrowsers(Host& host, QSize pensSize, QSize boxSize)
        : cbPens(host, pensSize), cbBox(host, boxSize) {}

    CustomBrushes cbPens;
    CustomBrushes cbBox;
};

// The start-up step: cbPens lists the pens and cbBox the boxes of the app folder's Brushes.
void SetUpBrushBrowsers(BrushBrowsers& browsers);

// BrushClick of cbPens or cbBox with the brush's index: its tool strip shows and tool 16 takes
// the brush text that the browser hands out.
void PickBrush(Editor& editor, const BrushBrowsers& browsers, BrushBrowser browser, int index);

}  // namespace pictavo
