#include "tools/ui/text_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "widgets/surface_view.h"
#include "widgets/translated.h"

namespace pictavo {

namespace {
constexpr int kListHeight = 21;

template <typename W>
W* Named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

QPushButton* Button(const QString& name, QRect place, QWidget* parent) {
    auto* button = Named(new QPushButton(parent), name);
    button->setGeometry(place);
    return button;
}
}  // namespace

TextDialog::TextDialog(Editor& editor, QWidget* owner) : QDialog(owner), mForm(editor) {
    setObjectName(QStringLiteral("frmText"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(366, 99);
    BuildTextFrame();
    BuildOptionsFrame();

    QPushButton* ok = Button(QStringLiteral("cmdOk"), {312, 8, 49, 25}, this);
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] {
        mForm.Ok();
        accept();
    });
    QPushButton* cancel = Button(QStringLiteral("cmdCan"), {312, 32, 49, 25}, this);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    mPreview = new SurfaceView(
        QStringLiteral("picTemp"), [this] { return &mForm.picTemp; }, this);
    mPreview->setGeometry(320, 64, TextForm::kPreviewSize, TextForm::kPreviewSize);
    ApplyTextFont();
    ShowTranslated(this, [this, ok, cancel] {
        setWindowTitle(QCoreApplication::translate("TextDialog", "文本工具"));
        ok->setText(QCoreApplication::translate("TextDialog", "确定"));
        cancel->setText(QCoreApplication::translate("TextDialog", "取消"));
    });
}

void TextDialog::BuildTextFrame() {
    auto* frame = Named(new QGroupBox(this), QStringLiteral("Frame1"));
    frame->setGeometry(0, 0, 153, 97);
    mText = Named(new QPlainTextEdit(frame), QStringLiteral("txtText"));
    mText->setGeometry(8, 16, 137, 73);
    ShowTranslated(frame, [frame, text = mText] {
        frame->setTitle(QCoreApplication::translate("TextDialog", "Text"));
        text->setAccessibleName(frame->title());
    });
    connect(mText, &QPlainTextEdit::textChanged, this, [this] {
        // The model's lines end in CR LF, as a multi-line text box gives them.
        mForm.ChangeText(mText->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
        Changed();
    });
}

void TextDialog::BuildOptionsFrame() {
    auto* frame = Named(new QGroupBox(this), QStringLiteral("Frame2"));
    frame->setGeometry(160, 0, 145, 97);
    ShowTranslated(frame,
                   [frame] { frame->setTitle(QCoreApplication::translate("TextDialog", "选项")); });
    const struct {
        const char* caption;
        QPoint place;
    } labels[] = {{"X : ", {8, 20}},
                  {"Y : ", {80, 20}},
                  {QT_TRANSLATE_NOOP("TextDialog", "字体 : "), {8, 44}},
                  {QT_TRANSLATE_NOOP("TextDialog", "字号 : "), {8, 68}}};
    QComboBox* x = List(QStringLiteral("cmbX"), mForm.positions, frame, {24, 16, 41, kListHeight});
    QComboBox* y = List(QStringLiteral("cmbY"), mForm.positions, frame, {96, 16, 41, kListHeight});
    mFonts = List(QStringLiteral("cmbFonts"), mForm.fonts, frame, {40, 40, 97, kListHeight});
    QComboBox* size =
        List(QStringLiteral("cmbSize"), mForm.sizes, frame, {56, 64, 41, kListHeight});
    QComboBox* lists[] = {x, y, mFonts, size};
    for (int i = 0; i < 4; ++i) {
        auto* label = Named(new QLabel(frame), QStringLiteral("lbl(%1)").arg(i));
        label->move(labels[i].place);
        ShowTranslated(label, [label, caption = labels[i].caption] {
            label->setText(QCoreApplication::translate("TextDialog", caption));
            label->adjustSize();
        });
        // The label names its list for assistive technology, and lies under it.
        label->setBuddy(lists[i]);
        label->stackUnder(lists[i]);
    }
    connect(x, &QComboBox::textActivated, this, [this](const QString& entry) {
        mForm.ChooseX(entry);
        Changed();
    });
    connect(y, &QComboBox::textActivated, this, [this](const QString& entry) {
        mForm.ChooseY(entry);
        Changed();
    });
    connect(mFonts, &QComboBox::textActivated, this, [this](const QString& entry) {
        if (!mForm.ChooseFont(entry)) return;
        ApplyTextFont();
        Changed();
    });
    connect(size, &QComboBox::textActivated, this, [this](const QString& entry) {
        mForm.ChooseSize(entry);
        ApplyTextFont();
        Changed();
    });
}

QComboBox* TextDialog::List(const QString& name, const QStringList& entries, QWidget* parent,
                            QRect place) {
    auto* list = Named(new QComboBox(parent), name);
    list->addItems(entries);
    list->setCurrentIndex(0);
    list->setGeometry(place);
    return list;
}

// The text box shows its text in the chosen font and size.
void TextDialog::ApplyTextFont() {
    QFont font = mText->font();
    if (!mForm.fontName.isEmpty()) font.setFamily(mForm.fontName);
    font.setPointSize(mForm.size);
    mText->setFont(font);
}

void TextDialog::Changed() {
    mPreview->Rewatch();
}

void RunTextDialog(Editor& editor, QWidget* owner) {
    TextDialog dialog(editor, owner);
    dialog.exec();
}

}  // namespace pictavo
