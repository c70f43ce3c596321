// Every synchronous reply of the native side that the bridge reads: the static info, the loading-status
// summary, the game account id and the texts passed on unchanged. Replies that do not fit raise
// engine::Error, which is the bridge's answer to the caller.
#include "sdk/bridge/KovalinthSDKBridgeAndroid.h"

#include "engine/core/Error.h"
#include "engine/interop/StaticCalls.h"

#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// Answers every static call with the text it holds.
class ReplyClass : public engine::StaticClass {
public:
    engine::InteropValue CallStatic(const std::string&, std::span<const engine::InteropValue>) override {
        return reply;
    }
    std::string reply;
};

struct Harness {
    Harness() {
        spdlog::set_level(spdlog::level::off);
        calls.Register(sdk::KovalinthSDKBridgeAndroid::defaultClassName, native);
    }
    engine::StaticCalls calls;
    std::shared_ptr<ReplyClass> native = std::make_shared<ReplyClass>();
    sdk::KovalinthSDKBridgeAndroid bridge{calls};
};

template <class Read> void Try(Read read) {
    try {
        read();
    } catch (const engine::Error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    harness.native->reply.assign(reinterpret_cast<const char*>(data), size);
    sdk::KovalinthSDKBridgeAndroid& bridge = harness.bridge;
    if (const auto info = bridge.GetStaticInfo())
        (void)info->ToJson();
    Try([&] { (void)bridge.GetLoadingStatusSummary(); });
    Try([&] { (void)bridge.GetGameAccountId(); });
    (void)bridge.GetUMPParameters();
    (void)bridge.GetSessionToken();
    return 0;
}
