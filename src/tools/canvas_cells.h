#pragma once

#include <cmath>

namespace pictavo {

// Canvas positions and icon pixels: canvas (x, y) lies in icon pixel (floor(x / z),
// floor(y / z)), whose cell covers canvas pixels z·floor(x / z) to z·floor(x / z) + z - 1.
// sync: the selection's pixel rectangle maps canvas positions the same way.

// Rounds towards minus infinity, so positions left of or above the canvas (a drag that leaves
// it) land in negative cells.
inline int FloorDiv(int a, int z) {
    return a >= 0 ? a / z : -((-a + z - 1) / z);
}
inline int CellOrigin(int a, int z) {
    return z * FloorDiv(a, z);
}
inline int CellEnd(int a, int z) {
    return CellOrigin(a, z) + z - 1;
}

// Fractions become whole numbers to the nearest, halves to even.
inline int RoundHalfEven(double v) {
    return int(std::nearbyint(v));
}

}  // namespace pictavo
