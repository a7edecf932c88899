#pragma once

#include <deque>
#include <memory>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QSocketNotifier;

namespace pictavo {

// The message channel's transport: Unix domain stream sockets on Qt Core's event loop. The
// channel needs only a handful of operations, and doing them here keeps Qt Network, with the
// libraries it brings, out of the editor's and every plug-in's start.

// One end of a connection, non-blocking; reads are buffered as they arrive, writes are
// buffered until the peer takes them.
class UnixSocket : public QObject {
    Q_OBJECT
public:
    enum class Connect { Connected, Refused, NotFound, TimedOut, Failed };

    // Takes a connected descriptor, which it closes.
    explicit UnixSocket(int fd, QObject* parent = nullptr);
    ~UnixSocket() override;

    // Connects to the socket at `path`. A listener whose backlog is full is tried again until
    // `waitMs` have passed (TimedOut); Refused means nobody listens there.
    static std::unique_ptr<UnixSocket> ConnectTo(const QString& path, int waitMs,
                                                 Connect* result = nullptr);

    bool IsOpen() const { return mFd >= 0; }
    qint64 BytesAvailable() const { return mInput.size(); }
    QByteArray Peek(qint64 count) const { return mInput.left(count); }
    QByteArray Read(qint64 count);
    void Skip(qint64 count) { mInput.remove(0, count); }
    void Write(const QByteArray& bytes);
    // Waits up to `ms` for bytes (0: takes only what has arrived); true when some came.
    bool WaitForReadyRead(int ms);
    // Closes once everything written has gone out.
    void DisconnectFromServer();
    // Closes at once; what is unwritten is lost.
    void Abort();

signals:
    void ReadyRead();
    // The connection ended: closed by either side or failed. Sent once.
    void Disconnected();

private:
    void ReadArrived();
    void WritePending();
    void Close();

    int mFd;
    QByteArray mInput;
    QByteArray mOutput;
    bool mCloseWhenWritten = false;
    std::unique_ptr<QSocketNotifier> mReadable;
    std::unique_ptr<QSocketNotifier> mWritable;
};

// A listening socket at a path, usable by its user only; the socket file goes with it.
class UnixServer : public QObject {
    Q_OBJECT
public:
    explicit UnixServer(QObject* parent = nullptr);
    ~UnixServer() override;

    // Binds and listens at `path`; false when the path is taken or anything fails.
    bool Listen(const QString& path);
    bool IsListening() const { return mFd >= 0; }
    // The next accepted connection, owned by the server until reparented; nullptr when none.
    UnixSocket* NextPendingConnection();

signals:
    void NewConnection();

private:
    void AcceptArrived();

    int mFd = -1;
    QByteArray mPath;
    std::unique_ptr<QSocketNotifier> mAcceptable;
    std::deque<UnixSocket*> mPending;
    // With no descriptor left for a connection, accepting pauses a moment; the connection waits
    // in the backlog meanwhile.
    QTimer mResume;
};

}  // namespace pictavo
