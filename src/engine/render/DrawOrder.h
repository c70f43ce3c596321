#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class SpriteRenderer;
class World;

// The world's drawables in hierarchy order: active, enabled sprite renderers and canvases, each canvas with
// its active, enabled graphics (a nested canvas's graphics are its own). Kept between frames and collected
// again, with a walk of the whole tree, only when the world's hierarchy has changed; sorting positions and
// sprites are read when used.
class DrawOrder {
public:
    struct CanvasGraphics {
        Canvas* canvas;
        int hierarchyIndex;
        std::vector<Graphic*> graphics; // in hierarchy order
    };
    struct WorldSprite {
        const SpriteRenderer* sprite;
        int hierarchyIndex;
    };

    // Brings the lists up to date with `world`.
    void Refresh(const World& world);
    const std::vector<WorldSprite>& Sprites() const { return sprites; }
    const std::vector<CanvasGraphics>& Canvases() const { return canvases; }
    // The graphics of every canvas, canvases ordered by (sortingLayer, sortingOrder), ties in hierarchy
    // order; the first is bottom-most.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

private:
    void Collect(const GameObject& object, int& index);

    std::vector<WorldSprite> sprites;
    std::vector<CanvasGraphics> canvases;
    const World* collectedWorld = nullptr;
    std::uint64_t collectedVersion = 0;
};

} // namespace engine
