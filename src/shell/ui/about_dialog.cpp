/*
 * Builds a dialog whose whole content is set up in its constructor: application icon, product
 * name, version, a read-only notice and a button. Fixed parts are filled in directly, while every
 * translated text is set in one function handed to ShowTranslated. The widgets are children of the
 * dialog or join it through the grid, so they go when it does.
 */
#include "shell/ui/about_dialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "pictavo_version.h"
#include "picture/app_folder.h"
#include "picture/app_icon_image.h"
#include "shell/ui/app_icon.h"
#include "widgets/translated.h"

namespace pictavo {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowIcon(AppIcon());
    auto* icon = new QLabel(this);
    icon->setPixmap(QPixmap::fromImage(AppIconImage(48)));
    auto* product = new QLabel(QStringLiteral("Pictavo"), this);
    QFont big = product->font();
    // Relative to the default font, so a 10 point default gives a 16 point name.
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    product->setFont(big);
    auto* version = new QLabel(this);
    auto* notice = new QPlainTextEdit(this);
    notice->setReadOnly(true);
    auto* ok = new QPushButton(this);
    ShowTranslated(this, [this, version, notice, ok] {
        setWindowTitle(QCoreApplication::translate("AboutDialog", "关于 - Pictavo"));
        version->setText(QCoreApplication::translate("AboutDialog", "Version: %1")
                             .arg(QLatin1String(kVersionText)));
        // The folder goes in after translation, so a translation must keep %1 and may place it
        // anywhere.
        notice->setPlainText(
            QCoreApplication::translate(
                "AboutDialog",
                "Pictavo is an editor for small icons: 16x16, 32x32 and 48x48 pixels, in five "
                "layers, with filters, custom brushes and plug-ins.\n\n"
                "Settings and the Filters, Brushes and Plugins folders are in %1\n\n"
                "Language: View > 语言 Language (中文, English); the choice is kept for the next "
                "start.\n\n"
                "This program is provided as is, without warranty of any kind. Keep copies of "
                "the icons you care about.")
                .arg(AppFolder()));
        ok->setText(QCoreApplication::translate("AboutDialog", "确定"));
    });
    ok->setDefault(true);
    // Hiding a dialog also ends its exec() loop, which lets ShowAbout return and destroy it.
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);
    auto* grid = new QGridLayout(this);
    // The icon spans rows 0 and 1, beside both name and version.
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(product, 0, 1);
    grid->addWidget(version, 1, 1);
    grid->addWidget(notice, 2, 0, 1, 2);
    grid->addWidget(ok, 3, 1, Qt::AlignRight);
    resize(360, 260);
}

}  // namespace pictavo
