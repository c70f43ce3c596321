#pragma once

#include "engine/routine/Routine.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
}

namespace sdk {

// Finds the SDK's configuration text in the streaming-assets folder: tries three file names in order and
// delivers the first text that is not a JSON object, trimmed and without line feeds. Static members only.
class KovalinthSDKConfig {
public:
    using Receiver = std::function<void(const std::string&)>;

    static const std::array<std::string, 3> configFileNames;

    // Stores the receiver (replacing the one of an earlier Load) and starts the loading routine on `host`'s
    // engine; the routine lives as long as `host`. The receiver is called at most once, some frames later.
    static void Load(engine::Component& host, Receiver receiver);
    // The routine: waits a frame, then reads the candidates one by one, a read polled each frame, and calls
    // `fileContent` with the first acceptable text or logs that none was found.
    static engine::Routine CreateLoadRoutine(std::vector<std::string> fileNames, Receiver fileContent);
    // Hands the text to the receiver of the last Load, if there is one.
    static void OnFileContent(const std::string& text);
    // The text of a candidate file as it is delivered: trimmed, with every line feed removed; nothing when
    // it starts with "{" or ends with "}".
    static std::optional<std::string> Accept(std::string_view fileText);

    // The folder of files shipped unchanged with the app: the `streaming` folder of the program's assets
    // (engine::AssetDirectory) unless set.
    static std::filesystem::path StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::filesystem::path folder);
};

} // namespace sdk
