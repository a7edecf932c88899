#pragma once

#include <QDialog>

namespace pictavo {

// frmAbout: product name, version, the application icon, a notice and "确定".
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent);
};

}  // namespace pictavo
