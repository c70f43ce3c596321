#include "app/art/GameArt.h"
#include "app/audio/SoundBank.h"

#include <benchmark/benchmark.h>

// The whole art set, as drawn at start-up.
static void DrawWholeArtSet(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(app::DrawGameArt());
}
BENCHMARK(DrawWholeArtSet)->Unit(benchmark::kMillisecond);

// Every sound and the theme, as synthesised at start-up.
static void SynthesiseSoundBank(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(app::SoundBank());
}
BENCHMARK(SynthesiseSoundBank)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
