#pragma once

// The multi-image chooser frmMIcons: one row per image of an icon file with its picture, the
// check box "加载" and the label "宽: / 高: / 颜色: ". The geometry is worked out here so that
// the dialog only applies it.

#include <vector>

#include <QRect>
#include <QString>

#include "iconfile/icon_reader.h"

namespace pictavo {

class Editor;

struct ChooserRow {
    QRect picIcons;  // in picMain
    QRect chkIcon;
    QRect lblIcon;
    QString caption;  // of lblIcon
};

struct ChooserLayout {
    static constexpr QSize kDialog{322, 273};
    static constexpr QRect kLoad{248, 8, 65, 25};
    static constexpr QRect kCancel{248, 48, 65, 25};
    static constexpr QRect kScroll{218, 8, 17, 256};
    static constexpr QRect kBack{8, 8, 212, 257};
    static constexpr int kMainLeft = 8;
    static constexpr int kMainTop = 8;
    static constexpr int kMainWidth = 192;
    static constexpr unsigned kBackColour = 0x00C0E0FF;
    static constexpr unsigned kLabelColour = 0x0080C0FF;
    static constexpr int kScrollSmall = 10;
    static constexpr int kScrollLarge = 32;

    std::vector<ChooserRow> rows;
    int picMainHeight = 112;
    int scrollMax = 0;
};

// Row i's picture stands under row i - 1's picture, check box and label; where the first row's
// fixed label reaches further down, under that label. Pictures larger than 48 pixels a side
// are shown shrunk to 48.
ChooserLayout LayOutChooser(const IconFileInfo& info);

// picMain's top for a scroll value.
inline int ChooserMainTop(int scrollValue) {
    return -scrollValue;
}

// Loads the images `list` (0-based, in order) of `info` as new documents; the k-th loaded
// (from 1) gets the path tag fileName + k and the caption ShortName(lower-case title + k).
// The last one is current; the recent list is not changed.
void LoadMultiIcons(Editor& editor, const IconFileInfo& info, const QString& fileName,
                    const std::vector<int>& list);

// Shows the chooser (editor.frmMIcons) for `info`, then loads what it returns; the record is
// gone once the chooser closed.
void ShowMultiIcons(Editor& editor, IconFileInfo info, const QString& fileName);

}  // namespace pictavo
