#pragma once

#include <QString>

namespace pictavo {

class Editor;

// The Filters menu, mnuFiltersRun(i): each item's tag and caption hold a filter's name; item 0
// starts as the "(空)" placeholder with an empty tag.

// Gives the first item with an empty tag, or a new one after the last, the filter `name`.
void AddFilterMenuItem(Editor& editor, const QString& name);
// The index of the first item whose caption is `name` without regard to case; -1 if none.
int FindFilterMenuItem(const Editor& editor, const QString& name);
// One item for each "*.ccf" file of `folder`, in listing order.
void FillFilterMenu(Editor& editor, const QString& folder);
// The tag of item `index`; empty for the placeholder or an index without an item.
QString FilterMenuTag(const Editor& editor, int index);

}  // namespace pictavo
