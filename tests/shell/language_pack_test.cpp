/*
 * Applies language packs to an editor and checks which captions, texts and fonts change. A test
 * writes lan.lpk into a temporary app folder, then either applies it directly or goes through
 * StartUp(), which also reads the preferences. The pack reaches its targets through the host's
 * open windows: WindowsHost offers FakeWindow objects, whose controls are the editor's menu items
 * and ElementControl wrappers that write into plain Element records. The tests then read the
 * results from the menu model and from those records. PICTAVO_HOME has to point to the temporary
 * folder before a path is asked for.
 */
#include <gtest/gtest.h>

#include <map>

#include <QFile>

#include "editor/named_controls.h"
#include "picture/ini.h"
#include "shell/language_pack.h"
#include "shell/languages.h"
#include "shell/preferences.h"
#include "support/editor_fixture.h"

using namespace pictavo;

namespace {

// What a pack did to one fake control: the values it took, and which of the four it refuses.
struct Element {
    QString name;
    std::optional<int> index;
    // These two flags decide whether the setter accepts a value. A refused value leaves the field
    // empty, so a test can see that nothing was stored.
    bool hasCaption = true;
    bool hasText = true;
    QString caption;
    QString text;
    // The starting font and size are values the tests' packs never set, so a control that was left
    // alone can be recognised.
    QString fontName = QStringLiteral("Old Font");
    int fontSize = 9;
};

Element Make(const QString& name, std::optional<int> index, bool hasCaption = true,
             bool hasText = true) {
    Element e;
    e.name = name;
    e.index = index;
    e.hasCaption = hasCaption;
    e.hasText = hasText;
    return e;
}

// A short-lived view of one Element. It writes through the reference, so the results outlast the
// control, but the Element has to outlive it. Each setter returns whether the value was taken.
class ElementControl : public NamedControl {
public:
    explicit ElementControl(Element& e) : mElement(e) {}
    QString Name() const override { return mElement.name; }
    std::optional<int> Index() const override { return mElement.index; }
    bool SetCaption(const QString& c) override {
        if (mElement.hasCaption) mElement.caption = c;
        return mElement.hasCaption;
    }
    bool SetText(const QString& t) override {
        if (mElement.hasText) mElement.text = t;
        return mElement.hasText;
    }
    // An empty name stands for no font and is refused, so the control keeps the one it has.
    // SetFontSize() treats zero and negative sizes the same way.
    bool SetFontName(const QString& n) override {
        if (n.isEmpty()) return false;
        mElement.fontName = n;
        return true;
    }
    bool SetFontSize(int s) override {
        if (s <= 0) return false;
        mElement.fontSize = s;
        return true;
    }

private:
    Element& mElement;
};

// A window with the model's menu items first (when given), then the fake elements.
class FakeWindow : public NamedWindow {
public:
    // Neither the elements nor the menus are copied, so both have to outlive the window. A null
    // menu bar means a window without menu items.
    FakeWindow(QString name, std::vector<Element>& elements, MenuBar* menus)
        : mName(std::move(name)), mElements(elements), mMenus(menus) {}
    QString Name() const override { return mName; }
    // Builds new wrappers on every call. The elements' addresses are handed out, so the vector may
    // not grow while such a list is in use.
    NamedControls Controls() override {
        NamedControls out = mMenus ? MenuControls(*mMenus) : NamedControls();
        for (Element& e : mElements) out.push_back(std::make_unique<ElementControl>(e));
        return out;
    }

private:
    QString mName;
    std::vector<Element>& mElements;
    MenuBar* mMenus;
};

// A scripted host whose open windows are frmMain (the editor's menus and some widgets) and
// frmAbout.
class WindowsHost : public ScriptedHost {
public:
    // Filled in by the fixture's SetUp(), because the host is built before the editor that owns
    // the menus.
    MenuBar* menus = nullptr;
    // The two lblLyr entries form an indexed family. txtText refuses a caption and Frame1 refuses
    // a text, so one pack line can be tried on controls that take just one of the two.
    std::vector<Element> mainElements{Make("lblLyr", 0), Make("lblLyr", 1),
                                      Make("txtText", {}, false, true),
                                      Make("Frame1", {}, true, false)};
    std::vector<Element> aboutElements{Make("cmdOk", {})};

