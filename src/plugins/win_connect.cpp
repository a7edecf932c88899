/*
 * Exchanges text messages with a peer process over local sockets, one connection for each message.
 * An accepted connection goes to ReadFrom, and Watch keeps it for further tries while its bytes
 * are incomplete. Whole messages queue in mWaiting; DeliverWaiting hands them out in order while
 * the gate is open, then acknowledges and closes. Send blocks in a nested event loop, so the
 * receiving methods can run while a Send is still on the stack, and shared state must be
 * consistent before a signal is emitted or a wait begins.
 */
#include "plugins/win_connect.h"

#include <algorithm>

#include <QEventLoop>
#include <QProcess>
#include <QRandomGenerator>
#include <QVariant>
#include <QtEndian>

#include "plugins/socket_folder.h"
#include "plugins/unix_socket.h"

namespace pictavo {

namespace {
constexpr char kAck = 0x06;
constexpr int kHeaderBytes = 4;
constexpr int kGateRetryMs = 50;
constexpr int kListenAttempts = 8;
const QString kIdleText = QStringLiteral("?");
const char* const kReadProperty = "read";

// The upper bound is exclusive, so the result lies in 1 to 2147483647: it fits a qint32 and is
// never 0, which stands for "no endpoint".
qint32 RandomAddress() {
    return qint32(QRandomGenerator::global()->bounded(1u, 0x80000000u));
}

// The length counts UTF-8 bytes, not QString characters: "@7" becomes 02 00 00 00 40 37.
QByteArray Frame(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    QByteArray frame(kHeaderBytes, Qt::Uninitialized);
    qToLittleEndian(quint32(bytes.size()), frame.data());
    return frame + bytes;
}

enum class Wait { Acknowledged, Ended, TimedOut };

// Waits, serving other events except user input, until the receiver acknowledges, the
// connection ends without it, or `deadlineMs` (when positive) has passed.
Wait WaitForAcknowledgement(UnixSocket& socket, int deadlineMs) {
    QEventLoop loop;
    QObject::connect(&socket, &UnixSocket::ReadyRead, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &UnixSocket::Disconnected, &loop, &QEventLoop::quit);
    QTimer deadline;
    bool timedOut = false;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    if (deadlineMs > 0) deadline.start(deadlineMs);
    // The loop is entered only when nothing has happened yet. A signal emitted before the
    // connections above were made would not quit it, and without a deadline it could then wait
    // forever.
    if (socket.BytesAvailable() == 0 && socket.IsOpen())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The acknowledgement may have come while a nested handler ran past the deadline.
    if (socket.BytesAvailable() == 0 && socket.IsOpen()) socket.WaitForReadyRead(0);
    // The byte is tested before the timer flag, so an acknowledgement that arrives together with
    // the deadline or the close still counts.
    if (socket.Read(1) == QByteArray(1, kAck)) return Wait::Acknowledged;
    return timedOut ? Wait::TimedOut : Wait::Ended;
}

// Deletion is deferred because ReadFrom can call this from within the socket's own ReadyRead
// signal.
void Drop(UnixSocket* socket) {
    socket->Abort();
    socket->deleteLater();
}
}  // namespace

std::optional<qint32> ParseAddress(QStringView text) {
    // Ten digits are enough for 2147483647, and even 9999999999 fits the qint64 below, so the sum
    // cannot overflow before the range test.
    if (text.isEmpty() || text.size() > 10) return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (value > 0x7FFFFFFF) return std::nullopt;
    return qint32(value);
}

WinConnect::WinConnect(QObject* parent) : QObject(parent) {
    mStarter = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments, QStringLiteral("/"));
    };
    // Single shot, because DeliverWaiting starts it again whenever it finds the gate closed;
    // nothing polls while no message waits.
    mRetry.setSingleShot(true);
    mRetry.setInterval(kGateRetryMs);
    connect(&mRetry, &QTimer::timeout, this, &WinConnect::DeliverWaiting);
    Listen();
}

WinConnect::~WinConnect() = default;

// Each attempt draws a new address, so one that cannot be listened at is simply left behind.
// mServer and mAddress are set together and only on success, which keeps a nonzero mAddress tied
// to a listening server.
bool WinConnect::Listen() {
    const QString folder = SocketFolder();
    if (folder.isEmpty()) return false;
    RemoveStaleEndpoints(folder);
    for (int attempt = 0; attempt < kListenAttempts; ++attempt) {
        const qint32 address = RandomAddress();
        const QString path = EndpointPath(address);
        if (path.isEmpty()) return false;
        auto server = std::make_unique<UnixServer>();
        if (!ListenAt(*server, path)) continue;
        connect(server.get(), &UnixServer::NewConnection, this, &WinConnect::Accept);
        mServer = std::move(server);
        mAddress = address;
        return true;
    }
    return false;
}

bool WinConnect::Run(const QString& sFile, const QString& mCommand) {
    if (mAddress == 0) return false;
    return mStarter(sFile, {QLatin1Char('&') + QString::number(mAddress) + mCommand});
}

