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

namespace pictavo {

class UnixServer;
class UnixSocket;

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
// A peer cannot hold this side for long: a send may have a deadline for its acknowledgement,
// a connection that does not bring its whole message in time is dropped, only so many wait
// to be read at once, and messages nested deeper than kMaxNesting are acknowledged unhandled.
class WinConnect : public QObject {
    Q_OBJECT
public:
    // Starts a program with its arguments; false when it could not be started.
    using Starter = std::function<bool(const QString& program, const QStringList& arguments)>;

    static constexpr qint32 kMaxMessageBytes = 1 << 20;
    // Handlers running inside one another at most; a message arriving deeper is acknowledged
    // without being handled, so that two peers answering each other cannot exhaust the stack.
    static constexpr int kMaxNesting = 8;
    // Connections not yet read whole at once; a further one drops the oldest of them.
    static constexpr int kMaxUnread = 16;
    // Messages read and waiting for the gate at once; a further one is refused.
    static constexpr int kMaxWaiting = 64;
    // How long a connection may take to deliver its whole message once it is accepted.
    static constexpr int kReadDeadlineMs = 2000;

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
    // while mHwnd is 0; raises WindowGone when nobody answers at the peer's address, or when
    // the acknowledgement deadline passes, after which the peer is forgotten (mHwnd = 0).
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
    // them; the editor closes it while one of its handlers lets other events run.
    void SetDeliveryGate(std::function<bool()> open) { mGate = std::move(open); }
    // How long a send waits for its acknowledgement; 0 (the default) waits as long as the
    // connection lasts.
    void SetAckDeadline(int ms) { mAckDeadlineMs = ms; }
    void SetReadDeadline(int ms) { mReadDeadlineMs = ms; }
    // True while a Send of this endpoint waits for its acknowledgement.
    bool Sending() const { return mSending > 0; }

signals:
    void MessageArrived(const QString& text);
    void WindowGone(qint32 address);
    // The outermost waiting send has returned.
    void SendingEnded();

private:
    struct Incoming {
        QPointer<UnixSocket> socket;
        QString text;
    };

    bool Listen();
    void Accept();
    void Watch(UnixSocket* socket);
    bool ReadFrom(UnixSocket* socket);
    void DeliverWaiting();

    std::unique_ptr<UnixServer> mServer;
    qint32 mAddress = 0;
    Starter mStarter;
    std::function<bool()> mGate;
    std::deque<QPointer<UnixSocket>> mUnread;
    std::deque<Incoming> mWaiting;
    QTimer mRetry;
    int mSending = 0;
    int mHandling = 0;
    int mAckDeadlineMs = 0;
    int mReadDeadlineMs = kReadDeadlineMs;
};

// The text of an address ("123"): digits only, at most 2^31 - 1; nothing for anything else,
// such as "123abc", "-5" or "".
std::optional<qint32> ParseAddress(QStringView text);

}  // namespace pictavo
