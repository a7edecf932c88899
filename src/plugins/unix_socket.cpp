/*
 * Moves bytes over Unix stream sockets from the event loop. UnixServer accepts connections and
 * queues them as UnixSocket objects; each socket's read notifier fills mInput and its write
 * notifier drains mOutput. ConnectTo and WaitForReadyRead work differently: they may block the
 * calling thread for the time they are given. An end found while reading or writing, like a
 * requested one, passes through Close, which sets mFd to -1, the mark of a closed socket.
 */
#include "plugins/unix_socket.h"

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>

namespace pictavo {

namespace {
constexpr int kBacklog = 50;
constexpr int kConnectRetryMs = 5;
constexpr int kResumeAcceptMs = 100;
constexpr qint64 kReadPiece = 64 * 1024;

// The address of `path`; false when the path does not fit.
bool AddressOf(const QByteArray& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    // The comparison keeps one byte for the terminating zero: on Linux sun_path has 108 bytes, so
    // a path of 107 fits and one of 108 does not.
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

int NewSocket() {
    // Close-on-exec keeps the descriptor out of programs this process starts; a copy there would
    // hold the connection open after this side closes it.
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// Waits for the descriptor to become writable: a connect in progress has ended.
bool ConnectEnded(int fd, QDeadlineTimer deadline) {
    pollfd entry{fd, POLLOUT, 0};
    if (::poll(&entry, 1, int(deadline.remainingTime())) <= 0) return false;
    // Writable means only that the attempt is over; SO_ERROR tells whether it succeeded.
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}
}  // namespace

UnixSocket::UnixSocket(int fd, QObject* parent)
    : QObject(parent),
      mFd(fd),
      mReadable(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read)),
      mWritable(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write)) {
    // An idle socket is nearly always writable, so an enabled write notifier would fire without
    // pause; WritePending turns it on only while bytes wait.
    mWritable->setEnabled(false);
    connect(mReadable.get(), &QSocketNotifier::activated, this, &UnixSocket::ReadArrived);
    connect(mWritable.get(), &QSocketNotifier::activated, this, &UnixSocket::WritePending);
}

UnixSocket::~UnixSocket() {
    // Quietly: whoever listens is going away with this socket.
    blockSignals(true);
    Close();
}

std::unique_ptr<UnixSocket> UnixSocket::ConnectTo(const QString& path, int waitMs,
                                                  Connect* result) {
    Connect ignored;
    Connect& outcome = result ? *result : ignored;
    sockaddr_un address;
    if (!AddressOf(QFile::encodeName(path), address)) {
        outcome = Connect::Failed;
        return nullptr;
    }
    const QDeadlineTimer deadline(waitMs);
    while (true) {
        const int fd = NewSocket();
        if (fd < 0) {
            outcome = Connect::Failed;
            return nullptr;
        }
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
            (errno == EINPROGRESS && ConnectEnded(fd, deadline))) {
            outcome = Connect::Connected;
            return std::make_unique<UnixSocket>(fd);
        }
        // Saved first, as close may change errno.
        const int error = errno;
        ::close(fd);
        if (error == ECONNREFUSED) {
            outcome = Connect::Refused;
            return nullptr;
        }
        if (error == ENOENT) {
            outcome = Connect::NotFound;
            return nullptr;
        }
        // A full backlog: the listener is alive but busy.
        if (error != EAGAIN && error != EINPROGRESS && error != EINTR) {
            outcome = Connect::Failed;
            return nullptr;
        }
        // Tested after an attempt, so even a waitMs of 0 tries once.
        if (deadline.hasExpired()) {
            outcome = Connect::TimedOut;
            return nullptr;
        }
        QThread::msleep(kConnectRetryMs);
    }
}

QByteArray UnixSocket::Read(qint64 count) {
    QByteArray bytes = mInput.left(count);
    mInput.remove(0, bytes.size());
    return bytes;
}

void UnixSocket::Write(const QByteArray& bytes) {
    if (!IsOpen()) return;
    mOutput.append(bytes);
    // Tries at once; what the kernel does not take waits for the notifier. A failure here closes
    // the socket and emits Disconnected before Write returns.
    WritePending();
}

bool UnixSocket::WaitForReadyRead(int ms) {
    if (!IsOpen()) return false;
    pollfd entry{mFd, POLLIN, 0};
    if (::poll(&entry, 1, ms) <= 0) return false;
    const qint64 before = BytesAvailable();
    ReadArrived();
    // A peer's hang-up also wakes the poll: with no bytes, ReadArrived closes the socket and the
    // result is false.
    return BytesAvailable() > before;
}

