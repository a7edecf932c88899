/*
 * Takes the editor from start-up to the close request and keeps its menu items in step with its
 * state in between. StartUp must run before OpenStartFiles, which may close the empty document
 * that StartUp made. Enabling goes through OnMenuOpen, one top menu at a time; EnableMenuItems and
 * FollowEnabling choose which menus to bring up to date. The panel toggles change a menu check and
 * a layout flag together, then lay the editor area out again.
 */
#include "shell/shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "colour/colour_state.h"
#include "document/canvas_view.h"
#include "document/history.h"
#include "document/icon_documents.h"
#include "editor/editor.h"
#include "filter/filter_menu.h"
#include "iconfile/document_commands.h"
#include "iconfile/document_save.h"
#include "iconfile/recovery.h"
#include "picture/app_folder.h"
#include "plugins/plugin_menu.h"
#include "shell/commands.h"
#include "shell/languages.h"
#include "shell/preferences.h"
#include "tools/tool_set.h"

namespace pictavo {

namespace {
// The path tag of the first document, which no other document carries.
const QString kStartTag = QStringLiteral("untitled");

void SetUpFirstDocument(Editor& editor) {
    IconDocument doc;
    doc.picIcon = Surface(32, 32, kTransparent);
    doc.picIcon.Tag = kStartTag;
    doc.txtIcon = IconCaption(kUntitled.toString(), 32, 32);
    doc.iconPos = QPoint(12, 0);
    doc.labelPos = QPoint(6, 36);
    editor.AddIcon(std::move(doc));
    for (Surface& layer : editor.picLyr) layer = Surface(32, 32, kTransparent);
    editor.picTemp = Surface(32, 32, kTransparent);
    editor.picTemp.SetAutoSize(true);
    // The canvas measures the icon's size times the zoom: 320 by 320 at zoom 10.
    editor.picEdit = Surface(32 * editor.mZoom, 32 * editor.mZoom, kTransparent);
    editor.layout.picIconsMove.setHeight(2 * StripEntryHeight(32));
    editor.mCurrIcon = 0;
    editor.mLayer = 0;
    editor.canvasVisible = true;
}

// The first document, as start-up made it, and the only one.
bool OnlyUntouchedStartDocument(const Editor& editor) {
    if (editor.icons.size() != 1) return false;
    const IconDocument& doc = editor.icons[0];
    // The tag alone is not enough: a start document that has been hidden or modified must not be
    // closed as if it were unused.
    return doc.picIcon.Tag == kStartTag && doc.visible && !doc.IsModified();
}

// Closes document 0 and comes back to the current one.
void CloseStartDocument(Editor& editor) {
    const int current = editor.mCurrIcon;
    // CloseIcon is given no index, so document 0 has to be selected first. Going back by index
    // relies on the other documents keeping their places in the list.
    SelectIcon(editor, 0);
    CloseIcon(editor);
    SelectIcon(editor, current);
}
}  // namespace

void StartUp(Editor& editor) {
    RegisterCommands(editor);
    // The first document is part of the window itself; the preferences then zoom its canvas.
    SetUpFirstDocument(editor);
    // The language items must exist before LoadPreferences, which calls UseLanguage to check the
    // one in use.
    FillLanguageMenu(editor, LanguagesFolder());
    LoadPreferences(editor);
    SetUpColourBar(editor);
    editor.CurrentIcon().picIcon.Commit();
    DrawGrid(editor);
    editor.mToolType = kToolPen;
    editor.mColor[1] = kBlack;
    editor.mColor[2] = kWhite;
    editor.picEdit.Refresh();
    editor.picEdit.Commit();

    const QString plugins = AppPath(QStringLiteral("Plugins"));
    const QString filters = AppPath(QStringLiteral("Filters"));
    // An existing folder is left as it is, and the result is not looked at, so start-up goes on
    // even when a folder cannot be made.
    QDir().mkpath(plugins);
    QDir().mkpath(filters);
    FillPluginMenu(editor, plugins);
    FillFilterMenu(editor, filters);
}

void OpenStartFiles(Editor& editor, RecoveryCopies& recovery, const QStringList& files) {
    // Judged before anything is opened, because a further document would make the count differ
    // from one.
    const bool untouched = OnlyUntouchedStartDocument(editor);
    recovery.OfferLeftCopies();
    for (const QString& file : files) OpenNamedFile(editor, file);
    // Only once something opened, so that files which all fail do not leave an empty strip.
    if (untouched && editor.icons.size() > 1 && editor.mCurrIcon != 0) CloseStartDocument(editor);
}

// Returns false, which refuses the close, on Cancel or when a save chosen with Yes does not
// succeed. No goes on to the next document without saving. The two temporary files are removed
// only after every document has been gone through, so a refused close leaves them in place.
bool CloseRequest(Editor& editor) {
    // Settings that cannot be saved do not keep the program open.
    static_cast<void>(SavePreferences(editor));
    for (int i = 0; i < int(editor.icons.size()); ++i) {
        const IconDocument& doc = editor.icons[i];
        // A document with an empty tag is passed over without a question, even when it is
        // modified.
        if (doc.picIcon.Tag.isEmpty() || !doc.IsModified()) continue;
        const Answer answer = editor.host.MessageBox(
            QCoreApplication::translate("MainWindow", "%1 已经改变\r\n您是否需要保存？")
                .arg(ShownFileTitle(doc.picIcon.Tag)),
            QCoreApplication::translate("MainWindow", "保存"), Buttons::YesNoCancel,
            MessageIcon::Question);
        if (answer == Answer::Cancel) return false;
        if (answer == Answer::Yes && !SaveDocumentForClose(editor, i)) return false;
    }
    QFile::remove(AppPath(QStringLiteral("temp.bmp")));
    QFile::remove(AppPath(QStringLiteral("temp.ico")));
    return true;
}

// Sets the enabled state of the items in one top menu from the visible canvas, the undo history
// and the selection. It only writes item states, so it can also be called when no menu is being
// opened. A menu name not tested here changes nothing.
void OnMenuOpen(Editor& editor, const QString& menu) {
    const bool shown = editor.canvasVisible;
    auto enable = [&](std::initializer_list<const char*> names, bool on) {
        for (const char* name : names) editor.menus.SetEnabled(QString::fromLatin1(name), on);
    };
    if (menu == QLatin1String("mnuFile")) {
        enable({"mnuFileClose", "mnuFileSave", "mnuFileSaveAs", "mnuFileSaveAllAs"}, shown);
    } else if (menu == QLatin1String("mnuEdit")) {
        enable({"mnuEditSelAll", "mnuEditPaste"}, shown);
        editor.menus.SetEnabled(QStringLiteral("mnuEditUndo"), CanUndo(editor));
        editor.menus.SetEnabled(QStringLiteral("mnuEditRedo"), CanRedo(editor));
        // These three need a visible selection, not just a canvas. They change together, which
        // lets FollowEnabling look at Cut alone.
        enable({"mnuEditCut", "mnuEditCopy", "mnuEditDelete"}, editor.SelectionVisible());
    } else if (menu == QLatin1String("mnuView")) {
        enable({"mnuViewZoom", "mnuViewGrid"}, shown);
    } else if (menu == QLatin1String("mnuImage")) {
        enable({"mnuImageClear", "mnuImageFlipHo", "mnuImageFlipVert", "mnuImageRotate",
                "mnuImageOriginal", "mnuImageCopyTo"},
               shown);
    } else if (menu == QLatin1String("mnuHelp")) {
        enable({"mnuHelpTest"}, shown);
    } else if (menu == QLatin1String("mnuFilters") || menu == QLatin1String("mnuPlugins")) {
        // Items with the placeholder caption keep the state they have.
        for (const MenuItem& item : editor.menus.Find(menu)->items)
            if (item.caption != kPlaceholderCaption) editor.menus.SetEnabled(item.name, shown);
    }
}

void EnableMenuItems(Editor& editor) {
    QStringList tops;
    // The names are copied first, so that the menu list is not being walked while OnMenuOpen
    // changes items in it.
    for (const MenuItem& top : editor.menus.Menus()) tops << top.name;
    for (const QString& top : tops) OnMenuOpen(editor, top);
}

void FollowEnabling(Editor& editor, ViewChange change) {
    // A canvas change affects items in several menus, so all of them are brought up to date; a
    // history change concerns Undo and Redo, both under Edit.
    if (change.part == ViewPart::Canvas) return EnableMenuItems(editor);
    if (change.part == ViewPart::History) return OnMenuOpen(editor, QStringLiteral("mnuEdit"));
    if (change.part != ViewPart::Selection) return;
    // The frame moves on every pointer move of a drag; only its showing or hiding matters.
    const MenuItem* cut = editor.menus.Find(QStringLiteral("mnuEditCut"));
    // Cut's enabled state records the visibility last applied, so the menu is updated only when
    // that differs from the present one.
    if (cut && cut->enabled != editor.SelectionVisible())
        OnMenuOpen(editor, QStringLiteral("mnuEdit"));
}

void ToggleBrushesPanel(Editor& editor) {
    // The menu check is the state being flipped, and the layout flag follows it. SavePreferences
    // reads the check, so the two must not drift apart. LayoutBack comes last because it works
    // from the new flag.
    const bool on = !editor.menus.IsChecked(QStringLiteral("mnuViewBrushes"));
    editor.menus.SetChecked(QStringLiteral("mnuViewBrushes"), on);
    editor.layout.brushesVisible = on;
    LayoutBack(editor.layout);
}

// Keeps the same order as ToggleBrushesPanel: check, flag, then layout.
void ToggleLayersPanel(Editor& editor) {
    const bool on = !editor.menus.IsChecked(QStringLiteral("mnuViewLayers"));
    editor.menus.SetChecked(QStringLiteral("mnuViewLayers"), on);
    editor.layout.layersVisible = on;
    LayoutBack(editor.layout);
}

void ClickBack(Editor& editor) {
    // When the host returns no colour, the present one stays.
    if (const auto colour = editor.host.ChooseColour(editor.backColor)) editor.backColor = *colour;
}

void ClickOptEdit(Editor& editor) {
    editor.host.MessageBox(editor.mBrushData, QStringLiteral("Pictavo"), Buttons::Ok,
                           MessageIcon::None);
}

void RegisterViewCommands(CommandTable& table) {
    // The item's index is passed on as the zoom itself, so index 8 asks for zoom 8; the other
    // three commands ignore their index.
    table["mnuViewZoomSize"] = [](Editor& e, int z) { Zoom(e, z); };
    table["mnuViewGrid"] = [](Editor& e, int) { ToggleGrid(e); };
    table["mnuViewBrushes"] = [](Editor& e, int) { ToggleBrushesPanel(e); };
    table["mnuViewLayers"] = [](Editor& e, int) { ToggleLayersPanel(e); };
}

}  // namespace pictavo
