#pragma once

#include <vector>

#include <QDialog>

#include "iconfile/multi_icons.h"

class QCheckBox;
class QScrollBar;
class QWidget;

namespace pictavo {

// frmMIcons: the rows of an icon file's images, each with its picture, the check box "加载"
// and its size and colour count; all checked at first. OK accepts, Cancel or the close box
// reject.
class MultiIconsDialog : public QDialog {
    Q_OBJECT
public:
    MultiIconsDialog(const IconFileInfo& info, QWidget* parent);

    // The checked rows, in increasing order.
    std::vector<int> Checked() const;

private:
    void AddRow(int i, const ChooserRow& row, const Picture& picture);

    QWidget* mMain = nullptr;
    QScrollBar* mScroll = nullptr;
    std::vector<QCheckBox*> mChecks;
};

// Shows the dialog modally; the checked rows after OK, nothing after Cancel.
std::vector<int> RunMultiIconsDialog(const IconFileInfo& info, QWidget* parent);

}  // namespace pictavo
