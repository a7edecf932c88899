/*
 * Plays both ends of the plug-in protocol in one process: a PluginSession answers for the editor
 * and a WinConnect stands for the plug-in. Messages carry only short text; pictures pass through
 * the single file temp.bmp, so a receiver has to read it before the next message overwrites it. A
 * start hands over "&" with the session's address, the plug-in's "@" with its own address makes it
 * the peer, and a "$" message names the current document's picture. After that "+" asks for the
 * open documents, "<" and ">" make a new one, and "!" writes into the current layer.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>

#include "document/history.h"
#include "document/icon_documents.h"
#include "iconfile/document_commands.h"
#include "picture/bmp_codec.h"
#include "plugins/plugin_menu.h"
#include "plugins/plugin_session.h"
#include "plugins/plugin_wire.h"
#include "plugins/socket_folder.h"
#include "plugins/unix_socket.h"
#include "support/editor_fixture.h"

using namespace pictavo;

namespace {
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kGreen = Rgb(0, 255, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kYellow = Rgb(255, 255, 0);

// The editor with its plug-in session, and a plug-in played by a second endpoint in this
// process that records every message and reads the exchange file whenever a message names it.
class Plugins : public EditorTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        // Set before either endpoint is created, so both work in this test's own directory;
        // TearDown unsets it only after both are gone.
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        EditorTest::SetUp();
        session = std::make_unique<PluginSession>(editor);
        session->afterMessage = [this] { ++handled; };
        plugin = MakePlugin(received, pictures);
    }
    void TearDown() override {
        // Teardown runs in reverse order: the session was built on the fixture's editor, so it
        // goes before EditorTest cleans up.
        plugin.reset();
        session.reset();
        EditorTest::TearDown();
        qunsetenv("XDG_RUNTIME_DIR");
    }

    // The lambda keeps references to both lists, so they must outlive the returned endpoint; a
    // local list has to be declared before it.
    std::unique_ptr<WinConnect> MakePlugin(QStringList& messages, std::vector<Picture>& read) {
        auto wc = std::make_unique<WinConnect>();
        QObject::connect(wc.get(), &WinConnect::MessageArrived, wc.get(),
                         [this, &messages, &read](const QString& text) {
                             messages << text;
                             // Matches "$path" as well as "-2-path". The picture is read at once,
                             // inside the signal, because the sender reuses the file for its next
                             // document.
                             if (text.endsWith(ExchangeFile())) read.push_back(ReadExchange());
                         });
        return wc;
    }

    // The user chooses the plug-in; it answers the start with its command line.
    void StartPlugin(WinConnect& wc) {
        // Each call appends another item, so the last one is the item just added; the number in
        // its name, as in "mnuPluginsRun(1)", is what RunPlugin takes.
        AddPluginMenuItem(editor, "fake");
        session->RunPlugin(
            SplitIndexedName(editor.menus.Find("mnuPlugins")->items.back().name).second);
        ASSERT_FALSE(host.started.empty());
        ASSERT_EQ(host.started.back().second.size(), 1);
        wc.SetCommand(host.started.back().second.front());
    }

    QString ExchangeFile() const { return AppFile("temp.bmp"); }
    // An unreadable file gives an empty picture instead of an error, so a test has to check the
    // size or IsEmpty.
    Picture ReadExchange() const { return ReadPictureFile(ExchangeFile()).ValueOr({}); }
    // An exchange picture of `size`, red but for the colour key at the given pixels.
    void WriteExchange(int size, std::initializer_list<QPoint> keyed) {
        Surface s(size, size, kRed);
        for (const QPoint& p : keyed) s.SetPixel(p.x(), p.y(), kColourKey);
        ASSERT_TRUE(SavePicture(s.Snapshot(), ExchangeFile()));
    }
    // Fills only the document's icon picture, not its layers. FillBox includes its far corner,
    // hence 31 for an icon 32 wide.
    void Paint(int icon, Colour c) {
        Surface& s = editor.icons[icon].picIcon;
        s.FillBox(0, 0, s.Width() - 1, s.Height() - 1, c);
    }
    // A closed document keeps its slot in editor.icons, so the vector's size is no count of open
    // ones; an empty Tag marks the closed slots.
    int OpenCount() const {
        int n = 0;
        for (const IconDocument& doc : editor.icons) n += doc.picIcon.Tag.isEmpty() ? 0 : 1;
        return n;
    }

    QTemporaryDir runtime;
    std::unique_ptr<PluginSession> session;
    std::unique_ptr<WinConnect> plugin;
    QStringList received;
    std::vector<Picture> pictures;
    int handled = 0;
};
}  // namespace

TEST_F(Plugins, HandshakeSendsTheCurrentDocumentsPath) {
    Paint(0, kBlue);
    StartPlugin(*plugin);
    EXPECT_EQ(host.started.back().first, AppFile("Plugins/fake"));
    EXPECT_EQ(host.started.back().second.front(), "&" + QString::number(session->wc.Address()));
    EXPECT_EQ(session->wc.mHwnd, plugin->Address());
    ASSERT_EQ(received, QStringList{"$" + ExchangeFile()});
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].Width(), 32);
    EXPECT_EQ(pictures[0].Pixel(31, 31), kBlue);
    EXPECT_EQ(handled, 1);
}

TEST_F(Plugins, HandshakeWithoutNumberEndsAfterWritingTheFile) {
    // No start has taken place, so the session's address is set by hand to let Send reach it.
    plugin->mHwnd = session->wc.Address();
    // None of these has a plain number right after "@", so no peer is set and nothing is sent, yet
    // the picture is written before that is found out.
    for (const char* text : {"@12x", "@", "@ 12"}) plugin->Send(text);
    EXPECT_EQ(session->wc.mHwnd, 0);
    EXPECT_TRUE(received.isEmpty());
    EXPECT_TRUE(QFile::exists(ExchangeFile()));
}

TEST_F(Plugins, RequestAllSendsOpenDocumentsInStripOrder) {
    Paint(0, kRed);
    CreateIconSlot(editor, 16);
    Paint(1, kGreen);
    CreateIconSlot(editor, 48);
    Paint(2, kBlue);
    SelectIcon(editor, 1);
    CloseIcon(editor);
    // The closed slot 1 is not reused: this document becomes slot 3. The messages count open
    // documents, so slots 0, 2 and 3 go out as 1, 2 and 3.
    CreateIconSlot(editor, 16);
    Paint(3, kYellow);
    StartPlugin(*plugin);
    received.clear();
    pictures.clear();

    // Only the first character selects the request; the text after it is ignored.
    EXPECT_TRUE(plugin->Send("+ and more"));
    const QString path = ExchangeFile();
    EXPECT_EQ(received, (QStringList{"-1-" + path, "-2-" + path, "-3-" + path}));
    ASSERT_EQ(pictures.size(), 3u);
    const std::pair<int, Colour> expected[] = {{32, kRed}, {48, kBlue}, {16, kYellow}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pictures[i].Width(), expected[i].first) << i;
        EXPECT_EQ(pictures[i].Pixel(0, 0), expected[i].second) << i;
    }
}

TEST_F(Plugins, DocumentAddedDuringRequestIsNeitherSentNorBreaksIt) {
    CreateIconSlot(editor, 16);
    StartPlugin(*plugin);
    received.clear();
    // Connected after the recorder from MakePlugin, so it runs second: the picture sent with "-1-"
    // has been read before WriteExchange replaces it.
    QObject::connect(plugin.get(), &WinConnect::MessageArrived, plugin.get(),
                     [this](const QString& text) {
                         if (!text.startsWith("-1-")) return;
                         WriteExchange(32, {});
                         // Sent while the session is still working through "+". It adds a third
                         // document, but only the two that were open when the request came are
                         // sent.
                         plugin->Send("<");
                     });
    EXPECT_TRUE(plugin->Send("+"));
    EXPECT_EQ(received, (QStringList{"-1-" + ExchangeFile(), "-2-" + ExchangeFile()}));
    EXPECT_EQ(OpenCount(), 3);
    EXPECT_EQ(editor.CurrentIcon().picIcon.Width(), 32);
}

TEST_F(Plugins, NewDocumentTakesExchangePictureWithKeyTransparent) {
    StartPlugin(*plugin);
    for (const auto& [message, size] : {std::pair{">", 16}, {"<tail ignored", 32}}) {
        const size_t before = editor.icons.size();
        // The two opposite corners hold the colour key, so a conversion that stops one row or
        // column short is noticed; (1, 0) stays red as the counterpart.
        WriteExchange(size, {{0, 0}, {size - 1, size - 1}});
        EXPECT_TRUE(plugin->Send(message));
        ASSERT_EQ(editor.icons.size(), before + 1) << message;
        const IconDocument& doc = editor.CurrentIcon();
        EXPECT_EQ(editor.mCurrIcon, int(before));
        EXPECT_TRUE(doc.IsModified()) << "no file holds the picture";
        EXPECT_FALSE(doc.history->canUndo()) << "the history starts with the picture";
        EXPECT_EQ(doc.picIcon.Width(), size);
        const Surface& layer = editor.CurrentLayer();
        EXPECT_EQ(layer.Width(), size);
        EXPECT_EQ(editor.picLyr[Editor::kLayers - 1].Width(), size) << "every layer sized";
        EXPECT_EQ(layer.GetPicture().Pixel(0, 0), kTransparent);
        EXPECT_EQ(layer.GetPicture().Pixel(size - 1, size - 1), kTransparent);
        EXPECT_EQ(layer.GetPicture().Pixel(1, 0), kRed);
        EXPECT_EQ(doc.picIcon.At(size - 1, size - 1), kTransparent);
        const int z = editor.mZoom;
        // Icon pixel (1, 0) starts at canvas x = z, so with a zoom of 20 the point (21, 1) lies
        // inside its cell.
        EXPECT_EQ(editor.picEdit.At(z + 1, 1), kRed) << "canvas repainted";
    }
}

TEST_F(Plugins, IntoCurrentConvertsKeyOverWholeLargeDocumentAndCanBeUndone) {
    CreateIconSlot(editor, 48);
    editor.mLayer = 2;
    editor.CurrentLayer().SetPixel(5, 5, kGreen);
    StartPlugin(*plugin);
    // These corners lie beyond 32 pixels, so converting only an area of the default icon size
    // would leave the key visible. Pixel (5, 5) is red here and green in the layer, which tells
    // the two states apart.
    WriteExchange(48, {{47, 47}, {0, 47}, {47, 0}});
    EXPECT_TRUE(plugin->Send("!"));
    EXPECT_TRUE(editor.CurrentIcon().IsModified());
    const Picture& layer = editor.picLyr[2].GetPicture();
    for (const QPoint p : {QPoint(47, 47), QPoint(0, 47), QPoint(47, 0)})
        EXPECT_EQ(layer.Pixel(p.x(), p.y()), kTransparent) << p.x() << "," << p.y();
    EXPECT_EQ(layer.Pixel(5, 5), kRed);
    EXPECT_TRUE(editor.picLyr[0].GetPicture().IsEmpty()) << "other layers untouched";
    Undo(editor);
    EXPECT_EQ(editor.picLyr[2].At(5, 5), kGreen);
    EXPECT_FALSE(editor.CurrentIcon().IsModified());
    Redo(editor);
    EXPECT_EQ(editor.picLyr[2].At(5, 5), kRed);
    EXPECT_EQ(editor.picLyr[2].At(47, 47), kTransparent);
    EXPECT_TRUE(editor.CurrentIcon().IsModified());
    // A second undo after the redo shows that redoing keeps the earlier state available.
    Undo(editor);
    EXPECT_EQ(editor.picLyr[2].At(5, 5), kGreen);
    EXPECT_EQ(editor.mLayer, 2);
}

TEST_F(Plugins, UnreadableExchangeFileEndsHandlingAfterWhatWasDone) {
    StartPlugin(*plugin);
    editor.CurrentLayer().SetPixel(1, 1, kGreen);
    QFile broken(ExchangeFile());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Begins with the "BM" mark of a bitmap, but what follows is no valid header, so reading
    // fails.
    broken.write("BM not a picture");
    broken.close();

    EXPECT_TRUE(plugin->Send("!"));
    EXPECT_FALSE(editor.icons[0].IsModified()) << "nothing changed";
    EXPECT_EQ(editor.CurrentLayer().At(1, 1), kGreen);

    // Here the document is created before the file is read, so the failure leaves an empty one of
    // 16 pixels, already marked as modified. With "!" there is no such first step and nothing
    // changes.
    EXPECT_TRUE(plugin->Send(">"));
    EXPECT_EQ(editor.icons.size(), 2u) << "the new empty document stays";
    EXPECT_TRUE(editor.CurrentIcon().IsModified());
    EXPECT_EQ(editor.CurrentIcon().picIcon.Width(), 16);
    EXPECT_EQ(editor.CurrentLayer().At(3, 3), kTransparent);
}

TEST_F(Plugins, OtherMessagesAndClosedDocumentChangeNothing) {
    StartPlugin(*plugin);
    received.clear();
    WriteExchange(32, {});
    // The first character decides: "x!" and " >" contain a request character, but not in first
    // place.
    for (const char* text : {"x!", "", "$abc", "-1-x", " >", "?"}) plugin->Send(text);
    EXPECT_EQ(editor.icons.size(), 1u);
    EXPECT_FALSE(editor.icons[0].IsModified());
    EXPECT_TRUE(received.isEmpty());

    CloseIcon(editor);
    // The message is still delivered and Send succeeds, but with no document open the picture is
    // not taken over.
    EXPECT_TRUE(plugin->Send("!"));
    EXPECT_FALSE(editor.icons[0].IsModified());
    EXPECT_TRUE(editor.CurrentLayer().GetPicture().IsEmpty());
}

TEST_F(Plugins, LatestHandshakeNamesTheOnePeer) {
    QStringList secondReceived;
    std::vector<Picture> secondPictures;
    auto second = MakePlugin(secondReceived, secondPictures);
    StartPlugin(*plugin);
    StartPlugin(*second);
    EXPECT_EQ(session->wc.mHwnd, second->Address());
    received.clear();
    secondReceived.clear();
    // The session holds one peer address, so the answer goes to the plug-in of the latest
    // handshake, even though the first one asked.
    EXPECT_TRUE(plugin->Send("+"));
    EXPECT_TRUE(received.isEmpty());
    EXPECT_EQ(secondReceived, QStringList{"-1-" + ExchangeFile()});
}

namespace {
// A plug-in that takes connections and never reads or acknowledges them.
struct MutePlugin {
    // EXPECT and not ASSERT, since ASSERT returns from the function and cannot be used in a
    // constructor.
    explicit MutePlugin(qint32 address) { EXPECT_TRUE(ListenAt(server, EndpointPath(address))); }
    // Collects the waiting connections and returns the total so far, so an unchanged number in a
    // later call means that nobody connected in between.
    int Connections() {
        while (UnixSocket* s = server.NextPendingConnection()) kept.push_back(s);
        return int(kept.size());
    }
    UnixServer server;
    std::vector<UnixSocket*> kept;
};
}  // namespace

TEST_F(Plugins, SlowPluginGetsNothingMoreAfterTheDeadline) {
    Paint(0, kRed);
    CreateIconSlot(editor, 16);
    Paint(1, kGreen);
    CreateIconSlot(editor, 16);
    MutePlugin mute(4242);
    session->wc.SetAckDeadline(200);
    // Names the mute endpoint as peer without a handshake; the request itself comes from the
    // ordinary plug-in.
    session->wc.mHwnd = 4242;
    plugin->mHwnd = session->wc.Address();

    EXPECT_TRUE(plugin->Send("+")) << "the editor answers the request once it gave up";
    EXPECT_EQ(mute.Connections(), 1) << "no further \"-\"";
    const Picture file = ReadExchange();
    ASSERT_FALSE(file.IsEmpty());
    // Red is document 1. Had the session gone on after the missed deadline, the file would hold
    // the green of document 2.
    EXPECT_EQ(file.Pixel(0, 0), kRed) << "the file the plug-in may still read stays";
    EXPECT_EQ(session->wc.mHwnd, 0);

    // The gone plug-in gets nothing; a new handshake names a peer again.
    EXPECT_TRUE(plugin->Send("+"));
    EXPECT_EQ(mute.Connections(), 1);
    StartPlugin(*plugin);
    EXPECT_EQ(received, QStringList{"$" + ExchangeFile()});
}

TEST_F(Plugins, HandshakeWithoutShownDocumentWritesAndSendsNothing) {
    Paint(0, kRed);
    CloseIcon(editor);
    ASSERT_FALSE(editor.canvasVisible);
    StartPlugin(*plugin);
    // The peer is recorded even though there is no picture to send, so later requests can still be
    // answered.
    EXPECT_EQ(session->wc.mHwnd, plugin->Address());
    EXPECT_TRUE(received.isEmpty());
    EXPECT_FALSE(QFile::exists(ExchangeFile()));
}

TEST_F(Plugins, HandshakeSendsNothingWhenTheFileCannotBeWritten) {
    // A directory at that path makes writing the file fail.
    ASSERT_TRUE(QDir().mkpath(ExchangeFile()));
    StartPlugin(*plugin);
    EXPECT_EQ(session->wc.mHwnd, plugin->Address());
    EXPECT_TRUE(received.isEmpty());
}

TEST_F(Plugins, LinkAtTheExchangeFileIsReplacedNotWrittenThrough) {
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("precious");
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    // Writing through this link would overwrite "precious"; both the handshake and the "+" below
    // write to this path.
    ASSERT_TRUE(QFile::link(outside, ExchangeFile()));
    Paint(0, kBlue);
    CreateIconSlot(editor, 16);
    StartPlugin(*plugin);
    EXPECT_TRUE(plugin->Send("+"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep me");
    EXPECT_FALSE(QFileInfo(ExchangeFile()).isSymLink());
    // One picture comes from the handshake, showing the current 16 pixel document, and two from
    // "+" in strip order, so index 1 is the blue first document.
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].Width(), 16) << "the current document";
    EXPECT_EQ(pictures[1].Pixel(0, 0), kBlue);
}

TEST_F(Plugins, MessageWaitsWhileAHandlerLetsEventsRun) {
    // A "<" arriving while a rotation lets events run is handled once the rotation is done.
    StartPlugin(*plugin);
    editor.CurrentLayer().SetPixel(10, 10, kGreen);
    WriteExchange(32, {});
    const auto greens = [](const Surface& s) {
        int n = 0;
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x) n += s.At(x, y) == kGreen;
        return n;
    };
    int calls = 0;
    // The hook runs real Qt events in the middle of the rotation, which gives the waiting "<" its
    // chance to arrive; a document count still at 1 shows that it was held back.
    host.duringProcessEvents = [&] {
        ++calls;
        QCoreApplication::processEvents();
        EXPECT_EQ(editor.icons.size(), 1u) << "handled in the middle of the rotation";
    };
    // Quarter turns are exact and run no events; other angles sample and do.
    host.inputs.push_back("45");
    // The timer fires only once events run, which happens while Send below waits for its answer,
    // so rotation and message overlap.
    QTimer::singleShot(0, [this] { editor.RunCommand("mnuImageRotate"); });
    EXPECT_TRUE(plugin->Send("<"));
    // The lambda refers to the local variable calls, so it must not stay in the host beyond this
    // test.
    host.duringProcessEvents = nullptr;
    ASSERT_GT(calls, 0);
    ASSERT_EQ(editor.icons.size(), 2u);
    // The exchange picture is all red, so a green pixel here would come from the rotated document.
    EXPECT_EQ(greens(editor.CurrentLayer()), 0) << "the new document is whole";
    EXPECT_EQ(greens(editor.CurrentIcon().picIcon), 0);
    SelectIcon(editor, 0);
    EXPECT_GE(greens(editor.CurrentLayer()), 1) << "the rotation is whole";
    EXPECT_EQ(editor.CurrentLayer().At(10, 10), kTransparent);
}

TEST_F(Plugins, PluginAnsweringEachAnswerWithAHandshakeEndsAtTheCap) {
    // Each "$" is answered with a new "@", which brings the next "$", all nested inside the first
    // message. Only kMaxNesting ends this, so exactly that many answers arrive and as many
    // messages are handled.
    QObject::connect(plugin.get(), &WinConnect::MessageArrived, plugin.get(),
                     [this](const QString& text) {
                         if (text.startsWith("$"))
                             plugin->Send("@" + QString::number(plugin->Address()));
                     });
    StartPlugin(*plugin);
    EXPECT_EQ(received.size(), WinConnect::kMaxNesting);
    EXPECT_EQ(handled, WinConnect::kMaxNesting);
}
