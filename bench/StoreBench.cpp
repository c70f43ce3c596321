/*
 * Times the setting of 30 keys together with the Save that follows, against a store file in a
 * fresh temporary folder. Creating the folder, opening the store and building the key names happen
 * before the timed loop.
 */
#include "engine/store/KeyValueStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One save of 30 changed keys of mixed types, as a busy frame of the game would make.
void StoreSaveOf30ChangedKeys(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "coinmerge-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("couldn't create a temporary folder");
        return;
    }
    std::filesystem::path folder = pattern;
    {
        // The inner scope destroys the store before its folder is removed.
        auto store = engine::KeyValueStore::Open(folder / "prefs.sqlite");
        std::vector<std::string> keys;
        for (int i = 0; i < 30; ++i)
            keys.push_back("Key" + std::to_string(i));
        int round = 0;
        for (auto _ : state) {
            // A new round number changes all 30 values, so no set repeats the value from the
            // previous iteration.
            ++round;
            for (int i = 0; i < 10; ++i) {
                store->SetInt(keys[i], round + i);
                store->SetFloat(keys[10 + i], static_cast<float>(round) * 0.5f);
                store->SetString(keys[20 + i],
                                 R"({"MoneySaves":[{"NominalType":)" + std::to_string(round) + "}]}");
            }
            if (!store->Save())
                state.SkipWithError("save failed");
        }
    }
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(StoreSaveOf30ChangedKeys)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
