/*
 * Builds and writes the sound tags. EncodeSound checks a sound's rate index and sample count and
 * runs the ADPCM coder over its samples, and MakeFrom wraps the coded bytes and frame count in a
 * DefineSound tag. SwfTagDefineSoundC first reads a WAVE file and passes its 8- or 16-bit samples
 * to the matching Make. Each Write gathers its record body in a local buffer and hands it, with
 * the tag's code, to WriteRecord. The stream heads always write stream rate index 0, whatever the
 * playback byte says.
 */
#include "export/swf/swf_sound_tags.h"

#include <cstdint>
#include <string>

#include "export/swf/swf_adpcm_encoder.h"
#include "export/swf/swf_output_buffer.h"
#include "export/swf/swf_wave_file.h"

namespace {

// The highest index the two-bit rate field written by SwfTagDefineSound::Write can hold.
constexpr int kMaxRateIndex = 3;
constexpr uint32_t kStreamRateIndex = 0;  // the stream heads' StreamSoundRate: 5,512 Hz

// Codes the samples of one sound; refuses what the sound tag cannot hold.
template <typename Sample>
tmb::Status EncodeSound(int rateIndex, bool stereo, std::span<const Sample> samples, int codeSize,
                        std::vector<uint8_t>& data, uint32_t& frames) {
  // Checked before the coder is made, so a bad rate returns before any coding is done.
  if (rateIndex < 0 || rateIndex > kMaxRateIndex) {
    return tmb::Status::Fail("sound rate index " + std::to_string(rateIndex) + " outside 0..3");
  }
  SwfAdpcmEncoder encoder(stereo, codeSize);
  // A code size the coder refuses comes back through its status, which is returned as it is.
  if (!encoder.status()) return encoder.status();
  const size_t channels = static_cast<size_t>(encoder.Channels());
  // Stereo samples are interleaved, so with 2 channels an odd count such as 5 leaves half a frame
  // and is refused.
  if (samples.size() % channels != 0) return tmb::Status::Fail("stereo samples that are not whole frames");
  // The frame count later fills a 32-bit field, so it must fit in uint32_t before the cast below.
  if (samples.size() / channels > UINT32_MAX) return tmb::Status::Fail("more sample frames than a sound holds");
  // The sample type picks the coder entry at compile time: 1-byte samples go to the 8-bit path and
  // all others to the 16-bit one.
  if constexpr (sizeof(Sample) == 1) {
    encoder.EncodeAdpcm8(samples);
  } else {
    encoder.EncodeAdpcm(samples);
  }
  // Flush comes before TakeBytes so that the bytes taken include whatever the coder still held.
  encoder.Flush();
  // frames and data are set only on success; for example, 10 stereo samples give 5 frames.
  frames = static_cast<uint32_t>(samples.size() / channels);
  data = encoder.TakeBytes();
  return tmb::Status::Ok();
}

}  // namespace

void SwfTagDefineSound::Write(SwfOutputBuffer& out) const {
  SwfOutputBuffer body;
  // The body is the character id, then a byte of 4+2+1+1 bits (format, rate, size, type), then the
  // 32-bit frame count, then the coded data.
  WriteId(body);
  body.WriteBits(static_cast<uint32_t>(m_nFormat), 4);
  body.WriteBits(static_cast<uint32_t>(m_nRate), 2);
  body.WriteBits(static_cast<uint32_t>(m_nSize), 1);
  body.WriteBits(static_cast<uint32_t>(m_nType), 1);
  body.WriteU32(m_nSampleCount);
  body.AddBlock(m_data);
  WriteRecord(out, Code(), body);
}

template <typename Sample>
tmb::Status SwfTagDefineSoundB::MakeFrom(int rateIndex, bool stereo, std::span<const Sample> samples,
                                         int codeSize, std::unique_ptr<SwfTagDefineSoundB>& out) {
  std::vector<uint8_t> data;
  uint32_t frames = 0;
  // On failure out is left as it was.
  if (tmb::Status s = EncodeSound(rateIndex, stereo, samples, codeSize, data, frames); !s) return s;
  // The size bit records the source sample width (1 for 16-bit, 0 for 8-bit), even though the
  // stored data is ADPCM.
  const int size = sizeof(Sample) == 2 ? 1 : 0;
  out = std::make_unique<SwfTagDefineSoundB>(kFormatAdpcm, rateIndex, size, stereo ? 1 : 0, frames,
                                             std::move(data));
  return tmb::Status::Ok();
}

tmb::Status SwfTagDefineSoundB::Make(int rateIndex, bool stereo, std::span<const int16_t> samples,
                                     int codeSize, std::unique_ptr<SwfTagDefineSoundB>& out) {
  return MakeFrom(rateIndex, stereo, samples, codeSize, out);
}

tmb::Status SwfTagDefineSoundB::Make(int rateIndex, bool stereo, std::span<const uint8_t> samples,
                                     int codeSize, std::unique_ptr<SwfTagDefineSoundB>& out) {
  return MakeFrom(rateIndex, stereo, samples, codeSize, out);
}

tmb::Status SwfTagDefineSoundC::Make(const std::filesystem::path& path, int codeSize,
                                     std::unique_ptr<SwfTagDefineSound>& out) {
  SwfWaveSound wave;
  if (tmb::Status s = ReadWaveFile(path, wave); !s) return s;
  std::unique_ptr<SwfTagDefineSoundB> sound;
  // The WAVE's sample width picks the overload. The result goes into a local pointer first.
  tmb::Status s = wave.is16Bit
                      ? SwfTagDefineSoundB::Make(wave.rateIndex, wave.stereo,
                                                 std::span<const int16_t>(wave.samples16), codeSize, sound)
                      : SwfTagDefineSoundB::Make(wave.rateIndex, wave.stereo,
                                                 std::span<const uint8_t>(wave.samples8), codeSize, sound);
  // out changes only on success, so a failed read or coding leaves the caller's pointer untouched.
  if (s) out = std::move(sound);
  return s;
}

void SwfTagSoundStreamHead::Write(SwfOutputBuffer& out) const {
  SwfOutputBuffer body;
  // The first byte is the playback byte exactly as given; the next byte describes the stream
  // itself.
  body.WriteU8(static_cast<uint32_t>(m_nPlayback));
  body.WriteBits(SwfTagDefineSound::kFormatAdpcm, 4);
  // The stream rate is fixed at index 0 and does not follow the playback byte.
  body.WriteBits(kStreamRateIndex, 2);
  body.WriteBits(1, 1);  // StreamSoundSize: 16-bit
  body.WriteBits(m_bStereo ? 1 : 0, 1);
  // The sample count goes in a 16-bit field.
  body.WriteU16(static_cast<uint32_t>(m_nSampleCount));
  WriteRecord(out, Code(), body);
}

void SwfTagSoundStreamHead2::Write(SwfOutputBuffer& out) const {
  SwfOutputBuffer body;
  body.WriteU8(static_cast<uint32_t>(m_nPlayback));
  body.WriteBits(static_cast<uint32_t>(m_nCompression), 4);
  body.WriteBits(kStreamRateIndex, 2);
  body.WriteBits(static_cast<uint32_t>(m_nSize), 1);
  body.WriteBits(static_cast<uint32_t>(m_nType), 1);
  body.WriteU16(static_cast<uint32_t>(m_nSampleCount));
  WriteRecord(out, Code(), body);
}

void SwfTagSoundStreamBlock::Write(SwfOutputBuffer& out) const {
  SwfOutputBuffer body;
  // The body is the caller's block alone, with no header fields.
  body.AddBlock(m_data);
  WriteRecord(out, Code(), body);
}
