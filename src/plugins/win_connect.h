#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class QLocalServer;
class QLocalSocket;

namespace pictavo {

// winConnect: one endpoint of the message channel between the editor and a plug-in. Both
// programs own one; each knows the other by its address, a positive decimal number that fits
// on a command line.
//
// The wire, fixed because plug-ins are written by others in any language:
// 1. An endpoint is the Unix domain socket SocketFolder()/<address>, usable by its user only.
// 2. One message is one connection: the sender connects and writes the length of the UTF-8
//    text as 4 bytes, little-endian, then the text.
// 3. The receiver runs its MessageArrived handler, then writes the single byte 0x06 and
//    closes. The sender returns only then, so a send is synchronous; while it waits it serves
//    messages arriving at its own endpoint, so a handler may itself send.
// 4. The text "?" is the idle text: acknowledged, never delivered.
class WinConnect : public QObject {
    Q_OBJECT
public:
    // Starts a program with its arguments; false when it could not be started.
    using Starter = std::function<bool(const QString& program, const QStringList& arguments)>;

    static constexpr qint32 kMaxMessageBytes = 1 << 20;

    // Opens the endpoint at a fresh random address. Address() stays 0 when no endpoint could
    // be made (the socket folder was refused); such a channel can still send.
    explicit WinConnect(QObject* parent = nullptr);
    ~WinConnect() override;

    // The own address; 0 without an endpoint.
    qint32 Address() const { return mAddress; }

    // The peer's address; 0 while no peer is known.
    qint32 mHwnd = 0;

    // Starts `sFile` with the single argument "&" + own address + mCommand in the folder "/",
    // without a shell. False without an endpoint or when the start failed.
    bool Run(const QString& sFile, const QString& mCommand = {});
    // Delivers Msg to the peer and returns once its handler has run: true then. Does nothing
    // while mHwnd is 0; raises WindowGone when nobody answers at the peer's address.
    bool Send(const QString& Msg);
    // On a plug-in: Msg is its command line. "&" + address names the peer, which gets
    // "@" + own address. A text after "&" that is not an address sets mHwnd to 0; a text
    // without the leading "&" changes nothing.
    void SetCommand(const QString& Msg);
    // True while an endpoint answers at `address` (true means present, despite the name).
    static bool IsWinGone(qint32 address);

    // How programs are started; QProcess::startDetached in "/" by default.
    void SetStarter(Starter starter) { mStarter = std::move(starter); }
    // While `open` returns false, arriving messages wait, in order, and their senders with
    // them; the editor closes it while a modal dialog runs a handler of its own.
    void SetDeliveryGate(std::function<bool()> open) { mGate = std::move(open); }
    // True while a Send of this endpoint waits for its acknowledgement.
    bool Sending() const { return mSending > 0; }

signals:
    void MessageArrived(const QString& text);
    void WindowGone(qint32 address);

private:
    struct Incoming {
        QPointer<QLocalSocket> socket;
        QString text;
    };

    bool Listen();
    void Accept();
    void ReadFrom(QLocalSocket* socket);
    void DeliverWaiting();

    std::unique_ptr<QLocalServer> mServer;
    qint32 mAddress = 0;
    Starter mStarter;
    std::function<bool()> mGate;
    std::deque<Incoming> mWaiting;
    QTimer mRetry;
    int mSending = 0;
};

// The text of an address ("123"): digits only, at most 2^31 - 1; nothing for anything else,
// such as "123abc", "-5" or "".
std::optional<qint32> ParseAddress(QStringView text);

}  // namespace pictavo
