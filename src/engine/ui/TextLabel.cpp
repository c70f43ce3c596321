#include "engine/ui/TextLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int WrappedAlign(HorizontalAlignment alignment) {
    switch (alignment) {
    case HorizontalAlignment::Left:
        return TTF_WRAPPED_ALIGN_LEFT;
    case HorizontalAlignment::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case HorizontalAlignment::Center:
        break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

} // namespace

TextLabel::RenderKey TextLabel::MakeKey(const Renderer& renderer, Rect rect) const {
    RenderKey key;
    key.text = text;
    key.face = fontFace;
    key.fontSize = fontSize;
    key.alignment = horizontalAlignment;
    key.wrap = wrap;
    key.bestFit = bestFit;
    key.minFontSize = bestFit ? minFontSize : 0;
    // Rendered at the scale the canvas shows on screen, so scaling the label itself (a pop-in) reuses the
    // pixels.
    const Canvas* canvas = FindCanvas();
    float scale = renderer.ToScreen(canvas ? canvas->transform() : transform()).Scale();
    key.rasterScale = std::round(scale * 1000.0f) / 1000.0f;
    if (wrap || bestFit)
        key.boxWidth = static_cast<int>(std::lround(rect.width * key.rasterScale));
    if (bestFit)
        key.boxHeight = static_cast<int>(std::lround(rect.height * key.rasterScale));
    if (outline)
        key.outlineWidth = std::max(1, static_cast<int>(std::lround(outline->width * key.rasterScale)));
    return key;
}

void TextLabel::Rebuild(FontCache& fonts, const RenderKey& key) {
    renderedKey = key;
    rendered.reset();
    renderedOutline.reset();
    renderedSize = {};
    if (key.text.empty() || key.rasterScale <= 0.0f || key.fontSize <= 0)
        return;

    bool fontMissing = false;
    auto render = [&](int pixels, int outlinePixels = 0) -> SurfacePtr {
        const Font& font = fonts.Get(key.face, pixels);
        if (!font.Loaded()) {
            fontMissing = true; // the font cache has said why
            return nullptr;
        }
        // The fonts are shared: set what this label needs, and put the outline back (setting one empties the
        // font's glyph cache, so only outlines set it).
        TTF_SetFontWrappedAlign(font.Handle(), WrappedAlign(key.alignment));
        if (outlinePixels)
            TTF_SetFontOutline(font.Handle(), outlinePixels);
        SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font.Handle(), key.text.c_str(),
                                                          {255, 255, 255, 255},
                                                          key.wrap ? static_cast<Uint32>(key.boxWidth) : 0u));
        if (outlinePixels)
            TTF_SetFontOutline(font.Handle(), 0);
        return surface;
    };
    auto fits = [&](const SurfacePtr& surface) {
        return surface && surface->w <= key.boxWidth && surface->h <= key.boxHeight;
    };

    int size = std::max(1, static_cast<int>(std::lround(key.fontSize * key.rasterScale)));
    SurfacePtr surface = render(size);
    if (key.bestFit && surface && !fits(surface)) {
        // The largest size that fits, down to the smallest allowed.
        int smallest = std::max(
            1, static_cast<int>(std::lround(std::min(key.minFontSize, key.fontSize) * key.rasterScale)));
        int low = smallest;
        int high = size - 1;
        size = smallest;
        surface.reset();
        while (low <= high) {
            int middle = (low + high) / 2;
            SurfacePtr candidate = render(middle);
            if (fits(candidate)) {
                surface = std::move(candidate);
                size = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        if (!surface)
            surface = render(smallest);
    }
    if (!surface) {
        if (!fontMissing)
            Log::Error("[TextLabel]: couldn't render the text \"{}\" of \"{}\": {}", key.text,
                       gameObject().Name(), TTF_GetError());
        return;
    }
    if (key.outlineWidth > 0) {
        if (SurfacePtr outlined = render(size, key.outlineWidth))
            renderedOutline = std::make_shared<const SpriteSheet>(std::move(outlined));
    }
    renderedSize = {surface->w / key.rasterScale, surface->h / key.rasterScale};
    rendered = std::make_shared<const SpriteSheet>(std::move(surface));
}

void TextLabel::Draw(Renderer& renderer) {
    Rect rect = rectTransform().GetRect();
    RenderKey key = MakeKey(renderer, rect);
    if (!(key == renderedKey))
        Rebuild(renderer.Fonts(), key);
    if (!rendered)
        return;

    Rect block{rect.x, rect.y, renderedSize.x, renderedSize.y};
    if (horizontalAlignment == HorizontalAlignment::Center)
        block.x += (rect.width - block.width) * 0.5f;
    else if (horizontalAlignment == HorizontalAlignment::Right)
        block.x += rect.width - block.width;
    if (verticalAlignment == VerticalAlignment::Middle)
        block.y += (rect.height - block.height) * 0.5f;
    else if (verticalAlignment == VerticalAlignment::Top)
        block.y += rect.height - block.height;

    // The outline's glyphs are grown by its width on every side.
    float grow = renderedOutline ? renderedKey.outlineWidth / renderedKey.rasterScale : 0.0f;
    Rect outlined{block.x - grow, block.y - grow, block.width + 2.0f * grow, block.height + 2.0f * grow};
    ScreenSpace space = renderer.ToScreen(transform());
    auto draw = [&](const std::shared_ptr<const SpriteSheet>& sheet, Rect where, Color tint) {
        SDL_FRect source{0.0f, 0.0f, static_cast<float>(sheet->Width()), static_cast<float>(sheet->Height())};
        renderer.DrawQuad(space, where, sheet, source, tint);
    };
    if (shadow) {
        // The shadow of an outlined text has the outline's shape.
        Rect shadowed = renderedOutline ? outlined : block;
        shadowed.x += shadow->offset.x;
        shadowed.y += shadow->offset.y;
        draw(renderedOutline ? renderedOutline : rendered, shadowed,
             shadow->color.WithAlpha(shadow->color.a * color.a));
    }
    if (renderedOutline && outline)
        draw(renderedOutline, outlined, outline->color.WithAlpha(outline->color.a * color.a));
    draw(rendered, block, color);
}

} // namespace engine
