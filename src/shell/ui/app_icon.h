#pragma once

#include <QIcon>

namespace pictavo {

// The application icon with every size of its picture (picture/app_icon_image.h).
QIcon AppIcon();

}  // namespace pictavo
