#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "plugins/win_connect.h"

namespace pictavo::sdk {

// A plug-in's link to the editor that started it. A plug-in, in order:
// 1. Connect(its arguments): the editor started it with "&" + the editor's address; the link
//    answers "@" + its own address, and the editor answers "$" + the path of the exchange
//    file, which then holds the current document (CurrentDocument()).
// 2. If it wants them, AllDocuments(): "+" brings every open document, in strip order.
// 3. PutNewDocument() or PutIntoCurrent(): the result goes to the exchange file and ">", "<"
//    or "!" tells the editor what to do with it. The plug-in may exit once it returns.
class EditorLink : public QObject {
    Q_OBJECT
public:
    EditorLink();

    // The handshake. False when the arguments name no editor, or the editor sent no current
    // document (none is shown).
    bool Connect(const QStringList& arguments);
    // The exchange file's path, as the editor named it.
    QString ExchangePath() const { return mExchangePath; }
    // The current document as the handshake found it; transparent pixels have alpha 0.
    QImage CurrentDocument() const { return mCurrent; }
    // Every open document, in strip order; empty when the editor is gone.
    QList<QImage> AllDocuments();
    // A new document of size 16 or 32 made from `picture`; false for another size or when the
    // editor did not take it.
    bool PutNewDocument(const QImage& picture, int size);
    // `picture` into the current document.
    bool PutIntoCurrent(const QImage& picture);

    WinConnect& Channel() { return mChannel; }

signals:
    // Every message that is not one of the editor's answers ("$", "-").
    void MessageArrived(const QString& text);

private:
    void Receive(const QString& text);
    bool Put(const QImage& picture, QChar kind);

    WinConnect mChannel;
    QString mExchangePath;
    QImage mCurrent;
    QList<QImage> mDocuments;
};

}  // namespace pictavo::sdk
