// The store's file as a restart finds it: the input is the whole file. The read-only check, the game's open
// (which moves what it cannot read aside), a save and a second open end in a store or a logged fresh start,
// never a crash.
#include "FuzzStoreFolder.h"

#include "app/StoreCheck.h"
#include "engine/store/KeyValueStore.h"

#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (spdlog::set_level(spdlog::level::off), true);
    (void)quiet;
    const std::filesystem::path& folder = FuzzStoreFolder();
    const std::filesystem::path file = folder / "prefs.sqlite";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    std::ostringstream out;
    std::ostringstream problems;
    (void)app::CheckStore(folder, out, problems);
    {
        auto store = engine::KeyValueStore::Open(file);
        for (const auto& [key, value] : store->Entries())
            store->SetString(key + ".", store->GetString(key));
        store->Save();
    }
    (void)engine::KeyValueStore::Open(file)->Entries();
    return 0;
}
