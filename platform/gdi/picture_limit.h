// The largest picture the program takes in. A picture read from a file becomes a 32-bit
// surface; one whose surface would need more bytes than Qt's own image reader allows by
// default (QImageReader::allocationLimit(), 128 MB) is refused before its memory is
// taken, so a file of a few bytes claiming gigapixels costs nothing. The canvas is at most
// 3000 x 3000 (36 MB as a surface) and the image editor works on canvas-sized pictures:
// the limit is more than three full canvases.
#pragma once

#include <cstdint>

namespace tmb {

// Matches Qt's default allocation limit of its image reader, in bytes.
constexpr uint64_t kPictureAllocationLimit = uint64_t(128) << 20;
// Bytes a pixel takes in the surface a picture becomes.
constexpr uint64_t kPictureBytesPerPixel = 4;
// The most pixels a picture the program holds may have.
constexpr uint64_t kMaxPicturePixels = kPictureAllocationLimit / kPictureBytesPerPixel;

// Whether a picture of width x height pixels is one the program holds (sides positive).
constexpr bool IsHoldablePicture(int64_t width, int64_t height) {
  return width > 0 && height > 0 && uint64_t(width) * uint64_t(height) <= kMaxPicturePixels;
}

}  // namespace tmb
