// The hostile pictures of tests/data/hostile-pictures/: run-length BMP files of a few
// bytes whose headers claim pictures of gigabytes (63,751 x 32,772 and 12,228 x 23,812
// pixels at 8 bits). A reader that believes the header reserves or fills that memory.
#pragma once

#include <array>
#include <filesystem>

namespace tmb::test {

inline const std::array<const char*, 2> kHostilePictures = {"rle8_63751x32772.bmp", "rle8_12228x23812.bmp"};

inline std::filesystem::path HostilePicture(const char* name) {
  return std::filesystem::path(TMB_TEST_DATA_DIR) / "hostile-pictures" / name;
}

}  // namespace tmb::test
