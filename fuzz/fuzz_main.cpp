// The libFuzzer entry of one target, chosen at compile time by FUZZ_TARGET.

#include <cstddef>
#include <cstdint>

#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pictavo::fuzz::FUZZ_TARGET({data, size});
    return 0;
}
