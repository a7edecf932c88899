#pragma once

// The language of the editor's texts. The texts in the code are Chinese and stay the source
// texts; another language is a Qt catalog installed in the application: English built into
// the program, any further one a file Languages/pictavo_<code>.qm in the app folder. Qt's own
// catalog for the language (qtbase_<code>.qm) comes with it, so that standard buttons and file
// dialogs speak it too. Installing a catalog retranslates every open window at once.

#include <vector>

#include <QString>

#include "editor/menu_model.h"

namespace pictavo {

class Editor;

inline const QString kChineseCode = QStringLiteral("zh_CN");
inline const QString kEnglishCode = QStringLiteral("en");

struct Language {
    QString code;     // "zh_CN", "en", or the <code> of pictavo_<code>.qm
    QString caption;  // the language's own name
};

// Languages/ in the app folder.
QString LanguagesFolder();

// 中文 and English, then one language for each pictavo_<code>.qm in `folder` (other than those
// two), captioned with the language's own name.
std::vector<Language> AvailableLanguages(const QString& folder);

// Puts the catalogs of `code` in place of those installed before and retranslates the open
// windows before returning. An unknown code, or one whose catalog cannot be read, falls back to
// Chinese; returns the code installed.
QString InstallLanguage(const QString& code, const QString& folder);

// The submenu "语言 Language" at the end of View: one radio item for each available language.
void FillLanguageMenu(Editor& editor, const QString& folder);
// The code of the checked language item.
QString ChosenLanguage(const Editor& editor);
// Installs the language of `code` (Chinese when unknown) and checks its item.
void UseLanguage(Editor& editor, const QString& code);
// A language item chosen: installs it, checks it and writes it to prefs.ini at once.
void ChooseLanguage(Editor& editor, int index);

void RegisterLanguageCommands(CommandTable& table);

}  // namespace pictavo