bool WinConnect::Send(const QString& Msg) {
    if (mHwnd == 0) return false;
    // Handlers that run during the wait may change mHwnd. The copy keeps the signals about the
    // peer actually addressed, and a newly named peer is not forgotten below.
    const qint32 peer = mHwnd;
    const QString path = EndpointPath(peer);
    const std::unique_ptr<UnixSocket> socket =
        path.isEmpty() ? nullptr : UnixSocket::ConnectTo(path, kConnectWaitMs);
    if (!socket) {
        emit WindowGone(peer);
        return false;
    }
    socket->Write(Frame(Msg));
    // A counter rather than a flag, since a handler served during the wait may call Send again;
    // SendingEnded comes only when the count is back at 0.
    ++mSending;
    const Wait result = WaitForAcknowledgement(*socket, mAckDeadlineMs);
    --mSending;
    if (result == Wait::TimedOut) {
        // A peer that does not answer in time counts as gone: it gets nothing more until it
        // names itself again.
        socket->Abort();
        if (mHwnd == peer) mHwnd = 0;
        emit WindowGone(peer);
    }
    if (mSending == 0) emit SendingEnded();
    return result == Wait::Acknowledged;
}

void WinConnect::SetCommand(const QString& Msg) {
    if (!Msg.startsWith(QLatin1Char('&'))) return;
    const std::optional<qint32> peer = ParseAddress(QStringView(Msg).mid(1));
    // Must be set before the greeting, because Send takes its destination from mHwnd.
    mHwnd = peer.value_or(0);
    if (peer) Send(QLatin1Char('@') + QString::number(mAddress));
}

bool WinConnect::IsWinGone(qint32 address) {
    const QString path = EndpointPath(address);
    return !path.isEmpty() && EndpointAnswers(path);
}

void WinConnect::Accept() {
    while (UnixSocket* socket = mServer->NextPendingConnection()) {
        connect(socket, &UnixSocket::Disconnected, socket, &QObject::deleteLater);
        // Bytes that are already here are tried first, because ReadyRead is connected only in
        // Watch.
        if (!ReadFrom(socket)) Watch(socket);
    }
}

void WinConnect::Watch(UnixSocket* socket) {
    connect(socket, &UnixSocket::ReadyRead, this, [this, socket] { ReadFrom(socket); });
    // A peer that connects and keeps its message back holds a descriptor: it gets a deadline,
    // and only so many such connections stay open at once.
    QTimer::singleShot(mReadDeadlineMs, socket, [socket] {
        // The socket is the timer's context, so the call is dropped if the socket is deleted
        // first. A message already read may still be waiting at the gate, and its sender must then
        // stay connected.
        if (!socket->property(kReadProperty).toBool()) Drop(socket);
    });
    // Deleted and already read connections are swept out before counting, so they do not push out
    // one that is still sending.
    std::erase_if(mUnread, [](const QPointer<UnixSocket>& s) {
        return !s || s->property(kReadProperty).toBool();
    });
    mUnread.push_back(socket);
    if (mUnread.size() > size_t(kMaxUnread)) {
        if (UnixSocket* oldest = mUnread.front()) Drop(oldest);
        mUnread.pop_front();
    }
}

// Returns true when the connection needs no more watching, whether taken or refused, and false
// while bytes are missing.
bool WinConnect::ReadFrom(UnixSocket* socket) {
    if (socket->property(kReadProperty).toBool()) return true;
    if (socket->BytesAvailable() < kHeaderBytes) return false;
    // Peek leaves the header in place, so an incomplete message is parsed again from its start at
    // the next ReadyRead.
    const QByteArray header = socket->Peek(kHeaderBytes);
    const quint32 length = qFromLittleEndian<quint32>(header.constData());
    if (length > quint32(kMaxMessageBytes) || mWaiting.size() >= size_t(kMaxWaiting)) {
        // Refused without an acknowledgement: the sender sees the connection end.
        Drop(socket);
        return true;
    }
    // A text of 5 bytes is taken only once 9 bytes are available.
    if (socket->BytesAvailable() < kHeaderBytes + qint64(length)) return false;
    socket->Skip(kHeaderBytes);
    const QString text = QString::fromUtf8(socket->Read(length));
    // Set before delivery, because a handler may run a nested loop in which this socket's
    // ReadyRead or deadline fires.
    socket->setProperty(kReadProperty, true);
    mWaiting.push_back({socket, text});
    DeliverWaiting();
    return true;
}

void WinConnect::DeliverWaiting() {
    while (!mWaiting.empty()) {
        // Asked again before each message, since the handler just run may have closed the gate.
        if (mGate && !mGate()) {
            mRetry.start();
            return;
        }
        // Copied and removed before the handler runs, so that a nested call goes on with the next
        // message instead of delivering this one twice.
        const Incoming message = mWaiting.front();
        mWaiting.pop_front();
        // With eight handlers already running inside one another, a ninth message skips the signal
        // but is still acknowledged below.
        if (message.text != kIdleText && mHandling < kMaxNesting) {
            ++mHandling;
            emit MessageArrived(message.text);
            --mHandling;
        }
        // Null when the connection was deleted while its message waited or was handled; there is
        // then nobody to acknowledge.
        if (message.socket) {
            message.socket->Write(QByteArray(1, kAck));
            message.socket->DisconnectFromServer();
        }
    }
}

}  // namespace pictavo
