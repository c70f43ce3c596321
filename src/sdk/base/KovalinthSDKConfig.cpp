/*
 * Searches candidate files for the configuration text over several frames and hands the result to
 * one stored receiver. Load stores the receiver and starts the coroutine with OnFileContent as its
 * target; the coroutine reads each candidate on another thread, filters it through Accept and
 * stops at the first accepted text. The receiver and the chosen folder are static, so they are
 * shared by the whole program.
 */
#include "sdk/base/KovalinthSDKConfig.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Strings.h"
#include "engine/log/Log.h"
#include "engine/platform/AssetDirectory.h"
#include "engine/platform/TextFile.h"

#include <chrono>
#include <future>
#include <optional>

namespace sdk {

namespace {

// Holds an empty function until the first Load, which is why OnFileContent tests it before
// calling.
KovalinthSDKConfig::Receiver& StoredReceiver() {
    static KovalinthSDKConfig::Receiver receiver;
    return receiver;
}

// Set by SetStreamingAssetsPath; unset: the program's assets.
std::optional<std::filesystem::path>& ChosenStreamingFolder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

} // namespace

const std::array<std::string, 3> KovalinthSDKConfig::configFileNames{
    "KovalinthSDKConfig.txt", "KovalinthSDKConfig.json", "KovalinthSDKConfig"};

void KovalinthSDKConfig::Load(engine::Component& host, Receiver receiver) {
    StoredReceiver() = std::move(receiver);
    host.engine().Routines().Start(CreateLoadRoutine({configFileNames.begin(), configFileNames.end()},
                                                     &KovalinthSDKConfig::OnFileContent),
                                   host.Lifetime());
}

// Both parameters are taken by value: they are kept in the coroutine's frame, while references to
// Load's temporaries would dangle after the first suspension.
engine::Routine KovalinthSDKConfig::CreateLoadRoutine(std::vector<std::string> fileNames,
                                                      Receiver fileContent) {
    co_await engine::NextFrame{};
    std::optional<std::string> findConfigString;
    for (const std::string& name : fileNames) {
        const std::filesystem::path path = StreamingAssetsPath() / name;
        engine::Log::Info("filePath: {}", path.string());
        // The future returned by std::async waits in its destructor, so if the routine is
        // destroyed in the middle of a read, that destruction blocks until the read ends.
        std::future<engine::TextFile> request = std::async(std::launch::async, engine::TextFile::Read, path);
        // A zero timeout only asks for the state, so the frame is not held up by the file.
        while (request.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            co_await engine::NextFrame{};
        const engine::TextFile reply = request.get();
        if (!engine::IsBlank(reply.error))
            continue;
        if (std::optional<std::string> accepted = Accept(reply.text)) {
            findConfigString = std::move(accepted);
            break;
        }
    }
    // A blank file is accepted as an empty text and ends the search, so it is reported here just
    // like finding no file.
    if (!findConfigString || engine::IsBlank(*findConfigString)) {
        engine::Log::Error("missing config file - KovalinthSDKConfig");
        co_return;
    }
    // the facade logs the text itself
    engine::Log::Info("ConfigString: {} bytes", findConfigString->size());
    fileContent(*findConfigString);
}

// Trimming comes first so that the brace tests see the real first and last characters: " {a} " is
// refused, while " ab\ncd " becomes "abcd".
std::optional<std::string> KovalinthSDKConfig::Accept(std::string_view fileText) {
    std::string text(engine::Trim(fileText));
    std::erase(text, '\n');
    if (text.starts_with('{') || text.ends_with('}'))
        return std::nullopt;
    return text;
}

void KovalinthSDKConfig::OnFileContent(const std::string& text) {
    if (!StoredReceiver())
        return;
    engine::Log::Info("config load finish and callback");
    // a copy: the receiver may start another Load
    const Receiver receiver = StoredReceiver();
    receiver(text);
}

std::filesystem::path KovalinthSDKConfig::StreamingAssetsPath() {
    // The argument of value_or is evaluated in either case, so the asset directory is resolved
    // even when a folder was set.
    return ChosenStreamingFolder().value_or(engine::AssetDirectory::Resolve() / "streaming");
}

void KovalinthSDKConfig::SetStreamingAssetsPath(std::filesystem::path folder) {
    ChosenStreamingFolder() = std::move(folder);
}

} // namespace sdk
