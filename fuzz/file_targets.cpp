// The readers of files the user opens or drops: icon files, pictures, layered files.

#include <QRect>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "iconfile/icon_reader.h"
#include "iconfile/layered_file.h"
#include "picture/app_folder.h"
#include "picture/bmp_codec.h"

namespace pictavo::fuzz {

void FuzzIconFile(std::span<const uint8_t> input) {
    // WriteFile needs the app folder and Qt, so the set-up comes before it in every target here.
    SetUpOnce();
    const QString path = AppPath(QStringLiteral("fuzz.ico"));
    WriteFile(path, Bytes(input));
    // The result is dropped: a file the reader refuses is as good an outcome as one it accepts,
    // and only a crash or a hang counts.
    static_cast<void>(ReadIconFile(path));
}

void FuzzPeekIconWidth(std::span<const uint8_t> input) {
    SetUpOnce();
    const QString path = AppPath(QStringLiteral("drop.ico"));
    WriteFile(path, Bytes(input));
    static_cast<void>(PeekIconWidth(path));
}

void FuzzPicture(std::span<const uint8_t> input) {
    SetUpOnce();
    // One copy of the input serves both decodes.
    const QByteArray bytes = Bytes(input);
    static_cast<void>(DecodePicture(bytes));
    static_cast<void>(DecodePicture(bytes, QRect(0, 0, 32, 32)));
}

void FuzzLayeredFile(std::span<const uint8_t> input) {
    SetUpOnce();
    const QString path = AppPath(QStringLiteral("fuzz.cci"));
    WriteFile(path, Bytes(input));
    // A new editor for each input; it is gone when the target returns, with whatever the file put
    // into it.
    FuzzEditor fuzz;
    static_cast<void>(OpenLayered(fuzz.editor, path));
}

}  // namespace pictavo::fuzz