    // Windows are made afresh for each call, but they refer to the same element lists, so changes
    // add up over several packs. Names such as frmText are missing here and count as windows that
    // are not open.
    NamedWindows OpenWindows() override {
        NamedWindows out;
        out.push_back(std::make_unique<FakeWindow>("frmMain", mainElements, menus));
        out.push_back(std::make_unique<FakeWindow>("frmAbout", aboutElements, nullptr));
        return out;
    }
    // Both name and index have to match: Main("lblLyr") without an index finds nothing and throws,
    // which ends the test with a clear failure instead of a bad reference.
    Element& Main(const QString& name, std::optional<int> index = {}) {
        for (Element& e : mainElements)
            if (e.name == name && e.index == index) return e;
        throw std::out_of_range("no such element");
    }
};

class LanguagePack : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        qputenv("PICTAVO_HOME", home.path().toUtf8());
        // The editor exists by now, so the host can offer its menu items as controls of frmMain.
        host.menus = &editor.menus;
    }
    void TearDown() override { qunsetenv("PICTAVO_HOME"); }

    // Writes lan.lpk from lines joined by CR LF.
    void WritePack(const QStringList& lines) { WriteBytes(lines.join("\r\n").toUtf8()); }
    // Takes raw bytes so that tests can write other encodings and broken sequences. The file is
    // closed when the function returns, so the pack is complete on disk before it is applied.
    void WriteBytes(const QByteArray& bytes) {
        QFile f(home.filePath("lan.lpk"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Replaces the pack file but not the editor, so captions set by an earlier call in the same
    // test remain unless the new pack changes them.
    void Apply(const QStringList& lines) {
        WritePack(lines);
        ApplyLanguagePack(editor, LanguagePackPath());
    }
    // Reads the caption stored in the model, not the translated one that ShownCaption() gives. The
    // item has to exist, since the result of Find() is used unchecked.
    QString Caption(const QString& menu) const { return editor.menus.Find(menu)->caption; }

    QTemporaryDir home{QDir::tempPath() + QStringLiteral("/pictavo-XXXXXX")};
    // The host is declared before the editor because the editor is built with it, and so it is
    // also destroyed after it.
    WindowsHost host;
    Editor editor{host};
};

TEST_F(LanguagePack, ChinesePackIsAppliedInFull) {
    // A pack writes an index after a colon, "mnuFileRecentFiles:0", where the menu model has it in
    // brackets, "mnuFileRecentFiles(0)". The first line is a comment.
    Apply({"// 中文语言包", "form=frmMain", "mnuFile=文件(&F)", "mnuFileRecentFiles:0=（空）",
           "lblLyr:1=图层一", "txtText=你好", "Frame1=选项"});
    EXPECT_EQ(Caption("mnuFile"), "文件(&F)");
    EXPECT_EQ(Caption("mnuFileRecentFiles(0)"), "（空）");
    EXPECT_EQ(host.Main("lblLyr", 1).caption, "图层一");
    EXPECT_EQ(host.Main("lblLyr", 0).caption, "");
    // Each property the control lacks is skipped alone.
    EXPECT_EQ(host.Main("txtText").text, "你好");
    EXPECT_EQ(host.Main("Frame1").caption, "选项");
}

TEST_F(LanguagePack, ControlLinesActOnlyAfterAFormLineNamingAnOpenWindow) {
    // mnuFile comes before any form line, and mnuEdit follows a form that is not open, so both are
    // skipped. mnuView fails for another reason: frmAbout is open but has no menu items.
    Apply({"mnuFile=File", "form=frmText", "mnuEdit=Edit", "cmdOk=OK", "form=frmAbout", "cmdOk=OK",
           "mnuView=View"});
    EXPECT_EQ(Caption("mnuFile"), "文件");
    EXPECT_EQ(Caption("mnuEdit"), "编辑");
    EXPECT_EQ(Caption("mnuView"), "视图");
    EXPECT_EQ(host.aboutElements[0].caption, "OK");

    // An unknown form name also ends the previous form; mnuEdit does not fall back to frmMain.
    Apply({"form=frmMain", "mnuFile=File", "form=frmNotOpen", "mnuEdit=Edit"});
    EXPECT_EQ(Caption("mnuFile"), "File");
    EXPECT_EQ(Caption("mnuEdit"), "编辑");
}

TEST_F(LanguagePack, KeywordsIgnoreCaseButWindowAndControlNamesDoNot) {
    Apply({"form=FRMMAIN", "mnuFile=File"});
    EXPECT_EQ(Caption("mnuFile"), "文件");
    // "FORM" works as a keyword, but "MNUFILE" names no control. In " mnuView" the leading space
    // counts as part of the name, so that line finds nothing either.
    Apply({"FORM=frmMain", "MNUFILE=File", "mnuEdit=Edit", " mnuView=View"});
    EXPECT_EQ(Caption("mnuFile"), "文件");
    EXPECT_EQ(Caption("mnuEdit"), "Edit");
    EXPECT_EQ(Caption("mnuView"), "视图");
}

TEST_F(LanguagePack, FontSettingsApplyToLaterControlLinesAndCarryAcrossForms) {
    // A setting works from its line onwards: lblLyr 0 comes before FontSize=12 and keeps 9, lblLyr
    // 1 gets 12. The new form does not reset it, so cmdOk gets the size as well as the font named
    // after it.
    Apply({"form=frmMain", "lblLyr:0=A", "FontSize=12", "lblLyr:1=B", "form=frmAbout",
           "fontname=WenQuanYi Micro Hei", "cmdOk=OK"});
    EXPECT_EQ(host.Main("lblLyr", 0).fontSize, 9);
    EXPECT_EQ(host.Main("lblLyr", 1).fontSize, 12);
    // Without a fontname line a control keeps its font.
    EXPECT_EQ(host.Main("lblLyr", 1).fontName, "Old Font");
    EXPECT_EQ(host.aboutElements[0].fontSize, 12);
    EXPECT_EQ(host.aboutElements[0].fontName, "WenQuanYi Micro Hei");
}

TEST_F(LanguagePack, IndexesThatAreNotNumbersFindNothing) {
    // The indexes "one" and "" are passed over and the lines after them still work. lblLyr:0=W
    // stands last, so W is what element 0 ends with. It also follows fontsize=big, so a size taken
    // from that line would show there.
    Apply({"form=frmMain", "lblLyr:one=X", "lblLyr:=X", "lblLyr:1=Y", "lblLyr=Z",
           "mnuViewZoomSize:5=Five", "fontsize=big", "lblLyr:0=W"});
    EXPECT_EQ(host.Main("lblLyr", 1).caption, "Y");
    // A name without an index finds the family's first element.
    EXPECT_EQ(host.Main("lblLyr", 0).caption, "W");
    EXPECT_EQ(host.Main("lblLyr", 0).fontSize, 9);
    EXPECT_EQ(Caption("mnuViewZoomSize(5)"), "Five");
}

TEST_F(LanguagePack, ValuesRunToTheLineEndAndLinesSplitAtCrLfOnly) {
    // The value starts after the first equals sign, which leaves "a=b" whole. A lone line feed
    // stays inside the value, and an empty value clears the caption instead of being ignored.
    WriteBytes("form=frmMain\r\nmnuFile=a=b\r\nmnuEdit=one\ntwo\r\nmnuView=\r\n");
    ApplyLanguagePack(editor, LanguagePackPath());
    EXPECT_EQ(Caption("mnuFile"), "a=b");
    EXPECT_EQ(Caption("mnuEdit"), "one\ntwo");
    EXPECT_EQ(Caption("mnuView"), "");
}

TEST_F(LanguagePack, PacksInTheChineseCodePageAndWithAByteOrderMarkAreRead) {
    // "文件" in GB18030, which is not valid UTF-8.
    WriteBytes(QByteArray("form=frmMain\r\nmnuFile=") + QByteArray("\xCE\xC4\xBC\xFE", 4));
    ApplyLanguagePack(editor, LanguagePackPath());
    EXPECT_EQ(Caption("mnuFile"), "文件");

    // The literal is split because f is a hexadecimal digit: written in one piece, the last escape
    // would run on into "form". If the mark stayed in the text, the first line would not be read
    // as a form line and mnuFile would keep its caption.
    WriteBytes(
        "\xEF\xBB\xBF"
        "form=frmMain\r\nmnuFile=File");
    ApplyLanguagePack(editor, LanguagePackPath());
    EXPECT_EQ(Caption("mnuFile"), "File");
}

TEST_F(LanguagePack, AnInvalidByteSpoilsOnlyItsOwnLine) {
    // The Latin-1 "é" of "Viéw" is no UTF-8: that line reads in the Chinese code page, the
    // others keep their UTF-8.
    WriteBytes(QByteArray("form=frmMain\r\nmnuFile=文件\r\nmnuView=Vi\xE9w\r\nmnuEdit=编辑"));
    ApplyLanguagePack(editor, LanguagePackPath());
    EXPECT_EQ(Caption("mnuFile"), "文件");
    EXPECT_EQ(Caption("mnuEdit"), "编辑");
    EXPECT_EQ(Caption("mnuView"), "Vi閣");
}

TEST_F(LanguagePack, PackIntegersAreSixteenBitWholeNumbers) {
    // Halves go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. Spaces around the
    // number are allowed. 32767 is the largest 16-bit value; 32768 gives no value instead of
    // wrapping round.
    const std::vector<std::pair<QString, std::optional<int>>> cases = {{"12", 12},
                                                                       {" 12 ", 12},
                                                                       {"12.5", 12},
                                                                       {"13.5", 14},
                                                                       {"-3", -3},
                                                                       {"32767", 32767},
                                                                       {"32768", std::nullopt},
                                                                       {"", std::nullopt},
                                                                       {"x", std::nullopt},
                                                                       {"inf", std::nullopt}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(PackInteger(text), expected) << text.toStdString();
}

TEST_F(LanguagePack, StartUpAppliesLanPkAfterThePreferences) {
    // The pack and the preferences touch the same item, mnuViewGrid: one sets its caption and the
    // other its check mark. Both have to survive start-up.
    WritePack({"form=frmMain", "mnuFile=File", "mnuViewGrid=Grid"});
    QFile prefs(home.filePath("prefs.ini"));
    ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
    prefs.write("[Main]\r\nGRID=0\r\n");
    prefs.close();
    StartUp(editor);
    EXPECT_EQ(Caption("mnuFile"), "File");
    EXPECT_EQ(Caption("mnuViewGrid"), "Grid");
    EXPECT_FALSE(editor.menus.IsChecked("mnuViewGrid"));
}

TEST_F(LanguagePack, StartUpWithoutLanPkKeepsTheChineseCaptions) {
    StartUp(editor);
    EXPECT_EQ(Caption("mnuFile"), "文件");
}

// The shipped English pack renames every fixed menu item; families that show state (recent
// files, filters, plug-ins) and the language submenu, which reads in both languages, keep their
// captions.
TEST_F(LanguagePack, EnglishPackLeavesNoChineseMenuCaption) {
    QFile english(
        QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../share/Languages/English.lpk")));
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    WriteBytes(english.readAll());
    StartUp(editor);
    // Unicode's CJK blocks begin at 0x2E80, so 文 (U+6587) counts as Chinese, while accented Latin
    // letters such as é (U+00E9) do not.
    const auto chinese = [](const QString& s) {
        return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
    };
    // A std::function has a name that the lambda can capture and call, which the walk through
    // nested submenus needs.
    std::function<void(const std::vector<MenuItem>&)> check = [&](const auto& items) {
        for (const MenuItem& item : items) {
            if (item.separator) continue;
            // The index is cut off, so "mnuFileRecentFiles(0)" is compared as
            // "mnuFileRecentFiles". An exempt item skips the caption check alone; its submenu is
            // still visited.
            const QString base = SplitIndexedName(item.name).first;
            if (base != "mnuFileRecentFiles" && base != "mnuFiltersRun" &&
                base != "mnuPluginsRun" && !base.startsWith("mnuViewLanguage")) {
                EXPECT_FALSE(chinese(item.caption)) << item.name.toStdString();
            }
            check(item.items);
        }
    };
    check(editor.menus.Menus());
    EXPECT_EQ(Caption("mnuFile"), "File");
    EXPECT_EQ(Caption("mnuFileRecentFiles(0)"), "(空)");
    EXPECT_EQ(host.Main("lblLyr", 0).caption, "Background");
}

// At start-up the pack has the last word over the chosen language; a language chosen later
// retranslates the pack's captions too.
TEST_F(LanguagePack, ThePackWinsAtStartUpUntilALanguageIsChosen) {
    // English is saved before start-up, so mnuEdit, which the pack does not name, shows "Edit"
    // next to the pack's "Fichier". Choosing language 0 and then 1 gives "文件" and "File": the
    // pack's caption does not come back.
    static_cast<void>(IniWrite("Main", "LANGUAGE", "en", PreferencesPath()));
    WritePack({"form=frmMain", "mnuFile=Fichier", "lblLyr:0=Fond"});
    StartUp(editor);
    EXPECT_EQ(ShownCaption(*editor.menus.Find("mnuFile")), "Fichier");
    EXPECT_EQ(ShownCaption(*editor.menus.Find("mnuEdit")), "Edit");
    EXPECT_EQ(host.Main("lblLyr", 0).caption, "Fond");
    ASSERT_TRUE(editor.RunCommand("mnuViewLanguageSet(0)"));
    EXPECT_EQ(ShownCaption(*editor.menus.Find("mnuFile")), "文件");
    ASSERT_TRUE(editor.RunCommand("mnuViewLanguageSet(1)"));
    EXPECT_EQ(ShownCaption(*editor.menus.Find("mnuFile")), "File");
    // The installed language belongs to the whole application and this fixture's TearDown() does
    // not reset it, so Chinese is put back here for the tests that follow.
    InstallLanguage(kChineseCode, QString());
}

}  // namespace
