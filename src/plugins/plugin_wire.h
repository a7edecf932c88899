#pragma once

#include "picture/colour.h"

namespace pictavo {

// The plug-in protocol's fixed parts, shared by the editor and the plug-in library. A message
// is told by its first character; pictures pass through the exchange file temp.bmp in the
// editor's app folder, whose full path travels in the messages.
namespace plugin_message {
inline constexpr char16_t kHandshake = u'@';    // plug-in: "@" + its address
inline constexpr char16_t kCurrent = u'$';      // editor: "$" + path; the current document
inline constexpr char16_t kRequestAll = u'+';   // plug-in: send every open document
inline constexpr char16_t kOneOfAll = u'-';     // editor: "-" + n + "-" + path, n from 1
inline constexpr char16_t kNew16 = u'>';        // plug-in: new 16x16 document from the file
inline constexpr char16_t kNew32 = u'<';        // plug-in: new 32x32 document from the file
inline constexpr char16_t kIntoCurrent = u'!';  // plug-in: the file into the current document
}  // namespace plugin_message

// In a picture from a plug-in this colour stands for the transparent colour.
inline constexpr Colour kColourKey = 0x00807C00;

}  // namespace pictavo
