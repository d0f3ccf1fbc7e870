// Measurements of the brush-outline engine on a recorded character: a full rebuild, a
// slider move that changes only the levels, and a full character at a high cursive
// degree. Run with --benchmark_repetitions=10 for medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "brush/outline/outline_state.h"
#include "core/record/param_defaults.h"
#include "core/record/char_data_full.h"
#include "tests/support/recorded_character.h"
#include "bench/work_checks.h"

namespace {

// Window A's drawn record of `copies` recorded characters (20 strokes, 2,000 points each)
// with that window's brush defaults, and its empty working record.
struct Records {
  explicit Records(int copies) {
    for (CCharDataFull* rec : {drawn.get(), work.get()}) {
      rec->ClearPoints();
      rec->SetDefaultParams();
      GetSlotParamDefaults(rec->m_param, {}, 0);
      rec->m_param[37] = 0;  // the brush outline, not the conversion
    }
    tmb::test::AppendRecordedCharacter(*drawn, copies);
    ResetOutlineEngine();
  }
  // The drawn record's brush levels, one a point.
  std::vector<int8_t> Levels() const { return {drawn->m_pLevels.get(), drawn->m_pLevels.get() + drawn->m_nPoints}; }
  // Whether the outline was built: the working record holds the strokes and the drawn
  // record's levels give them a width.
  bool Built() const {
    const std::vector<int8_t> levels = Levels();
    return drawn->m_nOutlineDirty == 0 && work->m_nPoints > 0 &&
           std::any_of(levels.begin(), levels.end(), [](int8_t level) { return level > 0; });
  }

  std::unique_ptr<CCharDataFull> drawn = std::make_unique<CCharDataFull>(kWindowIndexA);
  std::unique_ptr<CCharDataFull> work = std::make_unique<CCharDataFull>(kWindowIndexA);
};

void BM_OutlineFullRebuild(benchmark::State& state) {
  Records r(1);
  for (auto _ : state) {
    r.drawn->m_nOutlineDirty = 1;
    r.work->BuildOutline(*r.drawn);
    benchmark::DoNotOptimize(r.drawn->m_pLevels.get());
  }
  tmb::bench::CheckDone(state, r.Built(), "no outline was built");
  state.counters["points"] = r.work->m_nPoints;
}
BENCHMARK(BM_OutlineFullRebuild)->Unit(benchmark::kMicrosecond);

void BM_OutlineLevelOnlyUpdate(benchmark::State& state) {
  Records r(1);
  r.work->BuildOutline(*r.drawn);
  int width = 15;
  for (auto _ : state) {
    width = width == 15 ? 16 : 15;  // the width slider
    r.drawn->m_param[3] = width;
    r.work->BuildOutline(*r.drawn);
    benchmark::DoNotOptimize(r.drawn->m_pLevels.get());
  }
  // The other width gives other levels.
  const std::vector<int8_t> levels = r.Levels();
  r.drawn->m_param[3] = width == 15 ? 16 : 15;
  r.work->BuildOutline(*r.drawn);
  tmb::bench::CheckDone(state, r.Built() && r.Levels() != levels, "the width left the levels as they were");
  state.counters["points"] = r.work->m_nPoints;
}
BENCHMARK(BM_OutlineLevelOnlyUpdate)->Unit(benchmark::kMicrosecond);

void BM_OutlineFullCharacterHighCursive(benchmark::State& state) {
  Records r(8);  // 16,000 points
  r.drawn->m_param[0] = 120;
  for (auto _ : state) {
    r.drawn->m_nOutlineDirty = 1;
    r.work->BuildOutline(*r.drawn);
    benchmark::DoNotOptimize(r.drawn->m_pLevels.get());
  }
  tmb::bench::CheckDone(state, r.Built(), "no outline was built");
  state.counters["points"] = r.work->m_nPoints;
}
BENCHMARK(BM_OutlineFullCharacterHighCursive)->Unit(benchmark::kMillisecond);

}  // namespace
