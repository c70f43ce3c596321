/*
 * Flattens the world's object tree into a list of sprites and a list of canvases, numbered by one
 * parent-first walk, then fills in the graphics of the canvases. Refresh keeps the previous lists
 * while the world and its hierarchy version are the same. GraphicsInDrawOrder reads what the last
 * Refresh left, so call Refresh first.
 */
#include "engine/render/DrawOrder.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

namespace {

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

} // namespace

void DrawOrder::Refresh(const World& world) {
    // The version is compared together with the world's address, because two worlds can have the
    // same version number.
    if (collectedWorld == &world && collectedVersion == world.HierarchyVersion())
        return;
    collectedWorld = &world;
    collectedVersion = world.HierarchyVersion();
    sprites.clear();
    canvases.clear();
    int index = 0;
    for (GameObject* root : world.Roots())
        Collect(*root, index);
    for (CanvasGraphics& entry : canvases)
        CollectGraphics(entry.canvas->gameObject(), entry.graphics);
}

void DrawOrder::Collect(const GameObject& object, int& index) {
    if (!object.ActiveSelf())
        return;
    // Taken before the children are visited, so at equal sorting a parent draws below its
    // children. An inactive object uses up no number, and its subtree is skipped.
    int mine = index++;
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled())
            continue;
        if (auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get()))
            sprites.push_back({sprite, mine});
        else if (auto* canvas = dynamic_cast<Canvas*>(component.get()))
            canvases.push_back({canvas, mine, {}});
    }
    for (Transform* child : object.transform().Children())
        Collect(child->gameObject(), index);
}

std::vector<Graphic*> DrawOrder::GraphicsInDrawOrder() const {
    std::vector<const CanvasGraphics*> sorted;
    sorted.reserve(canvases.size());
    for (const CanvasGraphics& entry : canvases)
        sorted.push_back(&entry);
    // Layer outranks order: (layer 0, order 5) comes before (layer 1, order 0). The stable sort
    // leaves ties in hierarchy order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const CanvasGraphics* a, const CanvasGraphics* b) {
        return a->canvas->sortingLayer != b->canvas->sortingLayer
                   ? a->canvas->sortingLayer < b->canvas->sortingLayer
                   : a->canvas->sortingOrder < b->canvas->sortingOrder;
    });
    std::vector<Graphic*> graphics;
    for (const CanvasGraphics* entry : sorted)
        graphics.insert(graphics.end(), entry->graphics.begin(), entry->graphics.end());
    return graphics;
}

} // namespace engine
