/*
 * Turns the store's entries into comparable text and logs that text around each commit. Both forms
 * walk Entries() in its order, so equal contents give equal lines only while that order is stable.
 */
#include "app/StoreReport.h"

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

#include <fmt/format.h>

#include <cstdint>
#include <variant>

namespace app {

namespace {

std::string Describe(const engine::KeyValueStore::Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

} // namespace

std::string StoredNumbers(const engine::KeyValueStore& store) {
    std::string line;
    for (const auto& [key, value] : store.Entries()) {
        // Texts are left out, so a line reads like "Energy=200 Money=12.5".
        if (std::holds_alternative<std::string>(value))
            continue;
        if (!line.empty())
            line += ' ';
        line += key + "=" + Describe(value);
    }
    return line;
}

std::string StoreFingerprint(const engine::KeyValueStore& store) {
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    auto add = [&hash](const std::string& text) {
        for (const char c : text) {
            // Through unsigned char, since a negative char would be sign-extended and change the
            // upper bits of the hash too.
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
    };
    for (const auto& [key, value] : store.Entries()) {
        add(key);
        // The zero byte parts key from value, so "ab" with "c" does not run together like "a" with
        // "bc". The index of the held type tells the number 1 from the text "1".
        add(std::string(1, '\0') + std::to_string(value.index()) + Describe(value));
        add(std::string(1, '\n'));
    }
    return fmt::format("{:016x}", hash);
}

void LogCommits(engine::KeyValueStore& store) {
    // The counter lives in the observer: Starting raises it, and the closing line repeats the same
    // number.
    store.SetCommitObserver([&store, commit = 0](engine::KeyValueStore::CommitStage stage) mutable {
        if (stage == engine::KeyValueStore::CommitStage::Starting)
            engine::Log::Info("[KeyValueStore]: commit {} starts: State={} Numbers={}", ++commit,
                              StoreFingerprint(store), StoredNumbers(store));
        else
            engine::Log::Info("[KeyValueStore]: commit {} done", commit);
        // Flushed at each stage, so that the lines are out even if the process is killed right
        // after.
        spdlog::default_logger()->flush();
    });
}

} // namespace app
