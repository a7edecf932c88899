/*
 * Connects two WinConnect endpoints in one process and one thread, and also plays the other side
 * with raw sockets. An endpoint listens on a socket file named after its address, in a folder
 * under XDG_RUNTIME_DIR, so that variable must be set before one is created. Send delivers a text
 * to the address in mHwnd and waits for an acknowledgement; events keep running during the wait,
 * which lets the receiver in the same thread handle the text and even send back. The tests that
 * wait for an endpoint without calling Send must therefore run the event loop themselves.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "plugins/socket_folder.h"
#include "plugins/unix_socket.h"
#include "plugins/win_connect.h"

using namespace pictavo;

namespace {
// Two endpoints in one process, their socket folder in a fresh runtime folder.
class Channel : public ::testing::Test {
protected:
    // The order matters: the folder first, then the endpoints, then their addresses given to each
    // other. Recording is connected before a test adds its own handlers, and Qt calls slots in the
    // order of connection, so a text is listed before a test's handler reacts to it.
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        a = std::make_unique<WinConnect>();
        b = std::make_unique<WinConnect>();
        ASSERT_NE(a->Address(), 0);
        ASSERT_NE(b->Address(), 0);
        Record(*a, receivedByA);
        Record(*b, receivedByB);
        a->mHwnd = b->Address();
        b->mHwnd = a->Address();
    }
    // The endpoints must go first. Members are destroyed in reverse order, so the lists that the
    // recording slots write to would otherwise end before them. Tests may already have reset an
    // endpoint; doing it twice is harmless.
    void TearDown() override {
        a.reset();
        b.reset();
        qunsetenv("XDG_RUNTIME_DIR");
    }

    static void Record(WinConnect& wc, QStringList& into) {
        QObject::connect(&wc, &WinConnect::MessageArrived, &wc,
                         [&into](const QString& text) { into << text; });
    }
    // The addresses that WindowGone reports.
    static std::shared_ptr<std::vector<qint32>> GoneOf(WinConnect& wc) {
        // Shared between the slot and the caller, so the slot can still write to it after the
        // test's own copy has gone out of scope.
        auto gone = std::make_shared<std::vector<qint32>>();
        QObject::connect(&wc, &WinConnect::WindowGone, &wc,
                         [gone](qint32 address) { gone->push_back(address); });
        return gone;
    }

    QTemporaryDir runtime;
    std::unique_ptr<WinConnect> a;
    std::unique_ptr<WinConnect> b;
    QStringList receivedByA;
    QStringList receivedByB;
};

// A socket file whose process is gone: bound, never listened on, closed.
void MakeStaleSocket(const QString& path) {
    // Binding creates the file and closing the descriptor does not remove it, so later connects
    // find a path that refuses them. The path has to fit in sun_path with its closing zero.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::copy(name.begin(), name.end(), addr.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
}

bool WaitForFile(const QString& path) {
    // The file comes from another process, so it is polled for up to ten seconds; the last look,
    // not the deadline, decides the result.
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(path) && !deadline.hasExpired()) QThread::msleep(20);
    return QFile::exists(path);
}
}  // namespace

TEST_F(Channel, SendDeliversEachTextBeforeReturningButNeverTheIdleText) {
    // Equal texts both arrive, the empty text arrives empty, "?" is acknowledged unseen.
    const QStringList sent{"hello", "hello", "", "?", "中文 & more", "??"};
    for (const QString& text : sent) {
        const qsizetype before = receivedByB.size();
        EXPECT_TRUE(a->Send(text)) << text.toStdString();
        if (text != "?") {
            EXPECT_EQ(receivedByB.size(), before + 1) << "handled before return";
        }
    }
    EXPECT_EQ(receivedByB, (QStringList{"hello", "hello", "", "中文 & more", "??"}));
    EXPECT_TRUE(receivedByA.isEmpty());
}

TEST_F(Channel, SendWithoutPeerDoesNothing) {
    a->mHwnd = 0;
    const auto gone = GoneOf(*a);
    EXPECT_FALSE(a->Send("hello"));
    EXPECT_TRUE(receivedByB.isEmpty());
    // No address was tried, so none is reported as gone, unlike a send to an address that fails.
    EXPECT_TRUE(gone->empty());
}

TEST_F(Channel, SetCommandTakesOnlyAnAddressAfterAmpersand) {
    const qint32 bAddress = b->Address();
    struct Case {
        QString command;
        qint32 before;
        qint32 after;
        bool answered;
    };
    // The 7 is a marker: 7 afterwards means that the command was ignored, 0 that the old address
    // was dropped. A leading ampersand always replaces the address, with 0 if the rest is not a
    // positive number that fits 32 bits, as 99999999999 does not.
    const Case cases[] = {
        {"&" + QString::number(bAddress), 0, bAddress, true},
        {"&" + QString::number(bAddress) + "abc", 7, 0, false},
        {"&123abc", 7, 0, false},
        {"&", 7, 0, false},
        {"&-5", 7, 0, false},
        {"&99999999999", 7, 0, false},
        {QString::number(bAddress), 7, 7, false},
        {"", 7, 7, false},
    };
    for (const Case& c : cases) {
        receivedByB.clear();
        a->mHwnd = c.before;
        a->SetCommand(c.command);
        EXPECT_EQ(a->mHwnd, c.after) << c.command.toStdString();
        // A valid address is answered at once: a sends "@" and its own address, and b has it
        // before SetCommand returns.
        EXPECT_EQ(receivedByB,
                  c.answered ? QStringList{"@" + QString::number(a->Address())} : QStringList{})
            << c.command.toStdString();
    }
}

TEST_F(Channel, ClosedPeerIsGoneAndItsSendsAreLost) {
    const qint32 bAddress = b->Address();
    // The result runs against the name: true means that an endpoint answers at the address, false
    // that it is closed or that the address is 0.
    EXPECT_TRUE(WinConnect::IsWinGone(bAddress));
    b.reset();
    EXPECT_FALSE(WinConnect::IsWinGone(bAddress));
    EXPECT_FALSE(WinConnect::IsWinGone(0));
    const auto gone = GoneOf(*a);
    EXPECT_FALSE(a->Send("hello"));
    EXPECT_EQ(*gone, std::vector<qint32>{bAddress});
}

TEST_F(Channel, HandlerMaySendWhileItsSenderWaits) {
    // a sends "ping"; b answers "pong" from its handler; a answers that with "deep".
    QObject::connect(b.get(), &WinConnect::MessageArrived, b.get(), [this](const QString& t) {
        if (t == "ping") {
            EXPECT_TRUE(b->Send("pong"));
            // Added after b's inner Send has returned, so its place in the list shows when that
            // happened.
            receivedByB << "pong was taken";
        }
    });
    QObject::connect(a.get(), &WinConnect::MessageArrived, a.get(), [this](const QString& t) {
        if (t == "pong") {
            EXPECT_TRUE(a->Send("deep"));
        }
    });
    EXPECT_TRUE(a->Send("ping"));
    EXPECT_EQ(receivedByA, QStringList{"pong"});
    // The calls nest: b lists "ping" and sends "pong", a handles that by sending "deep", and b
    // lists it while still inside its first handler. Only then do the acknowledgements return,
    // innermost first.
    EXPECT_EQ(receivedByB, (QStringList{"ping", "deep", "pong was taken"}));
    EXPECT_FALSE(a->Sending());
}

TEST_F(Channel, ClosedGateHoldsMessagesInOrderUntilItOpens) {
    bool open = false;
    b->SetDeliveryGate([&open] { return open; });
    // The sender's wait serves timers too: the gate opens while it waits.
    QTimer::singleShot(150, [&] {
        // After 150 ms the message has not been handed over, and a is still waiting inside Send.
        EXPECT_TRUE(receivedByB.isEmpty());
        open = true;
    });
    // Returns true only after the gate has opened, so a held message counts as sent when it is
    // handled, not when it is queued.
    EXPECT_TRUE(a->Send("held"));
    EXPECT_EQ(receivedByB, QStringList{"held"});
}

TEST_F(Channel, OversizedMessageIsRefusedUnacknowledged) {
    QLocalSocket socket;
    socket.connectToServer(EndpointPath(b->Address()));
    ASSERT_TRUE(socket.waitForConnected(2000));
    // Only this length is sent, one byte over the limit, so the refusal must come from the header
    // alone, before any text arrives.
    const quint32 length = WinConnect::kMaxMessageBytes + 1;
    socket.write(reinterpret_cast<const char*>(&length), 4);
    socket.flush();
    QDeadlineTimer deadline(5000);
    // The endpoint lives in this thread, so its events have to be run here; a blocking wait on the
    // socket would keep it from ever answering.
    while (socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_NE(socket.state(), QLocalSocket::ConnectedState);
    EXPECT_TRUE(socket.readAll().isEmpty());
    EXPECT_TRUE(receivedByB.isEmpty());
}

TEST_F(Channel, RunStartsTheFileWithoutShellInTheRootFolder) {
    // A file name full of shell syntax starts as it is, with one argument.
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    const QString script = dir.filePath("my plug-in; echo $(x) `y`");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The script writes to a side file and renames it when done, so the waiting test cannot read
    // half of the output.
    file.write(
        "#!/bin/sh\n{ pwd; echo \"$#\"; echo \"$1\"; } > \"$PLUGIN_OUT.part\"\n"
        "mv \"$PLUGIN_OUT.part\" \"$PLUGIN_OUT\"\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PLUGIN_OUT", out.toUtf8());
    EXPECT_TRUE(a->Run(script, " x"));
    ASSERT_TRUE(WaitForFile(out));
    QFile result(out);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    // The lines are the working folder, the number of arguments and the argument itself. The " x"
    // is joined to "&" and the address, so it is one argument despite the space.
    EXPECT_EQ(result.readAll(), "/\n1\n&" + QByteArray::number(a->Address()) + " x\n");
    qunsetenv("PLUGIN_OUT");

    QStringList args;
    // The starter takes the place of a real launch, and its answer becomes the result of Run:
    // "/nowhere" counts as started.
    a->SetStarter([&args](const QString&, const QStringList& arguments) {
        args = arguments;
        return true;
    });
    EXPECT_TRUE(a->Run("/nowhere"));
    EXPECT_EQ(args, QStringList{"&" + QString::number(a->Address())});
}

TEST_F(Channel, StaleSocketsAreRemovedAndLiveOnesKept) {
    const QString path = EndpointPath(12345);
    MakeStaleSocket(path);
    UnixServer server;
    // A file left by a dead process does not block the path: ListenAt takes it over. The second
    // server below finds a live listener there and fails.
    EXPECT_TRUE(ListenAt(server, path));
    UnixServer second;
    EXPECT_FALSE(ListenAt(second, path)) << "a live endpoint keeps its path";
    EXPECT_TRUE(WinConnect::IsWinGone(12345));

    // A new endpoint sweeps the folder of what dead processes left.
    const QString stale = EndpointPath(777);
    MakeStaleSocket(stale);
    // Creating an endpoint is what triggers the sweep. The socket at 12345 stays because something
    // listens there, even though it is a plain server.
    WinConnect third;
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(WinConnect::IsWinGone(a->Address()));
}

TEST_F(Channel, SocketFolderIsPrivateOrRefused) {
    const QString folder = runtime.filePath("pictavo");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(SocketFolder(), folder);
    EXPECT_EQ(EndpointPath(42), folder + "/42");
    EXPECT_TRUE(EndpointPath(0).isEmpty());

    // Closes both endpoints so that the folder can be altered and replaced below.
    a.reset();
    b.reset();
    const QByteArray path = QFile::encodeName(folder);
    QTemporaryDir elsewhere;
    // Refusal shows in two ways: the folder is an empty string, and a new endpoint has the address
    // 0.
    const auto refused = [&](const char* what) {
        EXPECT_TRUE(SocketFolder().isEmpty()) << what;
        EXPECT_EQ(WinConnect().Address(), 0) << what;
    };
    ASSERT_EQ(::chmod(path.constData(), 0755), 0);
    refused("others may enter");
    // Puts the mode back, so the next refusal cannot be due to the permissions.
    ASSERT_EQ(::chmod(path.constData(), 0700), 0);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // QTemporaryDir makes its folder for the owner alone, so the target would pass the permission
    // check; being a link must be enough for refusal.
    ASSERT_EQ(::symlink(QFile::encodeName(elsewhere.path()).constData(), path.constData()), 0);
    refused("a link");
    ASSERT_EQ(::unlink(path.constData()), 0);
    QFile plain(folder);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    refused("a file");
}

namespace {
// Runs the event loop until `done` or `ms` have passed.
template <typename Done>
bool Await(Done done, int ms = 5000) {
    // Asks once more after the deadline, so a condition met in the last round still counts. A
    // condition that is never true turns this into a plain pause that keeps events running.
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// An endpoint that takes connections and never reads or answers them.
struct Mute {
    // Listening is enough for a client to connect, since the system completes connections into the
    // queue; nothing here ever reads or acknowledges.
    explicit Mute(qint32 address) { EXPECT_TRUE(ListenAt(server, EndpointPath(address))); }
    int Connections() {
        int n = 0;
        while (UnixSocket* s = server.NextPendingConnection()) {
            kept.push_back(s);
            ++n;
        }
        // The total so far, not only the newly taken ones. The sockets are kept open, so a client
        // meets silence rather than a hang-up.
        return int(kept.size());
    }
    UnixServer server;
    std::vector<UnixSocket*> kept;
};
}  // namespace

TEST_F(Channel, PeerThatDoesNotAcknowledgeInTimeIsGoneAndForgotten) {
    Mute mute(4242);
    a->mHwnd = 4242;
    // Short, to keep the test quick; the limit of 2000 ms below leaves room for a slow machine.
    a->SetAckDeadline(200);
    const auto gone = GoneOf(*a);
    int ended = 0;
    QObject::connect(a.get(), &WinConnect::SendingEnded, a.get(), [&ended] { ++ended; });
    QElapsedTimer took;
    took.start();
    EXPECT_FALSE(a->Send("hello"));
    EXPECT_LT(took.elapsed(), 2000);
    EXPECT_EQ(*gone, std::vector<qint32>{4242});
    // Forgetting the address means that a later Send fails at once instead of waiting through the
    // deadline again.
    EXPECT_EQ(a->mHwnd, 0);
    EXPECT_FALSE(a->Sending());
    // The end of sending is announced on failure too, and just once.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(mute.Connections(), 1);

    // A peer that answers in time sees nothing of the deadline, handling nested messages
    // included.
    a->mHwnd = b->Address();
    QObject::connect(b.get(), &WinConnect::MessageArrived, b.get(), [this](const QString& t) {
        if (t == "ping") b->Send("pong");
    });
    EXPECT_TRUE(a->Send("ping"));
    EXPECT_EQ(receivedByA, QStringList{"pong"});
    EXPECT_EQ(a->mHwnd, b->Address());
    EXPECT_EQ(gone->size(), 1u);
}

TEST_F(Channel, NestingDeeperThanTheCapIsAcknowledgedUnhandled) {
    // Each side answers every message with another from inside its handler.
    for (WinConnect* side : {a.get(), b.get()})
        QObject::connect(side, &WinConnect::MessageArrived, side,
                         [side](const QString& t) { side->Send(t + "+"); });
    // The texts grow as they bounce: "x" to b, "x+" to a, "x++" to b. Once both sides have handled
    // kMaxNesting of them, the next is acknowledged without reaching a handler, so no further
    // reply is sent and the waiting sends return one by one.
    EXPECT_TRUE(a->Send("x"));
    EXPECT_EQ(receivedByB.size(), WinConnect::kMaxNesting);
    EXPECT_EQ(receivedByA.size(), WinConnect::kMaxNesting);
    EXPECT_FALSE(a->Sending());
    EXPECT_TRUE(a->Send("again")) << "the chain unwound";
}

TEST_F(Channel, IdleConnectionsAreCappedAndDroppedAfterTheReadDeadline) {
    b->SetReadDeadline(1500);
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    // Three times the cap, so that well over the permitted number are waiting at once.
    for (int i = 0; i < 3 * WinConnect::kMaxUnread; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(EndpointPath(b->Address()));
        ASSERT_TRUE(idle.back()->waitForConnected(2000));
    }
    // Half a message counts as idle too.
    idle.front()->write(QByteArray("\x05\0\0\0ab", 6));
    const auto open = [&idle] {
        return std::count_if(idle.begin(), idle.end(), [](const auto& s) {
            return s->state() == QLocalSocket::ConnectedState;
        });
    };
    // The wait is shorter than the read deadline of 1500 ms, so what shows here is the cap at
    // work; the remaining connections fall to the deadline further down.
    ASSERT_TRUE(Await([&] { return open() <= WinConnect::kMaxUnread; }, 1000));
    EXPECT_TRUE(a->Send("through")) << "a whole message passes at once";
    EXPECT_EQ(receivedByB, QStringList{"through"});
    EXPECT_TRUE(Await([&] { return open() == 0; }));
    for (const auto& s : idle) EXPECT_TRUE(s->readAll().isEmpty());
    EXPECT_TRUE(QFile::exists(EndpointPath(b->Address())));
}

TEST_F(Channel, EndpointOutlivesRunningOutOfDescriptors) {
    // With no descriptor left to accept it, a connection waits in the backlog: the endpoint
    // keeps its socket and address, and serves the connection once descriptors are free.
    // (First the probes of b's start-up are taken.)
    Await([] { return false; }, 100);
    QLocalSocket client;
    client.connectToServer(EndpointPath(b->Address()));
    ASSERT_TRUE(client.waitForConnected(2000));
    std::vector<int> filler;
    // Duplicates standard input until the process has no descriptor left, which makes the
    // endpoint's next accept fail.
    for (int fd; (fd = ::dup(0)) >= 0;) filler.push_back(fd);
    Await([] { return false; }, 300);
    // Only noted here and checked after the descriptors have been given back, so that they are
    // freed whatever the result.
    const bool kept = QFile::exists(EndpointPath(b->Address()));
    for (int fd : filler) ::close(fd);
    EXPECT_TRUE(kept);
    client.write(QByteArray("\x05\0\0\0first", 9));
    ASSERT_TRUE(Await([&] { return client.bytesAvailable() > 0; }));
    // The acknowledgement is a single byte, 6, and nothing else is sent back.
    EXPECT_EQ(client.readAll(), QByteArray(1, '\x06'));
    EXPECT_TRUE(a->Send("back"));
    EXPECT_EQ(receivedByB, QStringList({"first", "back"}));
}

TEST_F(Channel, SenderHangingUpWhileItsMessageIsHandledLeavesTheEndpointWhole) {
    // b's handler lets events run (as one that sends does); the sender is gone by then.
    QObject::connect(b.get(), &WinConnect::MessageArrived, b.get(), [](const QString& t) {
        // Keeps the handler running for 200 ms with events served, so the hang-up is noticed in
        // the middle of it.
        if (t == "bye") Await([] { return false; }, 200);
    });
    {
        // The inner scope closes the sender as soon as its bytes are written, before b has run any
        // events to read them.
        QLocalSocket sender;
        sender.connectToServer(EndpointPath(b->Address()));
        ASSERT_TRUE(sender.waitForConnected(2000));
        sender.write(QByteArray("\x03\0\0\0bye", 7));
        ASSERT_TRUE(sender.waitForBytesWritten(2000));
    }
    ASSERT_TRUE(Await([&] { return receivedByB.size() == 1; }));
    // Leaves time for whatever the closed connection still sets off before the endpoint is tried
    // again.
    Await([] { return false; }, 300);
    EXPECT_TRUE(a->Send("still here"));
    EXPECT_EQ(receivedByB, (QStringList{"bye", "still here"}));
}

TEST_F(Channel, BusyEndpointIsNotTakenForStale) {
    // Its backlog is full: a connect times out, and is not refused.
    const QString path = EndpointPath(31337);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::copy(name.begin(), name.end(), addr.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(fd, 0), 0);
    std::vector<int> clients;
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, so that a full queue fails the connect at once instead of stopping the
        // test. The first failure shows that the queue is full and ends the loop.
        const int c = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (::connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            ::close(c);
            break;
        }
        clients.push_back(c);
    }
    // Refusal alone marks an endpoint as stale. This one merely fails to answer within 100 ms, so
    // the sweep must keep its file.
    EXPECT_FALSE(EndpointRefuses(path, 100));
    RemoveStaleEndpoints(QFileInfo(path).path(), 100);
    EXPECT_TRUE(QFile::exists(path));
    for (int c : clients) ::close(c);
    ::close(fd);
    // With the listener closed the file remains but connects are refused, so the same sweep now
    // removes it.
    EXPECT_TRUE(EndpointRefuses(path, 100));
    RemoveStaleEndpoints(QFileInfo(path).path(), 100);
    EXPECT_FALSE(QFile::exists(path));
}
