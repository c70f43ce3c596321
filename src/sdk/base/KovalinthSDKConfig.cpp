#include "sdk/base/KovalinthSDKConfig.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Strings.h"
#include "engine/log/Log.h"

#include <chrono>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>

namespace sdk {

namespace {

KovalinthSDKConfig::Receiver& StoredReceiver() {
    static KovalinthSDKConfig::Receiver receiver;
    return receiver;
}

std::filesystem::path& StreamingFolder() {
    static std::filesystem::path folder =
        std::filesystem::path(COINMERGE_SOURCE_DIR) / "assets" / "streaming";
    return folder;
}

struct FileReply {
    std::string error; // empty when the file was read
    std::string text;
};

FileReply ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {"couldn't open " + path.string(), {}};
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad())
        return {"couldn't read " + path.string(), {}};
    return {{}, content.str()};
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

engine::Routine KovalinthSDKConfig::CreateLoadRoutine(std::vector<std::string> fileNames,
                                                      Receiver fileContent) {
    co_await engine::NextFrame{};
    std::optional<std::string> findConfigString;
    for (const std::string& name : fileNames) {
        const std::filesystem::path path = StreamingAssetsPath() / name;
        engine::Log::Info("filePath: {}", path.string());
        std::future<FileReply> request = std::async(std::launch::async, ReadFile, path);
        while (request.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            co_await engine::NextFrame{};
        const FileReply reply = request.get();
        if (!engine::IsBlank(reply.error))
            continue;
        if (std::optional<std::string> accepted = Accept(reply.text)) {
            findConfigString = std::move(accepted);
            break;
        }
    }
    if (!findConfigString || engine::IsBlank(*findConfigString)) {
        engine::Log::Error("missing config file - KovalinthSDKConfig");
        co_return;
    }
    engine::Log::Info("ConfigString: {}", *findConfigString);
    fileContent(*findConfigString);
}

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

const std::filesystem::path& KovalinthSDKConfig::StreamingAssetsPath() {
    return StreamingFolder();
}

void KovalinthSDKConfig::SetStreamingAssetsPath(std::filesystem::path folder) {
    StreamingFolder() = std::move(folder);
}

} // namespace sdk
