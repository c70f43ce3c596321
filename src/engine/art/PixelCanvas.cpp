/*
 * Rasterises shapes, text and other canvases into an array of premultiplied 8-bit pixels. Shape
 * painting turns the signed distance at each pixel centre into a coverage between 0 and 1, samples
 * the paint there and hands both to Blend; text reaches Blend through a coverage mask and
 * Composite through the source's own pixels. ClipTo, Blur and DropShadow rewrite the stored pixels
 * directly. Shapes, paints and text positions use canvas coordinates, while Blend takes indices
 * into the stored window, so the painting code subtracts the origin before calling it.
 */
#include "engine/art/PixelCanvas.h"

#include "engine/log/Log.h"
#include "engine/text/Font.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

namespace engine {

namespace {

float Saturate(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// Clamping first keeps the cast in range, and adding 0.5 rounds to nearest: 0.5 becomes 128. A
// byte passed through FromByte and back is unchanged.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(Saturate(v) * 255.0f + 0.5f);
}
float FromByte(std::uint8_t v) {
    return static_cast<float>(v) * (1.0f / 255.0f);
}

// Coverage of a pixel whose centre lies `distance` pixels outside an edge.
float EdgeCoverage(float distance) {
    // The edge is a ramp one pixel wide: distance -0.5 or less gives 1, 0 gives 0.5, and 0.5 or
    // more gives 0.
    return Saturate(0.5f - distance);
}

// One pass of a running box average over `count` values `stride` apart; values beyond the ends are 0.
void BoxPass(float* values, int count, int stride, int halfWidth, std::vector<float>& scratch) {
    // Results go to scratch because the window still has to subtract original values after it has
    // moved past them.
    scratch.assign(static_cast<std::size_t>(count), 0.0f);
    float window = 0.0f;
    float scale = 1.0f / static_cast<float>(2 * halfWidth + 1);
    // Preloads all of the first window but its last value, which the main loop adds as `entering`
    // at i = 0. With halfWidth 1, the values 0, 3, 0 come out as 1, 1, 1.
    for (int i = 0; i < std::min(halfWidth, count); ++i)
        window += values[i * stride];
    for (int i = 0; i < count; ++i) {
        int entering = i + halfWidth;
        int leaving = i - halfWidth - 1;
        if (entering < count)
            window += values[entering * stride];
        if (leaving >= 0)
            window -= values[leaving * stride];
        // Repeated adding and subtracting can leave the sum slightly below 0 through rounding,
        // hence the max.
        scratch[static_cast<std::size_t>(i)] = std::max(window, 0.0f) * scale;
    }
    for (int i = 0; i < count; ++i)
        values[i * stride] = scratch[static_cast<std::size_t>(i)];
}

// Three box passes per axis over one channel plane of width x height.
void BlurPlane(std::vector<float>& plane, int width, int height, int halfWidth) {
    // Shared by all the passes, so its storage is reused from one row or column to the next.
    std::vector<float> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            BoxPass(plane.data() + static_cast<std::size_t>(y) * width, width, 1, halfWidth, scratch);
        for (int x = 0; x < width; ++x)
            BoxPass(plane.data() + x, height, width, halfWidth, scratch);
    }
}

} // namespace

// The sizes are clamped before they multiply, since a negative int cast to size_t would ask for a
// huge allocation.
PixelCanvas::PixelCanvas(int canvasWidth, int canvasHeight)
    : width(canvasWidth), height(canvasHeight), pixels(static_cast<std::size_t>(std::max(canvasWidth, 0)) *
                                                       static_cast<std::size_t>(std::max(canvasHeight, 0))) {
    assert(canvasWidth >= 0 && canvasHeight >= 0 && "PixelCanvas size cannot be negative");
}

