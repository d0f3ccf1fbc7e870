/*
 * Tests the sound tags. SwfTagDefineSoundB::Make encodes samples held in memory, which are read
 * back and decoded to check their quality, and it refuses arguments it cannot encode without
 * taking an id. Stream heads, stream blocks and the sound info of StartSound are compared byte for
 * byte.
 */
#include <gtest/gtest.h>

#include "export/swf/swf_control_tags.h"
#include "export/swf/swf_movie.h"
#include "export/swf/swf_sound_tags.h"
#include "support/swf_adpcm_decoder.h"
#include "support/swf_fixture.h"
#include "support/swf_reader.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(SwfSoundTags, SamplesInMemoryBecomeAnAdpcmSound) {
  SwfMovie movie;
  const auto samples = tmb::test::SineSamples(440, 16000, 22050, 3000);
  std::unique_ptr<SwfTagDefineSoundB> sound;
  // Rate index 2, mono, and 5 as the last argument; across these tests 2 to 5 are accepted there,
  // and 1 and 6 are refused.
  ASSERT_TRUE(SwfTagDefineSoundB::Make(2, false, samples, 5, sound));
  const auto tag = tmb::test::ReadBackSwfTag(*sound);
  EXPECT_EQ(tag.code, 14);
  const auto read = tmb::test::ReadSwfDefineSound(tag);
  EXPECT_EQ(read.format, 1);
  EXPECT_EQ(read.rate, 2);
  EXPECT_EQ(read.size, 1);
  EXPECT_EQ(read.type, 0);
  EXPECT_EQ(read.sampleCount, 3000u);
  // Format 1 is the ADPCM data decoded here, which must keep at least 44 dB of signal to noise
  // against the source.
  const auto decoded = tmb::test::DecodeSwfAdpcm(read.data, false, read.sampleCount);
  EXPECT_GE(tmb::test::SignalToNoiseDb(samples, decoded), 44);

  const Bytes eight = {128, 200, 56, 128};
  std::unique_ptr<SwfTagDefineSoundB> stereo8;
  ASSERT_TRUE(SwfTagDefineSoundB::Make(0, true, std::span<const uint8_t>(eight), 3, stereo8));
  const auto read8 = tmb::test::ReadSwfDefineSound(tmb::test::ReadBackSwfTag(*stereo8));
  EXPECT_EQ(read8.size, 0);
  EXPECT_EQ(read8.type, 1);
  // Four 8-bit stereo bytes are two frames: the sample count counts frames.
  EXPECT_EQ(read8.sampleCount, 2u);
}

TEST(SwfSoundTags, RefusesWhatASoundCannotHold) {
  SwfMovie movie;
  const std::vector<int16_t> three = {1, 2, 3};
  std::unique_ptr<SwfTagDefineSoundB> sound;
  EXPECT_FALSE(SwfTagDefineSoundB::Make(4, false, three, 4, sound));
  EXPECT_FALSE(SwfTagDefineSoundB::Make(-1, false, three, 4, sound));
  EXPECT_FALSE(SwfTagDefineSoundB::Make(2, false, three, 1, sound));
  EXPECT_FALSE(SwfTagDefineSoundB::Make(2, true, three, 4, sound));  // half a frame
  // Each refused Make leaves the output null and takes no id, so the one that succeeds gets id 1.
  EXPECT_EQ(sound, nullptr);
  EXPECT_TRUE(SwfTagDefineSoundB::Make(2, false, three, 4, sound));
  EXPECT_EQ(sound->Id(), 1);
}

TEST(SwfSoundTags, StreamHeadsDeclareAStreamOf5512Hz) {
  const Bytes head = tmb::test::ReadBackSwfTag(SwfTagSoundStreamHead(0x0A, true, 1470)).body;
  EXPECT_EQ(head, Bytes({0x0A, 0x13, 0xBE, 0x05}));  // ADPCM, 5.5 kHz, 16-bit, stereo
  const Bytes head2 = tmb::test::ReadBackSwfTag(SwfTagSoundStreamHead2(0x0E, 0, 1, 0, 100)).body;
  EXPECT_EQ(head2, Bytes({0x0E, 0x02, 0x64, 0x00}));  // raw, 5.5 kHz, 16-bit, mono
  const Bytes block = {5, 6, 7};
  // 0xC3, 0x04 is the short header 0x04C3: code 19, length 3.
  EXPECT_EQ(tmb::test::SwfTagBytes(SwfTagSoundStreamBlock(block)), Bytes({0xC3, 0x04, 5, 6, 7}));
}

TEST(SwfSoundTags, SoundInfoWritesThePartsItAnnounces) {
  SwfSoundInfo info;
  info.sync = 2;
  info.hasInPoint = info.hasOutPoint = info.hasLoops = info.hasEnvelope = true;
  info.inPoint = 0x01020304;
  info.outPoint = 7;
  info.loopCount = 3;
  info.envelope = {{44100, 32768, 0}};
  const Bytes body = tmb::test::ReadBackSwfTag(SwfTagStartSound(6, info)).body;
  // Flags 0x2F are sync 2 shifted to 0x20 plus 0x0F for the four parts; then 32-bit in and out
  // points, a 16-bit loop count, envelope count 1, and one point of position 44100, left 32768 and
  // right 0.
  EXPECT_EQ(body, Bytes({0x06, 0x00, 0x2F, 0x04, 0x03, 0x02, 0x01, 0x07, 0x00, 0x00, 0x00, 0x03, 0x00,
                         0x01, 0x44, 0xAC, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00}));
  info.envelope.resize(256);
  // The envelope count is a single byte, so 256 points cannot be written.
  EXPECT_FALSE(tmb::test::SwfTagWriteError(SwfTagStartSound(6, info)).empty());
}

}  // namespace
