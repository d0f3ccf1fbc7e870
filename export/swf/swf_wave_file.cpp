/*
 * Reads a WAVE file into an SwfWaveSound for the ADPCM sound tags. ParseWaveFile checks the RIFF
 * and WAVE headers and walks the chunks that lie inside the RIFF size. It lets ParseFmt take the
 * channel count, rate index and sample width from a "fmt " chunk, and stops at the first "data"
 * chunk, which TakeSamples turns into 8- or 16-bit samples. SwfRateIndex maps a rate in Hz to a
 * SWF rate index. WaveFormatOfSwfSound goes the other way, from a SWF sound format byte to WAVE
 * format fields.
 */
#include "export/swf/swf_wave_file.h"

#include <array>
#include <string>

#include "platform/file/byte_reader.h"
#include "platform/file/little_endian.h"
#include "platform/file/safe_save.h"

namespace {

// Position i holds the rate of SWF rate index i.
constexpr std::array<int, 4> kSwfRates = {5512, 11025, 22050, 44100};
// Accepted as index 0 alongside 5512.
constexpr uint32_t kRate5513 = 5513;
constexpr uint64_t kChunkHeaderBytes = 8;
constexpr uint64_t kRiffHeaderBytes = 12;
constexpr uint32_t kMinFmtBytes = 16;
constexpr int kPcmFormatTag = 1;

// Compares only the four id bytes; the literal's terminating zero is not looked at.
bool IsId(const uint8_t* p, const char (&id)[5]) {
  return p[0] == id[0] && p[1] == id[1] && p[2] == id[2] && p[3] == id[3];
}

std::string IdText(const uint8_t* p) { return std::string(reinterpret_cast<const char*>(p), 4); }

tmb::Status Refuse(const std::string& why) { return tmb::Status::Fail("WAVE file refused: " + why); }

tmb::Status ParseFmt(std::span<const uint8_t> chunk, SwfWaveSound& out) {
  // The size is checked first so the six reads below stay inside the chunk; bytes past the first
  // 16 are ignored.
  if (chunk.size() < kMinFmtBytes) {
    return Refuse("its \"fmt \" chunk has " + std::to_string(chunk.size()) + " bytes, not 16");
  }
  tmb::ByteReader r(chunk);
  uint16_t tag = 0;
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint32_t byteRate = 0;
  uint16_t blockAlign = 0;
  uint16_t bits = 0;
  r.ReadU16(tag);
  r.ReadU16(channels);
  r.ReadU32(rate);
  r.ReadU32(byteRate);
  r.ReadU16(blockAlign);
  r.ReadU16(bits);
  if (tag != kPcmFormatTag) return Refuse("format tag " + std::to_string(tag) + " is not plain PCM");
  if (channels != 1 && channels != 2) {
    return Refuse(std::to_string(channels) + " channels (only mono and stereo)");
  }
  // For example, 22050 gives index 2, while 8000 gives -1 and is refused.
  const int rateIndex = SwfRateIndex(rate);
  if (rateIndex < 0) {
    return Refuse("a rate of " + std::to_string(rate) + " Hz (only 5,512, 11,025, 22,050 and 44,100)");
  }
  if (bits != 8 && bits != 16) return Refuse(std::to_string(bits) + " bits per sample (only 8 and 16)");
  // out is written only after every check has passed.
  out.rateIndex = rateIndex;
  out.stereo = channels == 2;
  out.is16Bit = bits == 16;
  return tmb::Status::Ok();
}

// A trailing partial frame is dropped. For example, 10 bytes of 16-bit stereo (4-byte frames) give
// 2 frames and 4 samples, and the last 2 bytes go unused.
void TakeSamples(std::span<const uint8_t> data, SwfWaveSound& out) {
  const size_t channels = out.stereo ? 2 : 1;
  const size_t frameBytes = channels * (out.is16Bit ? 2 : 1);
  const size_t frames = data.size() / frameBytes;
  out.frames = static_cast<uint32_t>(frames);
  const size_t samples = frames * channels;
  if (out.is16Bit) {
    out.samples16.resize(samples);
    for (size_t i = 0; i < samples; ++i) {
      // Each 16-bit sample is loaded little-endian and reinterpreted as signed.
      out.samples16[i] = static_cast<int16_t>(tmb::LoadU16(data.data() + 2 * i));
    }
  } else {
    out.samples8.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(samples));
  }
}

}  // namespace

