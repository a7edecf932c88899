/*
 * Lists an icon file's images as rows in a modal dialog and returns the indices left checked. The
 * constructor gets the row rectangles and scroll range from LayOutChooser and builds the rows
 * through AddRow. Scrolling moves picMain inside the fixed picBack, which clips it. AddRow appends
 * to mChecks in row order, so a position in that vector is the row number Checked reports. The
 * widgets belong to their Qt parents; the members only point at them.
 */
#include "iconfile/ui/multi_icons_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "widgets/display_text.h"
#include "widgets/translated.h"

namespace pictavo {

namespace {
// A plain child widget does not fill its own background, so the fill is switched on before the
// colour is set.
void Paint(QWidget* w, Colour c) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(ToQRgb(c)));
    pal.setColor(QPalette::Button, QColor(ToQRgb(c)));
    w->setPalette(pal);
}

// Indexed("picIcons", 3) gives "picIcons(3)".
QString Indexed(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// Hands back the same pointer with its own type, so a widget can be created and named in one
// expression.
template <typename W>
W* Named(W* w, const QString& name) {
    w->setObjectName(name);
    w->setAccessibleName(name);
    return w;
}

// The label box is small and its three lines must fit it with whatever fonts the system has
// (the Chinese words may come from a taller fallback font): the largest pixel size that fits,
// never above the label's own size nor below a legible floor.
void FitFontToBox(QLabel* label) {
    constexpr int kSmallest = 7;
    QFont font = label->font();
    const QRect box = label->contentsRect();
    // QFontInfo gives the size really in use, since a font set in points reports -1 as its own
    // pixel size. A label at 12 whose text first fits at 9 tries 12, 11, 10 and 9. When nothing
    // fits, the loop runs out with the font left at 7.
    for (int px = std::max(kSmallest, QFontInfo(font).pixelSize()); px >= kSmallest; --px) {
        font.setPixelSize(px);
        const QRect need =
            QFontMetrics(font).boundingRect(box, int(label->alignment()), label->text());
        if (need.width() <= box.width() && need.height() <= box.height()) break;
    }
    label->setFont(font);
}
}  // namespace

MultiIconsDialog::MultiIconsDialog(const IconFileInfo& info, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMIcons"));
    // CustomizeWindowHint drops the default title bar hints, which leaves the title and the close
    // button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ChooserLayout::kDialog);

    auto* load = Named(new QPushButton(this), QStringLiteral("cmdLoad"));
    load->setGeometry(ChooserLayout::kLoad);
    load->setDefault(true);
    connect(load, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("cmdCan"));
    cancel->setGeometry(ChooserLayout::kCancel);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ShowTranslated(this, [this, load, cancel] {
        setWindowTitle(QCoreApplication::translate("MultiIconsDialog", "多个图标"));
        load->setText(QCoreApplication::translate("MultiIconsDialog", "确定"));
        cancel->setText(QCoreApplication::translate("MultiIconsDialog", "取消"));
    });

    auto* back = Named(new QWidget(this), QStringLiteral("picBack"));
    back->setGeometry(ChooserLayout::kBack);
    Paint(back, ChooserLayout::kBackColour);
    mMain = Named(new QWidget(back), QStringLiteral("picMain"));
    Paint(mMain, ChooserLayout::kBackColour);

    const ChooserLayout layout = LayOutChooser(info);
    // The widget takes the height of all the rows, so it may be taller than picBack; the part
    // outside is cut off until the bar moves it into view.
    mMain->setGeometry(ChooserLayout::kMainLeft, ChooserLayout::kMainTop, ChooserLayout::kMainWidth,
                       layout.picMainHeight);
    // There may be more rows than pictures; such a row gets an empty Picture instead of an index
    // past the end.
    for (int i = 0; i < int(layout.rows.size()); ++i)
        AddRow(i, layout.rows[i], i < int(info.Pictures.size()) ? info.Pictures[i] : Picture());

    mScroll = Named(new QScrollBar(Qt::Vertical, this), QStringLiteral("vs"));
    mScroll->setGeometry(ChooserLayout::kScroll);
    mScroll->setRange(0, layout.scrollMax);
    mScroll->setSingleStep(ChooserLayout::kScrollSmall);
    mScroll->setPageStep(ChooserLayout::kScrollLarge);
    // Only the top changes with the bar's value; x stays where the layout put it.
    connect(mScroll, &QScrollBar::valueChanged, this,
            [this](int value) { mMain->move(mMain->x(), ChooserMainTop(value)); });
}

// Call with i rising from 0 without gaps: mChecks is filled by push_back, and Checked takes the
// position there for the row number.
void MultiIconsDialog::AddRow(int i, const ChooserRow& row, const Picture& picture) {
    // The picture is scaled to exactly the size of this box, so an image of other proportions is
    // stretched, not cropped.
    auto* image = Named(new QLabel(mMain), Indexed("picIcons", i));
    Paint(image, ChooserLayout::kBackColour);
    // Masked pixels show the box's own colour, as an icon drawn over it would.
    image->setPixmap(QPixmap::fromImage(
        picture.ToImage(ChooserLayout::kBackColour)
            .scaled(row.picIcons.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    image->setGeometry(row.picIcons);

    auto* check = Named(new QCheckBox(mMain), Indexed("chkIcon", i));
    ShowTranslated(check, [check] {
        check->setText(QCoreApplication::translate("MultiIconsDialog", "加载"));
    });
    Paint(check, ChooserLayout::kBackColour);
    check->setChecked(true);
    check->setGeometry(row.chkIcon);
    mChecks.push_back(check);

    auto* label = Named(new QLabel(mMain), Indexed("lblIcon", i));
    Paint(label, ChooserLayout::kLabelColour);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setText(DisplayText(row.caption));
    label->setGeometry(row.lblIcon);
    // Comes after the frame, text and geometry, because the fit is measured from the text and from
    // contentsRect, which depends on the other two.
    FitFontToBox(label);
}

// With three rows and the middle one unchecked this gives 0 and 2.
std::vector<int> MultiIconsDialog::Checked() const {
    std::vector<int> out;
    for (int i = 0; i < int(mChecks.size()); ++i)
        if (mChecks[i]->isChecked()) out.push_back(i);
    return out;
}

std::vector<int> RunMultiIconsDialog(const IconFileInfo& info, QWidget* parent) {
    MultiIconsDialog dialog(info, parent);
    // An empty result means either a rejected dialog or OK with no row checked; the caller cannot
    // tell them apart.
    return dialog.exec() == QDialog::Accepted ? dialog.Checked() : std::vector<int>();
}

}  // namespace pictavo
