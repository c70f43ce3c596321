#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"

#include <benchmark/benchmark.h>

namespace {

// One property whose every set changes the value and notifies one subscriber.
void PropertyNotifiesOneSubscriber(benchmark::State& state) {
    engine::ReactiveProperty<int> property(0);
    long sum = 0;
    property.Subscribe([&sum](int value) { sum += value; });
    int next = 0;
    for (auto _ : state) {
        property.SetValue(++next);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(PropertyNotifiesOneSubscriber);

// A set to the value already held: the comparison alone.
void PropertySetWithoutChange(benchmark::State& state) {
    engine::ReactiveProperty<int> property(1);
    property.Subscribe([](int value) { benchmark::DoNotOptimize(value); });
    int same = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(same); // read anew each time, so the set cannot be dropped
        property.SetValue(same);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PropertySetWithoutChange);

void CommandNotifiesOneSubscriber(benchmark::State& state) {
    engine::ReactiveCommand<int> command;
    long sum = 0;
    command.Subscribe([&sum](int value) { sum += value; });
    for (auto _ : state) {
        command.Execute(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(CommandNotifiesOneSubscriber);

} // namespace

BENCHMARK_MAIN();
