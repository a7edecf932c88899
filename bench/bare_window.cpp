// The yardstick of bench/startup.sh: a bare Qt window of the editor's start size, nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(726, 529);
    window.show();
    return app.exec();
}
