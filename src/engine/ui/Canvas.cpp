#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

RectTransform& AsRect(Transform& transform) {
    auto* rect = dynamic_cast<RectTransform*>(&transform);
    assert(rect && "UI elements need a rectangle transform: create the object with rect = true");
    return *rect;
}

void CollectGraphics(const GameObject& object, std::vector<Graphic*>& out) {
    if (!object.ActiveInHierarchy())
        return;
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->IsActiveAndEnabled())
            out.push_back(graphic);
    for (Transform* child : object.transform().Children())
        if (!child->gameObject().GetComponent<Canvas>()) // a nested canvas sorts on its own
            CollectGraphics(child->gameObject(), out);
}

void CollectCanvases(const GameObject& object, std::vector<Canvas*>& out) {
    if (!object.ActiveInHierarchy())
        return;
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled())
        out.push_back(canvas);
    for (Transform* child : object.transform().Children())
        CollectCanvases(child->gameObject(), out);
}

} // namespace

RectTransform& Canvas::rectTransform() const {
    return AsRect(transform());
}

void Canvas::FitReferenceArea() {
    RectTransform& rect = rectTransform();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(Screen::referenceSize);
    rect.SetLocalPosition({0.0f, 0.0f, 0.0f});
    rect.SetLocalScale({referenceScale, referenceScale, 1.0f});
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder(const World& world) {
    std::vector<Canvas*> canvases;
    for (GameObject* root : world.Roots())
        CollectCanvases(*root, canvases);
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingLayer != b->sortingLayer ? a->sortingLayer < b->sortingLayer
                                                  : a->sortingOrder < b->sortingOrder;
    });
    std::vector<Graphic*> graphics;
    for (Canvas* canvas : canvases)
        CollectGraphics(canvas->gameObject(), graphics);
    return graphics;
}

RectTransform& Graphic::rectTransform() const {
    return AsRect(transform());
}

Canvas* Graphic::FindCanvas() const {
    for (Transform* t = &transform(); t; t = t->Parent())
        if (auto* canvas = t->gameObject().GetComponent<Canvas>())
            return canvas;
    return nullptr;
}

} // namespace engine
