// Pictures whose files state sides beyond the largest picture the program opens, one of
// each kind the readers know and each no more than a few hundred kilobytes: the hostile
// run-length BMPs, a photograph's JPEG and PNG of 8,000 x 6,000 (as a camera makes them,
// all header and filler), a GIF whose frame is 9,000 x 9,000 and one whose screen is
// 60,000 x 60,000 around a small frame. And a GIF whose frame states more pixels than its
// data could ever fill: damaged, not too large.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/geometry.h"

namespace tmb::test {

struct OversizedPicture {
  const char* name;  // a file name with the kind's extension
  std::vector<uint8_t> bytes;
  Size sides;  // as the file states them
};

std::vector<OversizedPicture> OversizedPictures();
std::vector<uint8_t> GifOfAFrameItsDataCannotFill();

}  // namespace tmb::test
