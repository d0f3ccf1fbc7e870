/*
 * Codes 16-bit samples into ADPCM bits. EncodeAdpcm picks a template EncodeFrames by code size.
 * EncodeFrames sizes the byte buffer for the worst case and writes the code size once. For each
 * frame it then either starts a packet (a raw sample and a step index per channel) or emits one
 * code per channel through CodeSample. The accumulator, pending count, frame counter and channel
 * states carry over between calls, so a stream can be fed in pieces; Flush writes out the bit
 * tail.
 */
#include "export/swf/swf_adpcm_encoder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace {

constexpr std::array<int, 89> kStepTable = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,   253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,   876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749,  3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493,  10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// The largest step index, 88.
constexpr int kMaxIndex = static_cast<int>(kStepTable.size()) - 1;
constexpr int kMaxPacketIndex = 63;  // the 6-bit index of a packet's start
constexpr int kPacketStartBits = 16;
constexpr int kPacketIndexBits = 6;
constexpr int kCodeSizeBits = 2;
// kPacketFrames is a power of two, so counter & kPacketMask is the counter modulo 4096.
constexpr uint64_t kPacketMask = SwfAdpcmEncoder::kPacketFrames - 1;

// How the step index moves after a code, by the code's magnitude bits, per code size.
constexpr int kIndex2[] = {-1, 2};
// Each table has 2^(size-1) entries, one per magnitude without the sign; a 4-bit magnitude of 6
// moves the index by +4.
constexpr int kIndex3[] = {-1, -1, 2, 4};
constexpr int kIndex4[] = {-1, -1, -1, -1, 2, 4, 6, 8};
constexpr int kIndex5[] = {-1, -1, -1, -1, -1, -1, -1, -1, 1, 2, 4, 6, 8, 10, 13, 16};

template <int kCodeSize>
constexpr const int* IndexTable() {
  // Chosen at compile time. Any other size falls to kIndex5, but EncodeAdpcm instantiates only
  // 2..5.
  if constexpr (kCodeSize == 2) return kIndex2;
  if constexpr (kCodeSize == 3) return kIndex3;
  if constexpr (kCodeSize == 4) return kIndex4;
  return kIndex5;
}

// The smallest step index (below 63) whose step covers the difference.
int StartIndex(int difference) {
  // The search stops below 63 because a packet's index has 6 bits. A difference of 0 gives 0, 20
  // gives 11 (step 21), and anything above kStepTable[62] gives 63.
  for (int i = 0; i < kMaxPacketIndex; ++i) {
    if (kStepTable[i] >= difference) return i;
  }
  return kMaxPacketIndex;
}

// Bits most significant first into memory sized beforehand; the accumulator and count
// live in registers while a call codes its frames.
struct BitSink {
  // Only the low pending bits are current. Older bits above them are dropped by the shift and the
  // 32-bit cast.
  uint64_t accumulator;
  int pending;
  uint8_t* out;

  // The value must fit in n bits, or it spills into the bits before it.
  void Put(uint32_t value, int n) {
    accumulator = (accumulator << n) | value;
    pending += n;
    // Each full 32 bits go out big-endian. For example, 30 pending plus 5 new makes 35: the top 32
    // are written and 3 stay pending.
    if (pending >= 32) {
      pending -= 32;
      const uint32_t word = static_cast<uint32_t>(accumulator >> pending);
      out[0] = static_cast<uint8_t>(word >> 24);
      out[1] = static_cast<uint8_t>(word >> 16);
      out[2] = static_cast<uint8_t>(word >> 8);
      out[3] = static_cast<uint8_t>(word);
      out += 4;
    }
  }
};

// One sample's code: the difference to the prediction in steps of the current size, the
// sign in the top bit; the prediction and step index move as the decoder's will.
template <int kCodeSize>
uint32_t CodeSample(int& predicted, int& index, int sample) {
  // For size 4 the sign bit is 8 and the magnitude bits are 4, 2 and 1.
  constexpr int kSignBit = 1 << (kCodeSize - 1);
  int d = sample - predicted;
  int sign = 0;
  if (d < 0) {
    sign = kSignBit;
    d = -d;
  }
  int step = kStepTable[static_cast<size_t>(index)];
  int code = 0;
  int delta = 0;
  // Successive approximation: compare against step, then step/2, then step/4, setting a bit for
  // each one that fits.
  for (int mask = kSignBit >> 1; mask != 0; mask >>= 1) {
    if (d >= step) {
      code |= mask;
      d -= step;
      delta += step;
    }
    step >>= 1;
  }
  // The last halved step is added as a rounding term. For example, size 4, index 0 (step 7),
  // predicted 0 and sample 10: the code is 6, the delta is 10 + 0, the new prediction is 10 and
  // the index becomes 4.
  delta += step;
  // The prediction is kept within the 16-bit sample range, as the decoder keeps it.
  predicted = std::clamp(predicted + (sign ? -delta : delta), -32768, 32767);
  index = std::clamp(index + IndexTable<kCodeSize>()[code], 0, kMaxIndex);
  return static_cast<uint32_t>(code | sign);
}

}  // namespace

