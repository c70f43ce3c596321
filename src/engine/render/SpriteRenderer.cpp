/*
 * Sizes and places a sprite around its pivot in local units, then hands the rectangle to the
 * renderer with the object's screen mapping.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

Vector2 SpriteRenderer::Size() const {
    if (size)
        return *size;
    // 64x32 pixels at 16 per unit give 4x2 units.
    return sprite ? sprite.PixelSize() / sprite.PixelsPerUnit() : Vector2{};
}

Rect SpriteRenderer::LocalBounds() const {
    Vector2 extent = Size();
    Vector2 pivot = sprite.Pivot();
    // A 4x2 extent with pivot (0.5, 0.5) starts at (-2, -1).
    return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

void SpriteRenderer::SetAnimatedFrame(int frameIndex) {
    if (frameIndex < 0 || frameIndex >= static_cast<int>(frames.size())) {
        Log::Warning("[SpriteRenderer]: frame {} asked of \"{}\", which has {} frames", frameIndex,
                     gameObject().Name(), frames.size());
        return;
    }
    sprite = frames[static_cast<size_t>(frameIndex)];
}

void SpriteRenderer::Draw(Renderer& renderer) const {
    if (!sprite)
        return;
    ScreenSpace space = renderer.ToScreen(transform());
    // Only the axis turns, so the origin stays put and an off-centre picture swaps sides.
    if (flipX)
        space.axisX = -space.axisX;
    if (flipY)
        space.axisY = -space.axisY;
    renderer.DrawQuad(space, LocalBounds(), sprite.Sheet(), sprite.SourceRect(), color);
}

} // namespace engine
