// Expressions reading a surface, apart from the evaluator, which stands on Qt Core alone.

#include "filter/expression.h"
#include "picture/surface.h"

namespace pictavo {

EvalContext PixelsOf(const Surface& picture) {
    return {[&picture](int x, int y) { return picture.GetPixel(x, y); }};
}

}  // namespace pictavo
