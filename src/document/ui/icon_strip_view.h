#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QObject>

class QLabel;
class QScrollBar;
class QWidget;

namespace pictavo {

class Editor;
class SurfaceView;

// The strip of open documents: picIconsBack on the client area, the moving picIconsMove in it
// with one entry per document (its picture picIcon(i) and caption txtIcon(i)), and the scroll
// bar vsIcons. A click on an entry selects that document, then calls onSelected.
class IconStripView : public QObject {
    Q_OBJECT
public:
    IconStripView(Editor& editor, QWidget* client);

    // What ViewPart::Documents reports: entries for the documents added since.
    void Grow();
    // What ViewPart::Document reports: one entry's place, caption and visibility.
    void SyncEntry(int index);
    // picIconsBack's place (kAreaWindow), and picIconsMove's with the scroll bar (kAreaIcons).
    void SyncGeometry(int areas);
    // Every entry, for the whole mirror at start-up.
    void SyncFromModel();

    std::function<void()> onSelected;

private:
    Editor& mEditor;
    QWidget* mIconsBack;
    QWidget* mIconsMove;
    QScrollBar* mIconsScroll;
    std::vector<std::pair<SurfaceView*, QLabel*>> mEntries;
};

}  // namespace pictavo
