#pragma once

#include <QObject>

class QTabBar;
class QWidget;

namespace pictavo {

class Editor;

// The tab strip tabBrushes switching the areas of the two brush browsers cbPens and cbBox,
// which lie on the same spot.
class BrushTabs : public QObject {
    Q_OBJECT
public:
    BrushTabs(Editor& editor, QTabBar* tabs, QWidget* picBrushes);
    // The browsers' places, and which of them shows.
    void SyncGeometry();
    void SyncShown();

private:
    Editor& mEditor;
    QWidget* mPens;
    QWidget* mBox;
};

}  // namespace pictavo
