// Hand-made PNG files that are all header: the signature, the header chunk of an 8-bit
// colour picture of any claimed size and an image-data chunk of zero bytes filling the
// file to a size, for tests of pictures refused by their stated sides.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tmb::test {

// At least 8 + 25 + 12 bytes; with its chunks' right CRCs, and no end chunk.
std::vector<uint8_t> PngHeaderOnly(uint32_t width, uint32_t height, size_t size);

}  // namespace tmb::test
