#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (-fsanitize=fuzzer,address) and runs each for a bounded
# time, starting from its seeds in fuzz/seeds/<target> and the corpus kept in build/fuzz/corpus/<target>:
#   scripts/fuzz.sh [seconds per target, default 30]
# A finding stops the script with the crashing input saved in build/fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"

COINMERGE_SETUP_EXTRA="clang libclang-rt-dev ${COINMERGE_SETUP_EXTRA:-}" scripts/setup.sh

build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DCOINMERGE_FUZZ=ON -DCOINMERGE_BENCH=OFF -DCOINMERGE_WERROR=OFF >/dev/null
targets=()
for source in fuzz/*.cpp; do
    targets+=("$(basename "$source" .cpp)")
done
cmake --build "$build" -j 6 --target "${targets[@]}"

for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$corpus" "$findings"
    seeds=()
    [[ -d "fuzz/seeds/$target" ]] && seeds+=("fuzz/seeds/$target")
    echo "fuzz: $target for ${seconds}s"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=4096 -dict=fuzz/json.dict -artifact_prefix="$findings/" -print_final_stats=1 \
        "$corpus" "${seeds[@]}"
done