PixelCanvas PixelCanvas::Layer(Rect area, float margin) const {
    // Edges round outward so partly covered pixels are kept: area.x 10.3 with margin 2 starts at
    // 8. Clamping against this canvas's own origin lets a layer be taken from another layer.
    const int layerLeft = std::max(originX, static_cast<int>(std::floor(area.x - margin)));
    const int layerTop = std::max(originY, static_cast<int>(std::floor(area.y - margin)));
    const int layerRight =
        std::min(originX + width, static_cast<int>(std::ceil(area.x + area.width + margin)));
    const int layerBottom =
        std::min(originY + height, static_cast<int>(std::ceil(area.y + area.height + margin)));
    // An area wholly outside the canvas makes right less than left; the max turns that into an
    // empty layer.
    PixelCanvas layer(std::max(layerRight - layerLeft, 0), std::max(layerBottom - layerTop, 0));
    layer.originX = layerLeft;
    layer.originY = layerTop;
    return layer;
}

Color PixelCanvas::PixelAt(int x, int y) const {
    x -= originX;
    y -= originY;
    if (x < 0 || y < 0 || x >= width || y >= height)
        return Color::Clear();
    const Pixel& p = pixels[static_cast<std::size_t>(y) * width + x];
    // Returning here also avoids dividing by a zero alpha below.
    if (p.a == 0)
        return Color::Clear();
    float a = FromByte(p.a);
    // Dividing by alpha undoes the premultiplication: r 64 with a 128 comes back as about 0.5.
    // Saturate guards against a quotient just above 1.
    return {Saturate(FromByte(p.r) / a), Saturate(FromByte(p.g) / a), Saturate(FromByte(p.b) / a), a};
}

// Source-over on premultiplied values: the new colour is scaled by coverage and the old pixel by
// what remains. White at alpha 0.5, stored as 0.5 in each channel, over opaque black keeps half of
// the black and gives 128 with alpha 255.
void PixelCanvas::Blend(int x, int y, Color colour, float coverage) {
    Pixel& p = pixels[static_cast<std::size_t>(y) * width + x];
    float keep = 1.0f - colour.a * coverage;
    // An opaque colour at full coverage hides the old pixel, so it is written without reading it.
    if (keep <= 0.0f) {
        p = {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), 255};
        return;
    }
    p.r = ToByte(colour.r * coverage + FromByte(p.r) * keep);
    p.g = ToByte(colour.g * coverage + FromByte(p.g) * keep);
    p.b = ToByte(colour.b * coverage + FromByte(p.b) * keep);
    p.a = ToByte(colour.a * coverage + FromByte(p.a) * keep);
}

template <typename Coverage>
void PixelCanvas::PaintShape(const Shape& shape, float reach, const Paint& paint, Coverage coverage) {
    Rect bounds = shape.Bounds();
    // The extra pixel on each side leaves room for the soft edge, which extends half a pixel past
    // the outline. The rectangle is then cut to the stored window, which is what keeps the indices
    // given to Blend valid.
    int left = std::max(originX, static_cast<int>(std::floor(bounds.x - reach - 1.0f)));
    int top = std::max(originY, static_cast<int>(std::floor(bounds.y - reach - 1.0f)));
    int right =
        std::min(originX + width, static_cast<int>(std::ceil(bounds.x + bounds.width + reach + 1.0f)));
    int bottom =
        std::min(originY + height, static_cast<int>(std::ceil(bounds.y + bounds.height + reach + 1.0f)));
    // The outline's type is resolved once, outside the loops. Growth has to be subtracted here
    // because the concrete outline's Distance knows nothing of it.
    shape.Visit([&](const auto& outline, float growth) {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                // Distance and paint are both sampled at the pixel's centre in canvas coordinates,
                // so a gradient lines up the same on a layer as on the whole canvas.
                Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                float cover = coverage(outline.Distance(centre) - growth);
                if (cover > 0.0f)
                    Blend(x - originX, y - originY, paint.PremultipliedAt(centre), cover);
            }
        }
    });
}

void PixelCanvas::Fill(const Shape& shape, const Paint& paint) {
    PaintShape(shape, 0.0f, paint, [](float d) { return EdgeCoverage(d); });
}

void PixelCanvas::Stroke(const Shape& shape, float strokeWidth, const Paint& paint) {
    float half = strokeWidth * 0.5f;
    // Taking abs(d) measures from the outline in both directions. A stroke 4 wide has full
    // coverage up to 1.5 pixels from the outline and none from 2.5.
    PaintShape(shape, half, paint, [half](float d) { return EdgeCoverage(std::abs(d) - half); });
}

