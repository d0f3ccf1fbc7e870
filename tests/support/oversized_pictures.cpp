/*
 * Builds the oversized cases: the hostile BMPs read from the test data, a header-only JPEG and PNG
 * padded to a stated file size, and two GIFs built in memory, one with a huge frame and one with a
 * huge screen.
 */
#include "support/oversized_pictures.h"

#include "support/file_bytes.h"
#include "support/gif_builder.h"
#include "support/hostile_pictures.h"
#include "support/jpeg_header.h"
#include "support/png_header.h"

namespace tmb::test {
namespace {

// The two-entry colour table every GIF here is built with.
const std::vector<uint32_t> kTable = {0x000000, 0xFFFFFF};

}  // namespace

std::vector<OversizedPicture> OversizedPictures() {
  std::vector<OversizedPicture> pictures = {
      {"rle8_63751x32772.bmp", FileBytes(HostilePicture("rle8_63751x32772.bmp")), {63751, 32772}},
      {"rle8_12228x23812.bmp", FileBytes(HostilePicture("rle8_12228x23812.bmp")), {12228, 23812}},
      {"photograph.jpg", JpegHeaderOnly(8000, 6000, 300000), {8000, 6000}},
      {"photograph.png", PngHeaderOnly(8000, 6000, 20000), {8000, 6000}},
  };
  // Data enough to fill the frame, so that only its size refuses it.
  GifBuilder frame("GIF89a", 12, 10, kTable);
  // The frame states 9000 x 9000 inside a 12 x 10 screen, so the too-large sides are the frame's
  // alone.
  frame.RawImage({0, 0, 9000, 9000, {}, {}, false}, 2, GifSubBlockChain(std::vector<uint8_t>(6200, 0))).Trailer();
  pictures.push_back({"frame of 9000 x 9000.gif", frame.bytes(), {9000, 9000}});
  // Here the screen is the huge part, round a 2 x 2 frame of four given pixels.
  GifBuilder screen("GIF89a", 60000, 60000, kTable);
  screen.Image({0, 0, 2, 2, {0, 1, 1, 0}, {}, false}).Trailer();
  pictures.push_back({"screen of 60000 x 60000.gif", screen.bytes(), {60000, 60000}});
  return pictures;
}

std::vector<uint8_t> GifOfAFrameItsDataCannotFill() {
  GifBuilder gif("GIF89a", 12, 10, kTable);
  // A 1000 x 1000 frame fed a single data byte: its million pixels cannot come from it, so the
  // file is damaged rather than too large.
  gif.RawImage({0, 0, 1000, 1000, {}, {}, false}, 2, GifSubBlockChain(std::vector<uint8_t>{0x0C})).Trailer();
  return gif.bytes();
}

}  // namespace tmb::test
