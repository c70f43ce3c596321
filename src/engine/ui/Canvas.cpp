/*
 * Gives UI elements their rectangle transform and their canvas, and fits a canvas to the reference
 * area. Both rectTransform accessors share one asserted cast.
 */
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
    // At 1 / 33.33 the 1080 x 1920 area measures about 32.4 x 57.6 world units; z keeps its scale
    // of 1.
    rect.SetLocalScale({referenceScale, referenceScale, 1.0f});
}

RectTransform& Graphic::rectTransform() const {
    return AsRect(transform());
}

Canvas* Graphic::FindCanvas() const {
    // The search starts at the element's own object, so a canvas beside the graphic is found
    // first.
    for (Transform* t = &transform(); t; t = t->Parent())
        if (auto* canvas = t->gameObject().GetComponent<Canvas>())
            return canvas;
    return nullptr;
}

} // namespace engine
