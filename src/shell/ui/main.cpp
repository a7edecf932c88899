#include <QApplication>

#include "shell/ui/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pictavo"));
    pictavo::MainWindow window;
    window.ShowInSavedState();
    return app.exec();
}
