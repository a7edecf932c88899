#pragma once

#include <functional>

#include <QObject>

#include "brushes/brush_browsers.h"

class QTabBar;
class QWidget;

namespace pictavo {

class CustomBrushesView;
class Editor;

// The brushes panel's tab strip tabBrushes and its two brush browsers cbPens and cbBox on the
// same spot. Building it sets the browsers up: each lists its kind from the Brushes folder.
class BrushPanelView : public QObject {
    Q_OBJECT
public:
    BrushPanelView(Editor& editor, QTabBar* tabs, QWidget* picBrushes,
                   std::function<void()> changed);
    void SyncFromModel();

private:
    Editor& mEditor;
    BrushBrowsers mBrowsers;
    CustomBrushesView* mPens;
    CustomBrushesView* mBox;
};

}  // namespace pictavo
