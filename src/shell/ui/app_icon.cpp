/*
 * Builds the window icon by adding one pixmap for each size in kAppIconSizes.
 */
#include "shell/ui/app_icon.h"

#include <QPixmap>

#include "picture/app_icon_image.h"

namespace pictavo {

QIcon AppIcon() {
    QIcon icon;
    for (int size : kAppIconSizes) icon.addPixmap(QPixmap::fromImage(AppIconImage(size)));
    return icon;
}

}  // namespace pictavo
