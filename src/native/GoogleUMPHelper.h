#pragma once

#include "native/NativeClass.h"
#include "native/NativeContext.h"

#include <string>
#include <vector>

namespace native {

// The substitute of the publisher's consent class: the consent set-up switches, the consent start and the
// privacy-options form. Outcomes go to the listener objects handed over, called from the native thread:
// the init listener gets "onConsentInfoUpdated", then "onConsentReady", or "onConsentFailure" (int code,
// text message); the privacy listener gets "onPrivacyOptionsFormDismissed" or
// "onPrivacyOptionsFormFailure" (int code, text message). Consent is required only when set European.
class GoogleUMPHelper : public NativeClass {
public:
    static constexpr const char* initFirst = "onConsentInfoUpdated";
    static constexpr const char* initSecond = "onConsentReady";
    static constexpr const char* initFailure = "onConsentFailure";
    static constexpr const char* privacyDismissed = "onPrivacyOptionsFormDismissed";
    static constexpr const char* privacyFailure = "onPrivacyOptionsFormFailure";

    GoogleUMPHelper(std::string className, NativeContext& context);

private:
    std::string Parameters() const;

    NativeContext& context;
    bool forceTesting = false;
    bool debugGeography = false;
    bool european = false;
    std::vector<std::string> testDevices;
};

} // namespace native
