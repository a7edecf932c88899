#include "iconfile/document_commands.h"

#include "shell/editor.h"

namespace pictavo {

bool SaveDocumentForClose(Editor&, int) {
    // Until the icon writer is wired in, nothing can be saved, so the close is abandoned and
    // the document stays open rather than being lost.
    return false;
}

}  // namespace pictavo