void PixelCanvas::InnerRim(const Shape& shape, float rimWidth, const Paint& paint) {
    assert(rimWidth > 0.0f && "InnerRim needs a positive width");
    PaintShape(shape, 0.0f, paint, [rimWidth](float d) {
        // Inside, d is negative, so fade falls from 1 at the outline to 0 at rimWidth. Squaring
        // makes it drop faster: halfway in, coverage is 0.25. EdgeCoverage cuts off the outside.
        float fade = 1.0f - Saturate(-d / rimWidth);
        return EdgeCoverage(d) * fade * fade;
    });
}

void PixelCanvas::OuterGlow(const Shape& shape, float glowWidth, const Paint& paint) {
    assert(glowWidth > 0.0f && "OuterGlow needs a positive width");
    PaintShape(shape, glowWidth, paint, [glowWidth](float d) {
        // Negative distances saturate to 0, so the whole inside gets full coverage. The reach
        // passed above equals glowWidth, where the fade arrives at 0.
        float fade = 1.0f - Saturate(d / glowWidth);
        return fade * fade;
    });
}

// Visits the entire stored window rather than the shape's bounds, because the pixels outside those
// bounds are the ones to clear.
void PixelCanvas::ClipTo(const Shape& shape) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Pixel& p = pixels[static_cast<std::size_t>(y) * width + x];
            if (p.a == 0)
                continue;
            float keep = EdgeCoverage(shape.Distance(
                {static_cast<float>(x + originX) + 0.5f, static_cast<float>(y + originY) + 0.5f}));
            // All four channels shrink together, which keeps the colour premultiplied.
            p = {ToByte(FromByte(p.r) * keep), ToByte(FromByte(p.g) * keep), ToByte(FromByte(p.b) * keep),
                 ToByte(FromByte(p.a) * keep)};
        }
    }
}

void PixelCanvas::Composite(const PixelCanvas& source, Vector2 offset, float opacity) {
    // Maps a stored index of the source to a stored index here. A layer with origin 40, composited
    // at offset 0 onto a canvas with origin 0, puts its column 0 in column 40.
    int dx = static_cast<int>(std::lround(offset.x)) + source.originX - originX;
    int dy = static_cast<int>(std::lround(offset.y)) + source.originY - originY;
    // Starting at -dy when dy is negative skips the source rows that would land above this canvas;
    // the loop conditions cut off the other end, and columns work the same way.
    for (int sy = std::max(0, -dy); sy < source.height && sy + dy < height; ++sy) {
        for (int sx = std::max(0, -dx); sx < source.width && sx + dx < width; ++sx) {
            const Pixel& s = source.pixels[static_cast<std::size_t>(sy) * source.width + sx];
            // Source pixels are already premultiplied, as Blend expects, and opacity takes the
            // place of coverage.
            if (s.a != 0)
                Blend(sx + dx, sy + dy, {FromByte(s.r), FromByte(s.g), FromByte(s.b), FromByte(s.a)},
                      opacity);
        }
    }
}

void PixelCanvas::Blur(float radius) {
    // Three passes each spread a value by halfWidth, so a third of the radius gives roughly the
    // requested reach: radius 10 gives halfWidth 3 and a reach of 9. A radius below 1.5 rounds to
    // 0 and changes nothing.
    int halfWidth = static_cast<int>(std::lround(radius / 3.0f));
    if (halfWidth < 1 || Empty())
        return;
    // One plane at a time, alpha first: each channel blurs on its own, and a colour is clamped to its blurred
    // alpha (rounding may leave it above; premultiplied colour never exceeds it). Rounding to a byte keeps
    // order, so clamping to the rounded alpha gives the same byte as clamping before rounding.
    std::vector<float> plane(pixels.size());
    for (std::uint8_t Pixel::*channel : {&Pixel::a, &Pixel::r, &Pixel::g, &Pixel::b}) {
        for (std::size_t i = 0; i < pixels.size(); ++i)
            plane[i] = FromByte(pixels[i].*channel);
        BlurPlane(plane, width, height, halfWidth);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i].*channel =
                channel == &Pixel::a ? ToByte(plane[i]) : std::min(ToByte(plane[i]), pixels[i].a);
    }
}

