#pragma once

#include <functional>
#include <optional>

#include <QString>

namespace pictavo {

class Editor;
class Surface;

// Draws `source` rotated about its centre into `destination`; destination pixels whose source
// lies outside `source` keep their value. With `reverse` the angle becomes 360 - angle, which
// turns the picture clockwise on the screen by `angle` degrees.
//
// Every destination offset (i, b) of the quarter square 0 <= i, b <= n around the centre is
// turned into polar form with its radius rounded, its angle is advanced, and the source pixel
// found there is copied; the four symmetric offsets (i, b), (-i, -b), (b, -i), (-b, i) share
// one computation. `pendingEvents`, when set, runs before every sample so the window stays
// alive; the destination is refreshed after every column group.
void RotatePicture(const Surface& source, Surface& destination, float angle, bool reverse,
                   const std::function<void()>& pendingEvents = {});

// The rotate box's answer as whole degrees: the number rounded half to even, or nothing when
// the answer is empty, not a number, beyond 16 bits or outside 0..360.
std::optional<int> RotationDegrees(const QString& answer);

// "旋转图像": asks for the degrees and turns the current layer clockwise by them, then
// recomposes, as one history step. Quarter turns move every pixel exactly; other angles sample
// with RotatePicture. An answer that is no rotation changes nothing. Pending events run during
// the sampled rotation with user input held back (Host::ProcessEvents), so no command can
// start in the middle of it.
void RotateImage(Editor& editor);

}  // namespace pictavo
