#pragma once

#include <QString>

namespace pictavo {

// Texts of the model keep the Windows line breaks ("\r\n") they are written with; Qt's labels
// and dialogs want plain ones.
inline QString DisplayText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A menu caption as Qt shows it: in a plain caption (a file name, a path) each "&" is itself,
// elsewhere it marks the access key.
inline QString MenuText(const QString& caption, bool plain) {
    return plain ? QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")) : caption;
}

}  // namespace pictavo
