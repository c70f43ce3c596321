#pragma once

#include "native/NativeClass.h"

#include "engine/interop/InteropValue.h"

#include <memory>
#include <string>

namespace native {

// The app's activity as the native side hands it around; it has no methods the game calls.
class Activity : public engine::InteropObject {
public:
    engine::InteropValue Invoke(const std::string& method,
                                std::span<const engine::InteropValue> args) override;
};

// The engine's player class on the native side. Its static field "currentActivity" holds the app's
// activity; a static field is read as a call of its name without arguments.
class GamePlayer : public NativeClass {
public:
    GamePlayer(std::string className, std::mutex& lock);

    const std::shared_ptr<Activity>& CurrentActivity() const { return activity; }

private:
    std::shared_ptr<Activity> activity = std::make_shared<Activity>();
};

} // namespace native
