#pragma once

#include <QStringList>

namespace pictavo {

// `pictavo-cli eval TEXT`: prints the expression's value (up to 15 significant digits) and
// returns 0, or prints why it has none to standard error and returns 1. `args` are the words
// after the command's name.
int RunEval(const QStringList& args);

// `pictavo-cli filter FILTER.ccf IN OUT [--ui ANSWER]...`: runs the filter over IN's picture as
// the Filters menu would, with FILTER's own folder standing for Filters, and writes OUT as an
// icon or a bitmap by its extension. Each --ui answers the next prompt; a prompt without an
// answer cancels the run and OUT gets the unchanged picture. On failure nothing is written
// and 1 is returned.
int RunFilterCommand(const QStringList& args);

}  // namespace pictavo
