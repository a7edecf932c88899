// Writes the application icon into an icon theme's folders: DIR/<size>x<size>/apps/pictavo.png
// for each size given. Run by the build, so the installed icons are drawn by the same code as
// the window's icon.

#include <cstdio>

#include <QDir>
#include <QImage>
#include <QString>

#include "picture/app_icon_image.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: render_app_icons DIR SIZE...\n", stderr);
        return 64;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = theme.filePath(folder + QStringLiteral("/pictavo.png"));
        if (size < 1 || !theme.mkpath(folder) || !pictavo::AppIconImage(size).save(path, "PNG")) {
            std::fprintf(stderr, "render_app_icons: %s cannot be written\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
