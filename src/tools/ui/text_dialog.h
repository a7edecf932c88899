#pragma once

#include <QDialog>

#include "tools/text_tool.h"

class QComboBox;
class QPlainTextEdit;

namespace pictavo {

class Editor;
class SurfaceView;

// frmText ("文本工具"): the text box, the X, Y, font and size lists and the preview picTemp,
// at their places in a 366x99 client area. Every change goes to the TextForm and repaints the
// preview; "确定" prints through SetFont; "取消" and the close box discard.
class TextDialog : public QDialog {
    Q_OBJECT
public:
    TextDialog(Editor& editor, QWidget* owner);

    TextForm& form() { return mForm; }

private:
    void BuildTextFrame();
    void BuildOptionsFrame();
    QComboBox* List(const QString& name, const QStringList& entries, QWidget* parent, QRect place);
    void ApplyTextFont();
    void Changed();

    TextForm mForm;
    QPlainTextEdit* mText = nullptr;
    QComboBox* mFonts = nullptr;
    SurfaceView* mPreview = nullptr;
};

// The text button: shows frmText modally over `owner`.
void RunTextDialog(Editor& editor, QWidget* owner);

}  // namespace pictavo
