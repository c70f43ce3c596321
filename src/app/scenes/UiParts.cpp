#include "app/scenes/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace app {

engine::Canvas& AddCanvas(engine::World& world, const std::string& name) {
    engine::GameObject& root = world.CreateObject(name, nullptr, true);
    root.SetActive(false);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.FitReferenceArea();
    return canvas;
}

engine::Image& AddPanel(engine::Transform& parent, const std::string& name, engine::Vector2 anchorMin,
                        engine::Vector2 anchorMax, engine::Vector2 position, engine::Vector2 size,
                        engine::Color color) {
    engine::GameObject& object = parent.gameObject().world().CreateObject(name, &parent, true);
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    auto& graphic = object.AddComponent<engine::Image>();
    graphic.color = color;
    graphic.raycastTarget = false;
    return graphic;
}

} // namespace app
