/*
 * Gives the fuzz targets their common ground: SetUpOnce prepares the process, Bytes and WriteFile
 * turn an input into something a reader takes, and FuzzEditor runs an editor through its start-up.
 * The application and the app folder last for the whole process, while an editor lasts for one
 * input. SetUpOnce has to run before an editor is made or an app path is written to.
 */
#include "fuzz_support.h"

#include <memory>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "editor/named_controls.h"
#include "shell/shell.h"

namespace pictavo::fuzz {

namespace {
class MenuWindow : public NamedWindow {
public:
    explicit MenuWindow(MenuBar* menus) : mMenus(menus) {}
    QString Name() const override { return QStringLiteral("frmMain"); }
    NamedControls Controls() override { return mMenus ? MenuControls(*mMenus) : NamedControls(); }

private:
    // Not owned. Null until a host is given its menus, and then Controls() is empty.
    MenuBar* mMenus;
};
}  // namespace

void SetUpOnce() {
    static const bool done = [] {
        // Set before the application is made, because Qt chooses its platform plug-in in that
        // constructor.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so both
        // are static too.
        static int argc = 1;
        static char name[] = "pictavo-fuzz";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
        static QTemporaryDir home;
        qputenv("PICTAVO_HOME", home.path().toUtf8());
        return true;
    }();
    static_cast<void>(done);
}

QByteArray Bytes(std::span<const uint8_t> input) {
    return QByteArray(reinterpret_cast<const char*>(input.data()), qsizetype(input.size()));
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

NamedWindows FuzzHost::OpenWindows() {
    NamedWindows out;
    out.push_back(std::make_unique<MenuWindow>(menus));
    return out;
}

std::optional<QString> FuzzHost::InputBox(const QString&, const QString&, const QString&) {
    return QStringLiteral("3");
}

FuzzEditor::FuzzEditor() {
    // The members are already built here, host before editor. StartUp comes last so that a call to
    // OpenWindows() during it finds the menus.
    host.menus = &editor.menus;
    StartUp(editor);
}

}  // namespace pictavo::fuzz
