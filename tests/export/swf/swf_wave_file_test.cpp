/*
 * Tests ParseWaveFile, which turns RIFF WAVE bytes into a SwfWaveSound (rate index, frame count
 * and 8- or 16-bit samples) or refuses a damaged or unsupported file with a message saying why.
 * SwfTagDefineSoundC::Make goes from a file on disk to a sound tag and takes no id when it
 * refuses. WaveFormatOfSwfSound goes back the other way, from a SWF format byte to the PCM wave
 * format it describes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "export/swf/swf_movie.h"
#include "export/swf/swf_sound_tags.h"
#include "export/swf/swf_wave_file.h"
#include "platform/file/byte_writer.h"
#include "platform/file/little_endian.h"
#include "support/file_bytes.h"
#include "support/swf_fixture.h"
#include "support/swf_reader.h"
#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<uint8_t>;
using tmb::test::WaveFileBytes;

// Four 16-bit little-endian samples, 1 to 4, in 8 bytes.
const Bytes kFourSamples = {1, 0, 2, 0, 3, 0, 4, 0};

TEST(SwfWaveFile, TakesTheFourSwfRates) {
  struct Case {
    int rate;
    int index;
  };
  // Both 5512 and 5513 map to index 0, then 11025, 22050 and 44100 map to 1, 2 and 3.
  for (Case c : {Case{5512, 0}, Case{5513, 0}, Case{11025, 1}, Case{22050, 2}, Case{44100, 3}}) {
    SwfWaveSound sound;
    ASSERT_TRUE(ParseWaveFile(WaveFileBytes(c.rate, 1, 16, kFourSamples), sound)) << c.rate;
    EXPECT_EQ(sound.rateIndex, c.index) << c.rate;
    EXPECT_EQ(sound.frames, 4u);
    EXPECT_EQ(sound.samples16, (std::vector<int16_t>{1, 2, 3, 4}));
  }
  for (int rate : {48000, 8000, 12000, 24000, 16000}) {
    SwfWaveSound sound;
    const tmb::Status s = ParseWaveFile(WaveFileBytes(rate, 1, 16, kFourSamples), sound);
    ASSERT_FALSE(s) << rate;
    EXPECT_NE(s.message().find("rate of " + std::to_string(rate)), std::string::npos) << s.message();
  }
}

// Damaged and unsupported files, each refused at once with what is wrong.
TEST(SwfWaveFile, RefusesDamagedFilesSayingWhy) {
  // In this file the fmt body starts at 20, with the format tag at 20, channels at 22 and bits per
  // sample at 34.
  const Bytes good = WaveFileBytes(22050, 1, 16, kFourSamples);
  const size_t fmtSize = 16;       // offset of the "fmt " size field
  const size_t dataChunk = 36;     // offset of the "data" chunk header
  auto patch32 = [](Bytes b, size_t at, uint32_t v) {
    tmb::StoreU32(b.data() + at, v);
    return b;
  };
  auto patch16 = [](Bytes b, size_t at, uint16_t v) {
    tmb::StoreU16(b.data() + at, v);
    return b;
  };
  struct Case {
    const char* what;
    Bytes file;
    const char* message;
  };
  Bytes dataFirst;
  {
    tmb::ByteWriter w;
    // RIFF size 44 counts WAVE, the data header and its 8 bytes, then the fmt header and the
    // 16-byte body copied below.
    w.Bytes("RIFF", 4).U32(4 + 8 + 8 + 8 + 16).Bytes("WAVE", 4);
    w.Bytes("data", 4).U32(8).Bytes(kFourSamples.data(), 8);
    w.Bytes(good.data() + 12, 24);  // the "fmt " chunk
    dataFirst = w.bytes();
  }
  Bytes shortFmt;
  {
    tmb::ByteWriter w;
    w.Bytes("RIFF", 4).U32(4 + 8 + 14 + 8 + 8).Bytes("WAVE", 4);
    // Takes only the first 14 bytes of the fmt body, leaving out bits per sample.
    w.Bytes("fmt ", 4).U32(14).Bytes(good.data() + 20, 14);
    w.Bytes("data", 4).U32(8).Bytes(kFourSamples.data(), 8);
    shortFmt = w.bytes();
  }
  // Cutting at 36 keeps the RIFF size of the whole file and so reads as truncated, while a size of
  // 0xFFFFFFF0 at offset 16 must be reported as running past the end.
  const Case cases[] = {
      {"cut after 30 bytes", Bytes(good.begin(), good.begin() + 30), "truncated"},
      {"cut inside the header", Bytes(good.begin(), good.begin() + 10), "truncated"},
      {"RIFF size past the end", patch32(good, 4, 1000), "truncated"},
      {"not RIFF", patch32(good, 0, 0x58464952), "not a RIFF file"},
      {"not WAVE", patch32(good, 8, 0x45564157 + 1), "not a WAVE file"},
      {"chunk size 0xFFFFFFF0", patch32(good, fmtSize, 0xFFFFFFF0u), "\"fmt \" chunk runs past the end"},
      {"14-byte fmt", shortFmt, "has 14 bytes"},
      {"data before fmt", dataFirst, "no \"fmt \" chunk comes before"},
      {"float samples (tag 3)", patch16(good, 20, 3), "format tag 3 "},
      {"extensible (tag 0xFFFE)", patch16(good, 20, 0xFFFE), "format tag 65534"},
      {"24 bits", patch16(good, 34, 24), "24 bits per sample"},
      {"no channels", patch16(good, 22, 0), "0 channels"},
      {"three channels", patch16(good, 22, 3), "3 channels"},
      {"data past the end", patch32(good, dataChunk + 4, 100), "\"data\" chunk runs past the end"},
      {"no data chunk", Bytes(good.begin(), good.begin() + dataChunk), "truncated"},
  };
  for (const Case& c : cases) {
    SwfWaveSound sound;
    const tmb::Status s = ParseWaveFile(c.file, sound);
    ASSERT_FALSE(s) << c.what;
    EXPECT_NE(s.message().find(c.message), std::string::npos) << c.what << ": " << s.message();
  }
}

TEST(SwfWaveFile, NoDataChunkWithinTheRiffSizeIsRefused) {
  Bytes file = WaveFileBytes(22050, 1, 16, kFourSamples);
  file.resize(36);
  // 28 = WAVE 4 + fmt header 8 + body 16, so the file ends where its RIFF size says, and the fault
  // reported is the missing data chunk rather than truncation.
  tmb::StoreU32(file.data() + 4, 28);
  SwfWaveSound sound;
  const tmb::Status s = ParseWaveFile(file, sound);
  ASSERT_FALSE(s);
  EXPECT_NE(s.message().find("no \"data\" chunk"), std::string::npos) << s.message();
}

TEST(SwfWaveFile, SkipsAnOddChunkAndItsPadByte) {
  tmb::ByteWriter w;
  const Bytes good = WaveFileBytes(11025, 2, 8, Bytes{10, 20, 30, 40});
  // The RIFF size grows by 12: the LIST header's 8 bytes, then its 3-byte body and pad byte.
  w.Bytes("RIFF", 4).U32(static_cast<uint32_t>(good.size() - 8 + 8 + 4)).Bytes("WAVE", 4);
  w.Bytes("LIST", 4).U32(3).Bytes("abc", 3).U8(0);  // odd size, then the pad byte
  w.Bytes(good.data() + 12, good.size() - 12);
  SwfWaveSound sound;
  const tmb::Status s = ParseWaveFile(w.bytes(), sound);
  ASSERT_TRUE(s) << s.message();
  EXPECT_TRUE(sound.stereo);
  EXPECT_FALSE(sound.is16Bit);
  EXPECT_EQ(sound.rateIndex, 1);
  EXPECT_EQ(sound.frames, 2u);
  // Stereo 8-bit: 4 bytes are 2 frames, and 8-bit samples stay as the bytes given.
  EXPECT_EQ(sound.samples8, Bytes({10, 20, 30, 40}));
}

TEST(SwfWaveFile, SoundFromAFileCountsFrames) {
  tmb::test::TempDir dir;
  std::vector<int16_t> samples(2000);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(i * 7);
  tmb::test::WriteFileBytes(dir / "s.wav", WaveFileBytes(44100, 2, 16, tmb::test::PcmBytes(samples)));
  SwfMovie movie;
  std::unique_ptr<SwfTagDefineSound> sound;
  ASSERT_TRUE(SwfTagDefineSoundC::Make(dir / "s.wav", 4, sound));
  Bytes stream = tmb::test::SwfTagBytes(*sound);
  // Two zero bytes form a record header of code 0 and length 0, which ends the tag stream that
  // ParseSwfTags reads.
  stream.insert(stream.end(), {0, 0});
  std::vector<tmb::test::SwfTagRecord> tags;
  std::string why;
  ASSERT_TRUE(tmb::test::ParseSwfTags(stream, tags, why)) << why;
  const auto read = tmb::test::ReadSwfDefineSound(tags[0]);
  EXPECT_EQ(read.id, 1);
  EXPECT_EQ(read.format, 1);
  EXPECT_EQ(read.rate, 3);
  EXPECT_EQ(read.size, 1);
  EXPECT_EQ(read.type, 1);
  // 2000 stereo samples make 1000 frames; 44100 Hz is rate 3, with ADPCM format 1, 16-bit size and
  // stereo type.
  EXPECT_EQ(read.sampleCount, 1000u);
}

TEST(SwfWaveFile, RefusedFilesMakeNoTagAndTakeNoId) {
  tmb::test::TempDir dir;
  tmb::test::WriteFileBytes(dir / "bad.wav", WaveFileBytes(48000, 1, 16, kFourSamples));
  SwfMovie movie;
  std::unique_ptr<SwfTagDefineSound> sound;
  EXPECT_FALSE(SwfTagDefineSoundC::Make(dir / "bad.wav", 4, sound));
  EXPECT_FALSE(SwfTagDefineSoundC::Make(dir / "missing.wav", 4, sound));
  tmb::test::WriteFileBytes(dir / "good.wav", WaveFileBytes(22050, 1, 16, kFourSamples));
  // A good file is still refused with 6 as the last argument.
  EXPECT_FALSE(SwfTagDefineSoundC::Make(dir / "good.wav", 6, sound));
  EXPECT_EQ(sound, nullptr);
  ASSERT_TRUE(SwfTagDefineSoundC::Make(dir / "good.wav", 2, sound));
  EXPECT_EQ(sound->Id(), 1);
}

// An empty "data" chunk is a sound of no sample: its data is the coder's code size alone.
TEST(SwfWaveFile, AnEmptyDataChunkIsASoundOfNoSample) {
  tmb::test::TempDir dir;
  tmb::test::WriteFileBytes(dir / "empty.wav", WaveFileBytes(22050, 1, 16, Bytes{}));
  SwfMovie movie;
  std::unique_ptr<SwfTagDefineSound> sound;
  const tmb::Status s = SwfTagDefineSoundC::Make(dir / "empty.wav", 4, sound);
  ASSERT_TRUE(s) << s.message();
  EXPECT_EQ(sound->SampleCount(), 0u);
  EXPECT_EQ(sound->Data(), Bytes({0x80}));  // 4-bit codes: the bits 1, 0
}

TEST(SwfWaveFile, FormatByteDescribesThePcmFormat) {
  // Rate index in bits 2-3, 16-bit in bit 1, stereo in bit 0: index 2 is 22050 Hz, block align is
  // 2 channels x 2 bytes = 4, and 22050 x 4 = 88200 bytes a second.
  const SwfWaveFormat stereo = WaveFormatOfSwfSound((2 << 2) | 2 | 1);
  EXPECT_EQ(stereo.formatTag, 1);
  EXPECT_EQ(stereo.channels, 2);
  EXPECT_EQ(stereo.samplesPerSecond, 22050);
  EXPECT_EQ(stereo.bitsPerSample, 16);
  EXPECT_EQ(stereo.blockAlign, 4);
  EXPECT_EQ(stereo.averageBytesPerSecond, 88200);
  const SwfWaveFormat mono = WaveFormatOfSwfSound(0);
  EXPECT_EQ(mono.channels, 1);
  EXPECT_EQ(mono.samplesPerSecond, 5512);
  // Byte 0 is mono 8-bit at 5512 Hz, one byte per block.
  EXPECT_EQ(mono.blockAlign, 1);
}

}  // namespace
