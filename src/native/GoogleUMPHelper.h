#pragma once

#include "native/NativeClass.h"
#include "native/NativeContext.h"

#include <string>
#include <vector>

namespace native {

// The substitute of the publisher's consent class: the consent switches, the consent start and the
// privacy-options form, answered by calling the listener objects handed over, from the native thread after
// the settings' response delay (the second init notification one delay after the first). "doInit" and
// "showPrivacyOptionsForm" in the settings' failures make them fail with code 9.
class GoogleUMPHelper : public NativeClass {
public:
    // The init listener's methods: the first and second notification (no arguments), the failure (int
    // errorCode, text errorMsg).
    static constexpr const char* initFirst = "onConsentInfoUpdated";
    static constexpr const char* initSecond = "onConsentReady";
    static constexpr const char* initFailure = "onConsentFailure";
    // The privacy listener's methods: the form was dismissed (no arguments), the failure (int, text). The
    // form is required only once the helper was set European.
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
