#pragma once

#include <QString>
#include <QStringList>

namespace pictavo {

class Editor;

// The Plug-ins menu mnuPlugins, hidden unless the preferences show it. Its family
// mnuPluginsRun(i) starts as the "(空)" placeholder; each plug-in item shows the plug-in's name
// and keeps its file name as the tag, by which it is started.

// A plug-in is every executable regular file in `folder` (links to one included, hidden
// files not), in name order.
QStringList ListPlugins(const QString& folder);
// "blur.exe" and "blur" give "blur".
QString PluginName(const QString& fileName);
// The first free item (the placeholder) or a new one takes the plug-in file `fileName`.
void AddPluginMenuItem(Editor& editor, const QString& fileName);
// One item for each plug-in of `folder`; none leaves the disabled "(空)".
void FillPluginMenu(Editor& editor, const QString& folder);
// The file name of item `index`; empty for the placeholder or an index without an item.
QString PluginMenuTag(const Editor& editor, int index);

}  // namespace pictavo
