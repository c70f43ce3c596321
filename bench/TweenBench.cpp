#include "engine/tween/TweenSystem.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

// One frame of the tween system with a crowd of endless tweens, as a busy screen of particles would keep.
static void BM_UpdateTweensPerFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TweenSystem tweens;
    std::vector<Vector3> positions(count);
    for (int i = 0; i < count; ++i) {
        Vector3* position = &positions[i];
        tweens
            .To([position] { return *position; }, [position](Vector3 v) { *position = v; },
                Vector3{static_cast<float>(i), 10.0f, 0.0f}, 0.5f + 0.001f * static_cast<float>(i))
            .SetEase(Ease::InOutBack)
            .SetLoops(-1, LoopType::Yoyo);
    }
    Time time;
    time.deltaTime = time.unscaledDeltaTime = 1.0f / 60.0f;
    for (auto _ : state) {
        tweens.Update(time);
        benchmark::DoNotOptimize(positions.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateTweensPerFrame)->Arg(1000);

// Starting and finishing short-lived tweens: a burst of flights that each end within the frame.
static void BM_StartAndCompleteTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TweenSystem tweens;
    float value = 0.0f;
    int completions = 0;
    Time time;
    time.deltaTime = time.unscaledDeltaTime = 1.0f / 60.0f;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            tweens.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.0f).OnComplete([&] {
                ++completions;
            });
        tweens.Update(time);
    }
    benchmark::DoNotOptimize(completions);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StartAndCompleteTweens)->Arg(1000);

BENCHMARK_MAIN();
