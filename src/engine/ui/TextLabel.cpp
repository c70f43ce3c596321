#include "engine/ui/TextLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cassert>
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

// A colour as a sheet holds it, 8 bits a channel.
Color Quantized(Color color) {
    SDL_Color bytes = ToSdlColor(color);
    return {bytes.r / 255.0f, bytes.g / 255.0f, bytes.b / 255.0f, bytes.a / 255.0f};
}

// Gives a text rendered in opaque white the colour `tone`, its alpha scaled by the tone's: the pixels a copy
// tinted with `tone` would draw.
void Colorize(SDL_Surface& surface, Color tone) {
    assert(surface.format->BytesPerPixel == 4 && "TextLabel: blended text comes in 32-bit pixels");
    const SDL_PixelFormat& format = *surface.format;
    const SDL_Color bytes = ToSdlColor(tone);
    const Uint32 rgb = (Uint32{bytes.r} << format.Rshift) | (Uint32{bytes.g} << format.Gshift) |
                       (Uint32{bytes.b} << format.Bshift);
    for (int y = 0; y < surface.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            const Uint32 alpha = (row[x] & format.Amask) >> format.Ashift;
            row[x] = rgb | ((alpha * bytes.a / 255u) << format.Ashift);
        }
    }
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
    // The shadow copies the outline, else the text, in its own colour: the sheet it copies stays white.
    key.textColor = shadow && !outline ? Color::White() : Quantized(color.WithAlpha(1.0f));
    if (outline)
        key.outlineColor = shadow ? Color::White() : Quantized(outline->color);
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
    if (key.textColor != Color::White())
        Colorize(*surface, key.textColor);
    if (key.outlineWidth > 0) {
        if (SurfacePtr outlined = render(size, key.outlineWidth)) {
            if (key.outlineColor != Color::White())
                Colorize(*outlined, key.outlineColor);
            renderedOutline = std::make_shared<const SpriteSheet>(std::move(outlined));
        }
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
    // A sheet rendered in its colour is only faded; a white one takes the whole colour.
    auto tint = [&](Color renderedIn, Color wanted) {
        return renderedIn == Color::White() ? wanted : Color::White().WithAlpha(color.a);
    };
    if (renderedOutline && outline)
        draw(renderedOutline, outlined,
             tint(renderedKey.outlineColor, outline->color.WithAlpha(outline->color.a * color.a)));
    draw(rendered, block, tint(renderedKey.textColor, color));
}

} // namespace engine
