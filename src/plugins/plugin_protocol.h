#pragma once

#include <QString>

namespace pictavo {

class Editor;
class WinConnect;

// The exchange file temp.bmp in the app folder, through which pictures pass both ways.
QString ExchangePath();

// The editor's handler of a plug-in message, told by its first character (the rest counts
// only after "@"); messages of any other kind are ignored.
// - "@" + address: the current document goes to the exchange file, the address becomes the
//   peer, and the peer gets "$" + the file's path; with no document shown, only the peer is
//   taken.
// - "+": every open document, in strip order as they are when "+" arrives, goes in turn to
//   the exchange file, each followed by "-" + n + "-" + path (n = 1, 2, ...); a send that
//   fails (the peer gone or too slow) ends it.
// - ">" and "<": a new modified 16x16 or 32x32 document gets the exchange file's picture.
// - "!": the current document, marked modified, gets the exchange file's picture.
// An exchange file that cannot be read, or an address that is not a number, ends the
// handling of that message; what was done before stays done.
void HandlePluginMessage(Editor& editor, WinConnect& wc, const QString& text);

}  // namespace pictavo
