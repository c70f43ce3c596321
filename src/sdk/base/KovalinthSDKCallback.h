#pragma once

#include "engine/core/Component.h"

#include <string>

namespace sdk {

// The receiver of the native side's messages, on the facade's child "NativeInternalObject". Each message
// names a method and carries one text, as a rule a JSON record: ad events go at once to the listener of the
// ads manager, the remote configuration at once to the facade; the init result, attribution, privacy-form,
// share and account answers are queued on the engine's main-thread queue and handed on, in arrival order,
// when it is drained. A payload that does not read as its record is logged and delivers nothing.
class KovalinthSDKCallback : public engine::Component {
public:
    // The receiver made last, or nullptr once it is destroyed.
    static KovalinthSDKCallback* instance();

    // Handles every message method of the native side; false for a method it does not know.
    bool OnMessage(const std::string& method, const std::string& payload) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace sdk
