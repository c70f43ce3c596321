/*
 * Gives interop callers one shared activity object through a registered getter, while a call of
 * any method on that activity throws an error naming it.
 */
#include "native/GamePlayer.h"

#include "engine/core/Error.h"

namespace native {

engine::InteropValue Activity::Invoke(const std::string& method, std::span<const engine::InteropValue>) {
    throw engine::Error("Activity: the substitute's activity has no method \"" + method + "\"");
}

GamePlayer::GamePlayer(std::string className, std::mutex& lock) : NativeClass(std::move(className), lock) {
    Method("currentActivity", {}, [this](Args) { return engine::InteropValue(activity); });
}

} // namespace native
