#include "shell/languages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "editor/editor.h"
#include "picture/app_folder.h"
#include "picture/ini.h"
#include "shell/preferences.h"

namespace pictavo {

namespace {
// The catalogs this module installed carry this name, so that a switch finds and removes them.
const QString kCatalogName = QStringLiteral("pictavoCatalog");
const QString kMenu = QStringLiteral("mnuViewLanguage");
const QString kFamily = QStringLiteral("mnuViewLanguageSet");
const QString kBuiltInEnglish = QStringLiteral(":/translations/pictavo_en.qm");

// "pictavo_de.qm" -> "de".
QString CodeOfCatalog(const QString& fileName) {
    constexpr qsizetype kPrefix = 8;  // "pictavo_"
    constexpr qsizetype kSuffix = 3;  // ".qm"
    return fileName.mid(kPrefix, fileName.size() - kPrefix - kSuffix);
}

// The translators are children of the application: Qt owns what it has installed.
QTranslator* NewCatalog() {
    auto* catalog = new QTranslator(QCoreApplication::instance());
    catalog->setObjectName(kCatalogName);
    return catalog;
}

void RemoveCatalogs() {
    QCoreApplication* app = QCoreApplication::instance();
    for (QTranslator* old :
         app->findChildren<QTranslator*>(kCatalogName, Qt::FindDirectChildrenOnly))
        delete old;
}

bool Install(QTranslator* catalog, bool loaded) {
    if (loaded && QCoreApplication::installTranslator(catalog)) return true;
    delete catalog;
    return false;
}

// Qt's own texts for the language, when Qt ships them.
void InstallQtCatalog(const QString& code) {
    QTranslator* qt = NewCatalog();
    Install(qt, qt->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}
}  // namespace

QString LanguagesFolder() {
    return AppPath(QStringLiteral("Languages"));
}

std::vector<Language> AvailableLanguages(const QString& folder) {
    std::vector<Language> languages{{kChineseCode, QStringLiteral("中文")},
                                    {kEnglishCode, QStringLiteral("English")}};
    for (const QString& file : ListFolder(folder, QStringLiteral("pictavo_*.qm"))) {
        const QString code = CodeOfCatalog(file);
        if (code.isEmpty() || code == kChineseCode || code == kEnglishCode) continue;
        const QString name = QLocale(code).nativeLanguageName();
        languages.push_back({code, name.isEmpty() ? code : name});
    }
    return languages;
}

QString InstallLanguage(const QString& code, const QString& folder) {
    RemoveCatalogs();
    QString installed = kChineseCode;
    if (code == kEnglishCode) {
        QTranslator* english = NewCatalog();
        if (Install(english, english->load(kBuiltInEnglish))) installed = code;
    } else if (code != kChineseCode && !code.isEmpty()) {
        QTranslator* own = NewCatalog();
        const QString file = folder + QStringLiteral("/pictavo_") + code + QStringLiteral(".qm");
        if (Install(own, own->load(file))) installed = code;
    }
    if (installed != kEnglishCode) InstallQtCatalog(installed);
    // The windows hear of the change through posted events; they are delivered now, so that
    // the windows speak the new language before anything else changes their texts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return installed;
}

void FillLanguageMenu(Editor& editor, const QString& folder) {
    std::vector<MenuItem> items;
    for (const Language& language : AvailableLanguages(folder)) {
        MenuItem item;
        item.name = IndexedName(kFamily, int(items.size()));
        item.caption = language.caption;
        item.tag = language.code;
        item.checkable = true;
        item.radio = true;
        item.checked = language.code == kChineseCode;
        items.push_back(item);
    }
    editor.menus.SetItems(kMenu, std::move(items));
}

QString ChosenLanguage(const Editor& editor) {
    for (const MenuItem* item : editor.menus.Family(kMenu, kFamily))
        if (item->checked) return item->tag;
    return kChineseCode;
}

void UseLanguage(Editor& editor, const QString& code) {
    const QString installed = InstallLanguage(code, LanguagesFolder());
    // The new language has the last word over a language pack's menu captions.
    editor.menus.RestoreSourceCaptions();
    for (const MenuItem* item : editor.menus.Family(kMenu, kFamily))
        editor.menus.SetChecked(item->name, item->tag == installed);
}

void ChooseLanguage(Editor& editor, int index) {
    const MenuItem* item = editor.menus.Find(IndexedName(kFamily, index));
    if (!item) return;
    UseLanguage(editor, item->tag);
    // A preference that cannot be written leaves the language switched for this session.
    static_cast<void>(IniWrite(QStringLiteral("Main"), QStringLiteral("LANGUAGE"),
                               ChosenLanguage(editor), PreferencesPath()));
}

void RegisterLanguageCommands(CommandTable& table) {
    table["mnuViewLanguageSet"] = [](Editor& e, int index) { ChooseLanguage(e, index); };
}

}  // namespace pictavo