int SwfRateIndex(uint32_t samplesPerSecond) {
  // 5513 also maps to index 0, before the table is searched.
  if (samplesPerSecond == kRate5513) return 0;
  for (size_t i = 0; i < kSwfRates.size(); ++i) {
    if (samplesPerSecond == static_cast<uint32_t>(kSwfRates[i])) return static_cast<int>(i);
  }
  return -1;
}

tmb::Status ParseWaveFile(std::span<const uint8_t> file, SwfWaveSound& out) {
  // out is reset first, so fields from an earlier parse never survive a failure.
  out = SwfWaveSound();
  if (file.size() < kRiffHeaderBytes) return Refuse("it is truncated");
  if (!IsId(file.data(), "RIFF")) return Refuse("it is not a RIFF file");
  // The RIFF size counts the bytes after its 8-byte header, so the end is 8 plus that size. It is
  // computed in 64 bits, so a large size cannot wrap. Bytes past this end are ignored.
  const uint64_t end = kChunkHeaderBytes + tmb::LoadU32(file.data() + 4);
  if (end > file.size()) return Refuse("it is truncated (the RIFF size runs past the end of the file)");
  if (!IsId(file.data() + 8, "WAVE")) return Refuse("it is not a WAVE file");
  bool haveFmt = false;
  uint64_t pos = kRiffHeaderBytes;
  // A tail shorter than a chunk header ends the walk.
  while (pos + kChunkHeaderBytes <= end) {
    const uint8_t* head = file.data() + pos;
    const uint64_t size = tmb::LoadU32(head + 4);
    const uint64_t body = pos + kChunkHeaderBytes;
    // body and size are 64-bit, so this sum cannot wrap for any 32-bit size.
    if (body + size > end) {
      return Refuse("its \"" + IdText(head) + "\" chunk runs past the end of the file");
    }
    const std::span<const uint8_t> chunk = file.subspan(body, size);
    if (IsId(head, "fmt ")) {
      if (tmb::Status s = ParseFmt(chunk, out); !s) return s;
      haveFmt = true;
    } else if (IsId(head, "data")) {
      // A data chunk is refused until a fmt chunk has set the channel count and sample width that
      // TakeSamples needs.
      if (!haveFmt) return Refuse("no \"fmt \" chunk comes before its \"data\" chunk");
      TakeSamples(chunk, out);
      return tmb::Status::Ok();
    }
    // For example, a 7-byte chunk at position 12 moves the walk to 12 + 8 + 7 + 1 = 28.
    pos = body + size + (size & 1);  // RIFF pads odd chunks to an even length
  }
  // The reason names whichever chunk was never found.
  return Refuse(haveFmt ? "it has no \"data\" chunk" : "it has no \"fmt \" chunk");
}

tmb::Status ReadWaveFile(const std::filesystem::path& path, SwfWaveSound& out) {
  std::vector<uint8_t> bytes;
  // The read is capped at kMaxWaveFileBytes, and its failure is returned as it is.
  if (tmb::Status s = tmb::ReadWholeFile(path, bytes, kMaxWaveFileBytes); !s) return s;
  return ParseWaveFile(bytes, out);
}

SwfWaveFormat WaveFormatOfSwfSound(int formatByte) {
  SwfWaveFormat f;
  f.channels = (formatByte & 1) != 0 ? 2 : 1;
  f.bitsPerSample = (formatByte & 2) != 0 ? 16 : 8;
  // Bit 0 is the type, bit 1 the size and bits 2-3 the rate index. For example, 0x0E gives mono
  // 16-bit at 44100 Hz, a block align of 2 and 88200 bytes a second.
  f.samplesPerSecond = kSwfRates[static_cast<size_t>((formatByte >> 2) & 3)];
  f.blockAlign = f.bitsPerSample * f.channels / 8;
  f.averageBytesPerSecond = f.blockAlign * f.samplesPerSecond;
  return f;
}
