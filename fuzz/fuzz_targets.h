#pragma once

// The fuzz targets: each hands one input to one reader of outside input and must come back,
// quickly, whatever the bytes. libFuzzer runs one target per executable (fuzz_main.cpp); the
// normal build replays the seeds of tests/fuzz/<name>/ through every target
// (replay_main.cpp), so that each input that ever failed is tried again.

#include <cstddef>
#include <cstdint>
#include <span>

namespace pictavo::fuzz {

using Target = void (*)(std::span<const uint8_t> input);

struct NamedTarget {
    const char* name;  // also the seed folder's name
    Target run;
};

// ReadIconFile of the input as an icon file, pictures decoded.
void FuzzIconFile(std::span<const uint8_t> input);
// PeekIconWidth of the input as a dropped file.
void FuzzPeekIconWidth(std::span<const uint8_t> input);
// DecodePicture, our BMP reader then Qt's, whole and clipped to the top-left 32x32.
void FuzzPicture(std::span<const uint8_t> input);
// OpenLayered of the input as a .cci file.
void FuzzLayeredFile(std::span<const uint8_t> input);
// EvalExpression of the input's text, reading a 16x16 picture.
void FuzzExpression(std::span<const uint8_t> input);
// The filter runner over a 16x16 layer. The input is up to three filter files separated by a
// zero byte, f, g and h, so that "run_filter" chains run too; f is run.
void FuzzFilter(std::span<const uint8_t> input);
// prefs.ini as start-up reads it (then written back).
void FuzzPreferences(std::span<const uint8_t> input);
// A custom brush program run over a drag; the first byte picks a pen or a box.
void FuzzBrushProgram(std::span<const uint8_t> input);
// ApplyLanguagePack over a window holding the editor's menus.
void FuzzLanguagePack(std::span<const uint8_t> input);
// HandlePluginMessage: the input's first line is the message, the rest the exchange file.
void FuzzPluginMessage(std::span<const uint8_t> input);

inline constexpr NamedTarget kTargets[] = {
    {"icon_file", FuzzIconFile},
    {"peek_icon_width", FuzzPeekIconWidth},
    {"picture", FuzzPicture},
    {"layered_file", FuzzLayeredFile},
    {"expression", FuzzExpression},
    {"filter", FuzzFilter},
    {"preferences", FuzzPreferences},
    {"brush_program", FuzzBrushProgram},
    {"language_pack", FuzzLanguagePack},
    {"plugin_message", FuzzPluginMessage},
};

}  // namespace pictavo::fuzz
