#include "native/AdOverlay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace native {

void AdOverlayState::Apply(const AdOverlayCommand& command) {
    visible = command.visible;
    title = command.visible ? command.title : std::string();
    remaining = command.visible ? std::max(command.seconds, 0.0) : 0.0;
}

void AdOverlayState::Advance(double seconds) {
    if (visible)
        remaining = std::max(remaining - std::max(seconds, 0.0), 0.0);
}

int AdOverlayState::SecondsLeft() const {
    return static_cast<int>(std::ceil(remaining));
}

std::string AdOverlayState::CountdownText() const {
    const int seconds = SecondsLeft();
    return seconds > 0 ? "Closes in " + std::to_string(seconds) : std::string("Closing");
}

AdOverlay* AdOverlay::Find(engine::Engine& engine) {
    engine::GameObject* object = engine.world().Find(objectName);
    return object ? object->GetComponent<AdOverlay>() : nullptr;
}

AdOverlay& AdOverlay::For(engine::Engine& engine) {
    if (AdOverlay* overlay = Find(engine))
        return *overlay;
    engine::GameObject& object = engine.world().CreateObject(objectName);
    engine.world().DontDestroyOnLoad(object);
    return object.AddComponent<AdOverlay>();
}

void AdOverlay::Update() {
    state.Advance(engine().time().unscaledDeltaTime);
}

} // namespace native
