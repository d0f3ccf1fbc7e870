// The checks a benchmark makes once, outside its timed loop, that it did the work it
// times: a benchmark whose work came to nothing reports an error in place of a time,
// which would otherwise be the time of doing nothing.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/gdi/surface.h"

namespace tmb::bench {

// Whether done; when not, the benchmark reports why in place of its time.
inline bool CheckDone(benchmark::State& state, bool done, const char* why) {
  if (!done) state.SkipWithError(why);
  return done;
}

// Whether picture shows ink on paper: at least a thousandth of its pixels differ from the
// paper colour, and at least a tenth are paper (a bitmap nothing was drawn into is black
// all over, one only cleared is all paper).
inline bool ShowsInk(const Surface& picture, Colour paper = 0xFFFFFF) {
  if (picture.IsNull()) return false;
  int64_t ink = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) ink += picture.GetPixel(x, y) != paper ? 1 : 0;
  }
  const int64_t area = int64_t(picture.width()) * picture.height();
  return ink * 1000 >= area && (area - ink) * 10 >= area;
}

// Whether picture shows ink on paper; when not, the benchmark reports that it drew none.
inline bool CheckInk(benchmark::State& state, const Surface& picture, Colour paper = 0xFFFFFF) {
  return CheckDone(state, ShowsInk(picture, paper), "drew no ink");
}

}  // namespace tmb::bench
