#pragma once

namespace pictavo {

class Editor;

// The "Yes" of the close request for document i: writes its icon file, or runs Save As for
// it. False when nothing was saved, which abandons the close.
bool SaveDocumentForClose(Editor& editor, int icon);

}  // namespace pictavo
