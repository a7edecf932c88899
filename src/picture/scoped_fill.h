#pragma once

#include "picture/surface.h"

namespace pictavo {

// Gives a surface other fill settings for a scope: the settings it had come back when the
// scope ends, or the ones named with `RestoreTo`. The surface must outlive the guard.
class ScopedFill {
public:
    ScopedFill(Surface& surface, FillSettings during)
        : mSurface(surface), mAfter{surface.FillStyle, surface.FillColor} {
        Apply(during);
    }
    ~ScopedFill() { Apply(mAfter); }
    ScopedFill(const ScopedFill&) = delete;
    ScopedFill& operator=(const ScopedFill&) = delete;

    // Fixed settings to leave behind instead of the earlier ones.
    void RestoreTo(FillSettings after) { mAfter = after; }

private:
    void Apply(FillSettings settings) {
        mSurface.FillStyle = settings.style;
        mSurface.FillColor = settings.colour;
    }

    Surface& mSurface;
    FillSettings mAfter;
};

}  // namespace pictavo
