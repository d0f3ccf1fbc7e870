/*
 * Builds a PNG by hand: the signature, an IHDR chunk with the claimed sides and an IDAT chunk of
 * zeros sized so the whole file comes to the size asked for.
 */
#include "support/png_header.h"

#include <zlib.h>

#include <string_view>

namespace tmb::test {
namespace {

// Most significant byte first, as PNG stores numbers: 8000 gives 00 00 1F 40.
void PutBigU32(std::vector<uint8_t>& bytes, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(uint8_t(value >> shift));
}

void PutChunk(std::vector<uint8_t>& bytes, std::string_view type, const std::vector<uint8_t>& data) {
  PutBigU32(bytes, uint32_t(data.size()));
  const size_t start = bytes.size();
  bytes.insert(bytes.end(), type.begin(), type.end());
  bytes.insert(bytes.end(), data.begin(), data.end());
  // The CRC covers the chunk's type and data but not its length, as PNG requires.
  PutBigU32(bytes, uint32_t(crc32(0L, &bytes[start], uInt(bytes.size() - start))));
}

}  // namespace

std::vector<uint8_t> PngHeaderOnly(uint32_t width, uint32_t height, size_t size) {
  std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<uint8_t> header;
  PutBigU32(header, width);
  PutBigU32(header, height);
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, colour, no interlace
  PutChunk(bytes, "IHDR", header);
  // The 12 bytes are the IDAT chunk's length, type and CRC; after IHDR the file holds 33 bytes, so
  // a size of 20000 gives 19955 zeros, and any size below 45 gives an empty chunk.
  const size_t used = bytes.size() + 12;
  PutChunk(bytes, "IDAT", std::vector<uint8_t>(size > used ? size - used : 0, 0));
  return bytes;
}

}  // namespace tmb::test
