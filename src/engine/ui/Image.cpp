/*
 * Draws a sprite or a plain tinted rectangle as quads. Draw takes its area from DrawnRect, which
 * may first shrink it to the sprite's aspect, then either passes it to DrawSliced or sends a
 * single quad, trimmed for a partly filled image. HidesTheViewport asks about the same DrawnRect,
 * so its answer matches the area that is drawn.
 */
#include "engine/ui/Image.h"

#include "engine/core/RectTransform.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

namespace {

// The part of `rect` the sprite takes when it keeps its aspect, placed by `pivot`.
Rect FitAspect(Rect rect, Vector2 spriteSize, Vector2 pivot) {
    // Both ratios below divide by a height, so an empty sprite or a flat rectangle comes back
    // unchanged.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.height <= 0.0f)
        return rect;
    float spriteRatio = spriteSize.x / spriteSize.y;
    // A rectangle too wide for the sprite loses width, otherwise height. A square sprite in 200 x
    // 100 gets width 100, and a pivot of 0.5 moves x by 50.
    if (rect.width / rect.height > spriteRatio) {
        float width = rect.height * spriteRatio;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    } else {
        float height = rect.width / spriteRatio;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    }
    return rect;
}

} // namespace

Rect Image::DrawnRect() const {
    RectTransform& rectTransformValue = rectTransform();
    Rect rect = rectTransformValue.GetRect();
    if (preserveAspect && sprite && type != Type::Sliced)
        rect = FitAspect(rect, sprite.PixelSize(), rectTransformValue.Pivot());
    return rect;
}

bool Image::HidesTheViewport(const Renderer& renderer) const {
    // A fill amount above 1 counts as whole here, as it does after the clamp in Draw.
    if (color.a < 1.0f || (type == Type::Filled && fillAmount < 1.0f) || (sprite && !sprite.Sheet()->Opaque()))
        return false;
    return renderer.CoversViewport(renderer.ToScreen(transform()), DrawnRect());
}

void Image::Draw(Renderer& renderer) {
    Rect rect = DrawnRect();
    // A sliced image without a sprite or borders falls through and is drawn stretched, as one
    // quad.
    if (type == Type::Sliced && sprite && !sprite.Border().IsZero()) {
        DrawSliced(renderer, rect);
        return;
    }
    SDL_FRect source = sprite ? sprite.SourceRect() : SDL_FRect{};
    if (type == Type::Filled) {
        float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (amount <= 0.0f)
            return;
        bool fromEnd = fillOrigin == FillOrigin::End;
        if (fillMethod == FillMethod::Horizontal) {
            // Rectangle and source lose the same fraction, so the picture is cropped, not
            // squeezed: at 0.25, a width of 200 keeps 50 and a source of 64 keeps 16.
            float cut = rect.width * (1.0f - amount);
            float sourceCut = source.w * (1.0f - amount);
            rect.width -= cut;
            source.w -= sourceCut;
            if (fromEnd) {
                rect.x += cut;
                source.x += sourceCut;
            }
        } else {
            // Local y grows upward, source y downward: the bottom of the rectangle is the end of the source.
            float cut = rect.height * (1.0f - amount);
            float sourceCut = source.h * (1.0f - amount);
            rect.height -= cut;
            source.h -= sourceCut;
            if (fromEnd)
                rect.y += cut;
            else
                source.y += sourceCut;
        }
    }
    renderer.DrawQuad(renderer.ToScreen(transform()), rect, sprite.Sheet(), source, color);
}

void Image::DrawSliced(Renderer& renderer, Rect rect) const {
    const SpriteBorder& border = sprite.Border();
    SDL_FRect source = sprite.SourceRect();
    // Borders are in source pixels: the rectangle needs them in local units, while the source
    // coordinates below use them as they are.
    float unitsPerPixel = 1.0f / sprite.PixelsPerUnit();
    float left = border.left * unitsPerPixel;
    float right = border.right * unitsPerPixel;
    float bottom = border.bottom * unitsPerPixel;
    float top = border.top * unitsPerPixel;
    // Borders wider than the rectangle shrink together.
    if (left + right > rect.width && left + right > 0.0f) {
        // Borders of 30 and 10 in a width of 20 become 15 and 5, which leaves the middle column
        // empty.
        float shrink = rect.width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f) {
        float shrink = rect.height / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    const float us[4] = {source.x, source.x + border.left, source.x + source.w - border.right,
                         source.x + source.w};
    // Source rows from the bottom up, in the source's downward y.
    const float vs[4] = {source.y + source.h, source.y + source.h - border.bottom, source.y + border.top,
                         source.y};

    ScreenSpace space = renderer.ToScreen(transform());
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // vs falls as the row rises, so the next entry is the cell's top edge in the source
            // and the height comes out positive.
            SDL_FRect cellSource{us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]};
            // A zero border or a fully squeezed middle gives cells without area, which are
            // skipped.
            if (cell.width > 0.0f && cell.height > 0.0f && cellSource.w > 0.0f && cellSource.h > 0.0f)
                renderer.DrawQuad(space, cell, sprite.Sheet(), cellSource, color);
        }
}

} // namespace engine
