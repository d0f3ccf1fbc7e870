// The 512 brush, style and animation parameters of a character record, addressed by
// index everywhere, and the fixed places within them that several subsystems share.
#pragma once

#include <array>
#include <cstdint>

constexpr int kParamCount = 512;
using ParamBlock = std::array<int32_t, kParamCount>;

// The shape mode: 0 none, 1 up to four colours (152 to 155), 2 a range (150 to 151), 3
// one colour (156).
constexpr int kShapeModeParam = 170;

// The 64 enable flags of the style list live in the block from this entry on.
constexpr int kStyleFlagFirst = 310;
constexpr int kStyleFlagCount = 64;
using StyleFlags = std::array<int32_t, kStyleFlagCount>;

// The cursive smoothing strength in percent (parameter 230), shared by the brush outline
// and the conversion. Each pass moves a point that share of the way to the midpoint of its
// neighbours, the one before already moved: below 200 % the passes settle, at 200 % they
// swing for ever, and past it or below 0 each pass throws the points further out. A
// damaged file's strength, once halved as parameter 234 asks, is held to 0 to 199 %.
constexpr int kCursiveStrengthParam = 230;
constexpr int kUnsettledCursiveStrength = 200;
template <typename Strength>
constexpr Strength HoldCursiveStrength(Strength strength) {
  if (strength < 0) return 0;
  return strength >= kUnsettledCursiveStrength ? Strength(kUnsettledCursiveStrength - 1) : strength;
}

// 32-bit colour as the parameters hold it: red in the low byte.
constexpr int32_t RgbParam(int r, int g, int b) { return r | (g << 8) | (b << 16); }
