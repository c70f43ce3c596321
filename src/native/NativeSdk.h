#pragma once

#include "native/NativeAccount.h"
#include "native/NativeAds.h"
#include "native/NativeClass.h"
#include "native/NativeContext.h"

#include <cstdint>
#include <string>

namespace native {

// The substitute of the publisher's bridge class: the SDK's start, events, static info, consent, share,
// pause and resume, with the ads and the account as its parts. Its behaviour comes from the configuration
// text handed to "init"; it answers only by messages, from the native thread.
class NativeSdk : public NativeClass {
public:
    NativeSdk(std::string className, NativeContext& context);

private:
    void Init(const std::optional<std::string>& config);
    std::string StaticInfo() const;
    std::string UmpParameters() const;

    NativeContext& context;
    NativeAds ads;
    NativeAccount account;
    bool started = false; // init was called
    std::int32_t debugGeography = 0;
    std::string deviceId;
    std::string sessionId;
};

} // namespace native