void PixelCanvas::DropShadow(Vector2 offset, float blurRadius, Color colour) {
    // The shadow is one colour, so only its coverage needs blurring.
    std::vector<float> coverage(pixels.size(), 0.0f);
    int dx = static_cast<int>(std::lround(offset.x));
    int dy = static_cast<int>(std::lround(offset.y));
    // The limits keep both the target pixel and its source at (x - dx, y - dy) inside the canvas.
    // Coverage shifted past an edge is dropped before the blur.
    for (int y = std::max(0, dy); y < std::min(height, height + dy); ++y)
        for (int x = std::max(0, dx); x < std::min(width, width + dx); ++x)
            coverage[static_cast<std::size_t>(y) * width + x] =
                FromByte(pixels[static_cast<std::size_t>(y - dy) * width + (x - dx)].a);
    int halfWidth = static_cast<int>(std::lround(blurRadius / 3.0f));
    if (halfWidth >= 1)
        BlurPlane(coverage, width, height, halfWidth);
    Color shadow{colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a};
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        Pixel& p = pixels[i];
        // The shadow goes underneath, so it only fills what the existing pixel leaves open: behind
        // alpha 0.75 at most a quarter of it shows, and opaque pixels stay as they are.
        float below = Saturate(coverage[i]) * (1.0f - FromByte(p.a));
        if (below <= 0.0f)
            continue;
        p = {ToByte(FromByte(p.r) + shadow.r * below), ToByte(FromByte(p.g) + shadow.g * below),
             ToByte(FromByte(p.b) + shadow.b * below), ToByte(FromByte(p.a) + shadow.a * below)};
    }
}

void PixelCanvas::PaintMask(const std::vector<float>& mask, int maskWidth, int left, int top,
                            const Paint& paint) {
    // The height follows from the mask's size, so maskWidth must be positive and the mask must
    // consist of whole rows.
    int maskHeight = static_cast<int>(mask.size()) / maskWidth;
    for (int my = 0; my < maskHeight; ++my) {
        int y = top + my - originY;
        if (y < 0 || y >= height)
            continue;
        for (int mx = 0; mx < maskWidth; ++mx) {
            int x = left + mx - originX;
            float cover = mask[static_cast<std::size_t>(my) * maskWidth + mx];
            if (x < 0 || x >= width || cover <= 0.0f)
                continue;
            Blend(x, y,
                  paint.PremultipliedAt(
                      {static_cast<float>(left + mx) + 0.5f, static_cast<float>(top + my) + 0.5f}),
                  cover);
        }
    }
}

