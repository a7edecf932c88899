#pragma once

#include <QString>

#include "editor/menu_model.h"

namespace pictavo {

class Editor;

enum class FilterOutcome {
    Done,
    NotAFilter,  // line 0 is not "filter": nothing changed
    Cancelled,   // a "user_input" prompt got no answer: no pixel changed
    Failed,      // a message was shown and the layer is as it was before the command
};

struct [[nodiscard]] FilterResult {
    FilterOutcome outcome = FilterOutcome::Done;
    QString message;  // the text shown for a failure
};

// `Filters` beside the executable, its name matched without regard to case.
QString FiltersFolder();

// Runs the filter `name` (the file name.ccf in `folder`) once over the current layer of the
// current document, which must exist:
//  1. reads the file; unless its line 0 is "filter" nothing happens;
//  2. picks the section for the layer's width;
//  3. composes layers 0..mLayer into the icon picture, which `red`, `green` and `blue` read,
//     and takes the undo snapshot;
//  4. reads the directives: prompts for `ui`, the pixel range, and "run_filter" chains, which
//     run first (a filter already running in the chain is not started again);
//  5. for every processed pixel that is not transparent, evaluates each channel line and
//     writes the colour, one progress step per row;
//  6. refreshes the icon and marks the document modified.
// An unreadable file, a bad directive argument or an expression without a value stops the
// whole command: the layer goes back as it was and a message says where.
FilterResult RunFilter(Editor& editor, const QString& folder, const QString& name);

// The click on mnuFiltersRun(index): runs the filter the item stands for.
void RunFilterMenuItem(Editor& editor, int index);

void RegisterFilterCommands(CommandTable& table);

}  // namespace pictavo
