#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace engine {
class Graphic;
class Image;
class Selectable;
} // namespace engine

namespace game {

// Makes a control that cannot be pressed look so: while its selectable is not interactable, its face shows
// the disabled sprite and the dimmed graphics (its caption, its price) fade; it follows the flag every frame.
class DisabledLook : public engine::Component {
public:
    // Set up by the scene or template before the object becomes active:
    engine::ObjectRef<engine::Selectable> control; // empty: the selectable on this object
    engine::ObjectRef<engine::Image> face;         // empty: the image on this object
    engine::Sprite disabledSprite;
    std::vector<engine::ObjectRef<engine::Graphic>> dimmed;
    float dimAlpha = 0.45f; // over each dimmed graphic's own alpha

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Apply(bool disabled);

    engine::Sprite enabledSprite;
    std::vector<float> restAlphas;
    bool shownDisabled = false;
};

} // namespace game