// Out of range, only the status records the failure; the other members are still set.
SwfAdpcmEncoder::SwfAdpcmEncoder(bool stereo, int codeSize) : m_bStereo(stereo), m_nCodeSize(codeSize) {
  if (codeSize < kMinCodeSize || codeSize > kMaxCodeSize) {
    m_status = tmb::Status::Fail("ADPCM code size " + std::to_string(codeSize) + " outside 2..5");
  }
}

void SwfAdpcmEncoder::EncodeAdpcm(std::span<const int16_t> samples) {
  // A failed coder ignores every call.
  if (!m_status) return;
  switch (m_nCodeSize) {
    case 2: EncodeFrames<2>(samples); break;
    case 3: EncodeFrames<3>(samples); break;
    case 4: EncodeFrames<4>(samples); break;
    // Only 5 reaches here, since the constructor fails every other size outside 2..5.
    default: EncodeFrames<5>(samples); break;
  }
}

template <int kCodeSize>
void SwfAdpcmEncoder::EncodeFrames(std::span<const int16_t> samples) {
  const size_t channels = static_cast<size_t>(Channels());
  // Integer division drops a half frame: 5 stereo samples make 2 frames.
  const size_t frames = samples.size() / channels;
  // Room for every code, a packet start per channel for each packet begun, the code
  // size and the word in the accumulator.
  const size_t packets = frames / kPacketFrames + 2;
  const size_t bits = frames * channels * kCodeSize +
                      packets * channels * (kPacketStartBits + kPacketIndexBits) + kCodeSizeBits + 64;
  const size_t used = m_bytes.size();
  // The buffer is grown past need and cut back below to the bytes actually written.
  m_bytes.resize(used + bits / 8 + 8);
  BitSink sink{m_accumulator, m_nPending, m_bytes.data() + used};
  if (!m_bStarted) {
    sink.Put(static_cast<uint32_t>(kCodeSize - kMinCodeSize), kCodeSizeBits);
    m_bStarted = true;
  }
  const int16_t* frame = samples.data();
  // The counter runs across calls. Frames 1, 4097, 8193 and so on (1-based) each start a packet.
  uint64_t counter = m_nFrames;
  for (size_t f = 0; f < frames; ++f, frame += channels) {
    ++counter;
    // A packet's first frame carries no code; its sample is stored raw and becomes the prediction.
    if ((counter & kPacketMask) == 1) {
      for (size_t c = 0; c < channels; ++c) {
        const int sample = frame[c];
        // The start index is sized by the difference to the same channel's next sample; a call's
        // last frame uses 0, which gives index 0.
        const int next = f + 1 < frames ? frame[channels + c] : sample;
        m_channels[c].predicted = sample;
        m_channels[c].index = StartIndex(std::abs(next - sample));
        // The uint16_t cast keeps the sample's two's-complement 16 bits.
        sink.Put(static_cast<uint16_t>(sample), kPacketStartBits);
        sink.Put(static_cast<uint32_t>(m_channels[c].index), kPacketIndexBits);
      }
      continue;
    }
    for (size_t c = 0; c < channels; ++c) {
      sink.Put(CodeSample<kCodeSize>(m_channels[c].predicted, m_channels[c].index, frame[c]), kCodeSize);
    }
  }
  m_nFrames = counter;
  m_accumulator = sink.accumulator;
  m_nPending = sink.pending;
  // Only whole 32-bit words reach m_bytes; the remaining bits wait in m_accumulator for the next
  // call or Flush.
  m_bytes.resize(static_cast<size_t>(sink.out - m_bytes.data()));
}

// Samples centred at 128 are widened: 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
void SwfAdpcmEncoder::EncodeAdpcm8(std::span<const uint8_t> samples) {
  const size_t channels = static_cast<size_t>(Channels());
  const size_t piece = kPacketFrames * channels;
  // Even without samples the first call writes the code size.
  if (samples.empty()) EncodeAdpcm({});
  // A piece is a whole number of frames, so no frame is split between calls; wide is reused for
  // each piece.
  std::vector<int16_t> wide(std::min(piece, samples.size()));
  for (size_t first = 0; first < samples.size(); first += piece) {
    const size_t n = std::min(piece, samples.size() - first);
    for (size_t i = 0; i < n; ++i) wide[i] = static_cast<int16_t>((samples[first + i] - 128) * 256);
    EncodeAdpcm(std::span<const int16_t>(wide.data(), n));
  }
}

// Whole bytes go first, then the leftover bits are left-aligned and padded with zeros: 3 pending
// bits 101 become 10100000. m_bStarted stays set, so no code size is written again.
void SwfAdpcmEncoder::Flush() {
  while (m_nPending >= 8) {
    m_nPending -= 8;
    m_bytes.push_back(static_cast<uint8_t>(m_accumulator >> m_nPending));
  }
  if (m_nPending > 0) {
    m_bytes.push_back(static_cast<uint8_t>(m_accumulator << (8 - m_nPending)));
    m_nPending = 0;
  }
  m_accumulator = 0;
}
