#pragma once

#include <memory>
#include <vector>

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include "editor/layout.h"
#include "picture/surface.h"

namespace pictavo {

class Host;

// A brush folder's files as the browsers list them: every file, in case-insensitive name order
// and then SortByFirstLetter, each read once (a file too large to read whole keeps its kind).
struct BrushFolderFile {
    QString name;
    bool tooLarge = false;
    int kind = -1;  // BrushKindOf; -1 for a file that could not be read
    QByteArray bytes;
};
std::vector<BrushFolderFile> ReadBrushFolder(const QString& path);

// One preview cell of a browser, picPre(k + 1) for brush k: 21 x 21 pixels at `pos` inside
// picBack, showing the 25 squares of `preview`.
struct BrushCell {
    QString preview;
    QPoint pos;
    QString toolTip;
};

// The brush browser control (cbPens, cbBox): lists the brushes of one kind in a folder as a
// scrolling grid of preview cells. Setting Path builds the list once:
// 1. the folder's files (folders skipped; nothing when it is missing) in case-insensitive name
//    order, then SortByFirstLetter;
// 2. the files whose kind word matches BrushType, numbered 0, 1, 2... in that order;
// 3. each one's brush text kept for GetBrushData, and a cell added at the layout cursor with
//    its preview, or the default picture (after a message when the preview has the wrong
//    length).
// The widget shows the cells and raises BrushClick with the index of the cell clicked.
class CustomBrushes {
public:
    static constexpr int kPitch = 24;
    static constexpr int kFirstColumn = 4;
    static constexpr Colour kCellColour = Rgb(255, 192, 128);
    static constexpr Colour kBackColour = Rgb(255, 224, 192);  // picBack

    // `size`: the control's size when Path is set; the rows are laid out for its width.
    CustomBrushes(Host& host, QSize size);

    // 0 lists custom pens ("draw"), 1 custom boxes ("box"); set it before Path.
    int BrushType() const { return mBrushType; }
    void SetBrushType(int type) { mBrushType = type; }
    const QString& Path() const { return mPath; }
    void SetPath(const QString& path);
    // SetPath with the folder already read, so that both browsers share one read.
    void SetPath(const QString& path, const std::vector<BrushFolderFile>& files);

    int BrushCount() const { return int(mBrushTexts.size()); }
    // The brush text of brush `index` in display order; empty for an index without a brush.
    QString GetBrushData(int index) const;
    // Cell k shows brush k.
    const std::vector<BrushCell>& Cells() const { return mCells; }
    // The picture of cell k, drawn when first asked for: a folder of many brushes costs only
    // the pictures of the cells that are shown.
    const Surface& CellPicture(int k) const;

    // Geometry, in the control's pixels: picBack, moved up by the scroll value, and the
    // vertical scroll bar vs at the right edge.
    QSize Size() const { return mSize; }
    void Resize(QSize size);
    const QRect& PicBack() const { return mPicBack; }
    const ScrollBar& Vs() const { return mVs; }
    void Scroll(int value);

private:
    void LoadBrushFile(const QString& fileName, const QByteArray& bytes);
    void AddPreviewCell(QStringView preview, const QString& toolTip);
    void SetPicBackHeight(int height);

    Host& mHost;
    int mBrushType = 0;
    QString mPath;
    std::vector<QString> mBrushTexts;
    std::vector<BrushCell> mCells;
    mutable std::vector<std::unique_ptr<Surface>> mPictures;  // by cell; stable for the views
    QPoint mCursor{kFirstColumn, 0};
    QSize mSize;
    QRect mPicBack;
    ScrollBar mVs;
};

// Orders brush file names by the code of their first character, lower-cased, and keeps the
// order of names with the same first character. A first character outside ASCII (a first
// byte of 0x80 or more in this platform's UTF-8) counts as negative and comes first.
void SortByFirstLetter(QStringList& names);

}  // namespace pictavo