void UnixSocket::DisconnectFromServer() {
    if (mOutput.isEmpty())
        Close();
    else
        mCloseWhenWritten = true;
}

void UnixSocket::Abort() {
    mOutput.clear();
    Close();
}

void UnixSocket::ReadArrived() {
    bool arrived = false;
    bool ended = false;
    while (IsOpen()) {
        char piece[kReadPiece];
        const ssize_t n = ::read(mFd, piece, sizeof piece);
        if (n > 0) {
            mInput.append(piece, qsizetype(n));
            arrived = true;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // Nothing more for now, or the end: the peer closed (0) or the connection failed.
        ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    // A handler of ReadyRead may run events, and this socket may go meanwhile: at its end the
    // notifier is off first, so that it cannot report the end a second time from inside.
    if (ended) mReadable->setEnabled(false);
    const QPointer<UnixSocket> alive(this);
    // The bytes are announced before the end, so the last message of a peer that wrote and exited
    // can still be handled.
    if (arrived) emit ReadyRead();
    if (ended && alive) Close();
}

void UnixSocket::WritePending() {
    while (IsOpen() && !mOutput.isEmpty()) {
        // Without MSG_NOSIGNAL a send to a vanished peer would raise SIGPIPE, which by default
        // ends the process. A send may take only a part: of 100000 bytes with 60000 taken, 40000
        // stay in mOutput for the next round.
        const ssize_t n = ::send(mFd, mOutput.constData(), size_t(mOutput.size()), MSG_NOSIGNAL);
        if (n > 0) {
            mOutput.remove(0, qsizetype(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        return Close();
    }
    if (!IsOpen()) return;
    mWritable->setEnabled(!mOutput.isEmpty());
    if (mOutput.isEmpty() && mCloseWhenWritten) Close();
}

// The notifiers stop before the descriptor is closed, as its number may be reused at once. mFd is
// -1 before the signal goes out, so a handler that leads back into Close finds nothing to do.
void UnixSocket::Close() {
    if (!IsOpen()) return;
    mReadable->setEnabled(false);
    mWritable->setEnabled(false);
    ::close(std::exchange(mFd, -1));
    emit Disconnected();
}

UnixServer::UnixServer(QObject* parent) : QObject(parent) {
    mResume.setSingleShot(true);
    mResume.setInterval(kResumeAcceptMs);
    connect(&mResume, &QTimer::timeout, this, [this] {
        if (mAcceptable) mAcceptable->setEnabled(true);
    });
}

UnixServer::~UnixServer() {
    if (mFd < 0) return;
    mAcceptable.reset();
    ::close(mFd);
    ::unlink(mPath.constData());
}

bool UnixServer::Listen(const QString& path) {
    if (IsListening()) return false;
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address;
    if (!AddressOf(name, address)) return false;
    const int fd = NewSocket();
    if (fd < 0) return false;
    // bind creates the socket file and fails when the path exists; a file already there stays,
    // whereas a failure further down removes the one made here.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return false;
    }
    // Its user's only, before anyone may connect; the folder is private besides.
    if (::chmod(name.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, kBacklog) != 0) {
        ::close(fd);
        ::unlink(name.constData());
        return false;
    }
    mFd = fd;
    mPath = name;
    mAcceptable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(mAcceptable.get(), &QSocketNotifier::activated, this, &UnixServer::AcceptArrived);
    return true;
}

UnixSocket* UnixServer::NextPendingConnection() {
    if (mPending.empty()) return nullptr;
    UnixSocket* socket = mPending.front();
    mPending.pop_front();
    return socket;
}

void UnixServer::AcceptArrived() {
    bool accepted = false;
    while (true) {
        const int fd = ::accept4(mFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) {
            // The socket starts buffering with the event loop, perhaps before a receiver connects
            // to ReadyRead, so bytes may already be waiting in it.
            mPending.push_back(new UnixSocket(fd, this));
            accepted = true;
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
            // The waiting connection keeps the listening socket readable, so an enabled notifier
            // would fire in a tight loop.
            mAcceptable->setEnabled(false);
            mResume.start();
        }
        break;
    }
    // One signal may stand for several connections: a receiver takes them until
    // NextPendingConnection gives nullptr.
    if (accepted) emit NewConnection();
}

}  // namespace pictavo
