#pragma once

#include <QString>

namespace pictavo {

// Texts of the model keep the Windows line breaks ("\r\n") they are written with; Qt's labels
// and dialogs want plain ones.
inline QString DisplayText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace pictavo