void PixelCanvas::DrawText(const Font& font, std::string_view utf8, Vector2 position, const Paint& paint,
                           TextAlign alignment, const GlyphOutline& outline) {
    if (!font.Loaded() || utf8.empty())
        return;
    // SDL_ttf needs a null-terminated string, which a string_view does not promise.
    std::string text(utf8);
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font.Handle(), text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!rendered) {
        Log::Error("[PixelCanvas]: couldn't render the text \"{}\": {}", text, TTF_GetError());
        return;
    }
    // RGBA32 fixes the byte order as R, G, B, A on every platform, so alphaAt can read the fourth
    // byte. Rows are addressed by pitch because they may be padded.
    SurfacePtr glyphs(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!glyphs) {
        Log::Error("[PixelCanvas]: couldn't convert the text \"{}\": {}", text, SDL_GetError());
        return;
    }

    // Ink bounds of the glyphs, so placement follows what is seen rather than the font's line box.
    int inkLeft = glyphs->w;
    // The bounds start inverted, so the first inked pixel sets all four. If inkRight is still -1
    // after the scan, nothing was drawn, as with a text of spaces.
    int inkRight = -1;
    int inkTop = glyphs->h;
    int inkBottom = -1;
    auto alphaAt = [&](int x, int y) {
        return static_cast<const std::uint8_t*>(glyphs->pixels)[y * glyphs->pitch + x * 4 + 3];
    };
    for (int y = 0; y < glyphs->h; ++y) {
        for (int x = 0; x < glyphs->w; ++x) {
            if (alphaAt(x, y) != 0) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        }
    }
    if (inkRight < 0)
        return;

    // Leaves room around the ink for the outline and its soft edge: width 2 gives a margin of 3,
    // and no outline still leaves 1.
    int margin = static_cast<int>(std::ceil(std::max(outline.width, 0.0f))) + 1;
    int inkWidth = inkRight - inkLeft + 1;
    int inkHeight = inkBottom - inkTop + 1;
    int maskWidth = inkWidth + 2 * margin;
    int maskHeight = inkHeight + 2 * margin;
    std::vector<float> mask(static_cast<std::size_t>(maskWidth) * maskHeight, 0.0f);
    for (int y = 0; y < inkHeight; ++y)
        for (int x = 0; x < inkWidth; ++x)
            mask[static_cast<std::size_t>(y + margin) * maskWidth + x + margin] =
                FromByte(alphaAt(x + inkLeft, y + inkTop));

    float anchorX = alignment == TextAlign::Left    ? 0.0f
                    : alignment == TextAlign::Right ? static_cast<float>(inkWidth)
                                                    : static_cast<float>(inkWidth) * 0.5f;
    // The anchor is found from the ink alone and the margin is subtracted after rounding, so
    // changing the outline's width does not move the glyphs.
    int left = static_cast<int>(std::lround(position.x - anchorX)) - margin;
    int top = static_cast<int>(std::lround(position.y - static_cast<float>(inkHeight) * 0.5f)) - margin;

    if (outline.width > 0.0f) {
        // Dilate the glyph coverage by the outline width, with a soft one-pixel edge: every covered
        // pixel spreads its coverage over a disc of weights.
        int reach = margin;
        int span = 2 * reach + 1;
        std::vector<float> weights(static_cast<std::size_t>(span) * span);
        for (int oy = -reach; oy <= reach; ++oy)
            for (int ox = -reach; ox <= reach; ++ox)
                weights[static_cast<std::size_t>(oy + reach) * span + ox + reach] =
                    Saturate(outline.width + 0.5f - std::sqrt(static_cast<float>(ox * ox + oy * oy)));
        std::vector<float> rim(mask.size(), 0.0f);
        for (int y = 0; y < maskHeight; ++y) {
            for (int x = 0; x < maskWidth; ++x) {
                float cover = mask[static_cast<std::size_t>(y) * maskWidth + x];
                if (cover <= 0.0f)
                    continue;
                // The offsets are limited so that the disc stays inside the mask near its borders.
                for (int oy = std::max(-reach, -y); oy <= std::min(reach, maskHeight - 1 - y); ++oy) {
                    float* row = rim.data() + static_cast<std::size_t>(y + oy) * maskWidth;
                    // Points at the middle of the row of weights, so ox can index it from -reach
                    // to reach.
                    const float* weightRow =
                        weights.data() + static_cast<std::size_t>(oy + reach) * span + reach;
                    for (int ox = std::max(-reach, -x); ox <= std::min(reach, maskWidth - 1 - x); ++ox)
                        row[x + ox] = std::max(row[x + ox], cover * weightRow[ox]);
                }
            }
        }
        // The rim must be painted before the glyphs. It also covers the area beneath them, so a
        // translucent text paint lets the outline's colour show through.
        PaintMask(rim, maskWidth, left, top, Paint(outline.colour));
    }
    PaintMask(mask, maskWidth, left, top, paint);
}

SurfacePtr PixelCanvas::ToSurface() const {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Log::Error("[PixelCanvas]: couldn't create a {}x{} surface: {}", width, height, SDL_GetError());
        return surface;
    }
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by the surface's pitch, which may exceed width * 4.
        std::uint8_t* row = bytes + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < width; ++x) {
            Color c = PixelAt(x, y);
            row[x * 4 + 0] = ToByte(c.r);
            row[x * 4 + 1] = ToByte(c.g);
            row[x * 4 + 2] = ToByte(c.b);
            row[x * 4 + 3] = ToByte(c.a);
        }
    }
    return surface;
}

bool PixelCanvas::SavePng(const std::filesystem::path& path) const {
    SurfacePtr surface = ToSurface();
    if (!surface)
        return false;
    // IMG_SavePNG returns 0 on success.
    if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        Log::Error("[PixelCanvas]: couldn't save the PNG \"{}\": {}", path.string(), IMG_GetError());
        return false;
    }
    return true;
}

} // namespace engine
