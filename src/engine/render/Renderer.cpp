/*
 * Draws the world through SDL, into a window or into a memory surface of the screen's size. The
 * Render phase finishes the overlays, then DrawFrame clears to the letterbox colour, clips to the
 * viewport and lets DrawScene merge sprites and canvases into one sorted list. The items draw
 * themselves with this renderer, and DrawQuad turns a local rectangle and its ScreenSpace into an
 * SDL call. Textures belong to the SDL renderer that made them, so replacing a headless target
 * empties the texture cache and reattaches the overlays.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

// Quads turned less than this draw as upright: the angle of an unrotated quad comes out a hair off zero.
constexpr double uprightDegrees = 0.01;

// The constructors keep the address of what this returns and don't look it up again, so the
// services must outlive the renderer.
template <typename T> T& RequiredService(Engine& engine) {
    T* service = engine.TryService<T>();
    assert(service &&
           "Renderer needs the Screen, Camera and FontCache services: add them before the Renderer");
    return *service;
}

} // namespace

SDL_Color ToSdlColor(Color color) {
    // Clamping comes before the cast, since a value above 1 would not fit in 8 bits. For example
    // 0.5 gives 127.5, rounded to 128, and 1.2 gives 255.
    auto channel = [](float value) {
        return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// One entry of the frame's draw order: a world sprite, or the graphics of one canvas.
struct Renderer::DrawItem {
    int sortingLayer;
    int sortingOrder;
    int hierarchyIndex;
    // DrawScene sets exactly one of these two pointers. `graphics` points into the lists of
    // drawOrder, so an item is valid only until the next Refresh that collects again.
    const SpriteRenderer* sprite;
    const std::vector<Graphic*>* graphics;
};

Renderer::Renderer(Engine& engine, SDL_Window& windowValue)
    : owner(&engine), screenInfo(&RequiredService<Screen>(engine)), camera(&RequiredService<Camera>(engine)),
      fonts(&RequiredService<FontCache>(engine)), window(&windowValue) {
    // SDL reads this hint when a texture is created, so it is set before anything can create one.
    // MakeTexture also sets the scale mode of its own textures explicitly.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    sdl.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    if (!sdl) {
        Log::Warning("[Renderer]: no accelerated renderer ({}); drawing in software", SDL_GetError());
        sdl.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    // A failure is logged and leaves `sdl` null; the drawing methods test for that and do nothing.
    if (!sdl)
        Log::Error("[Renderer]: couldn't create a renderer for the window: {}", SDL_GetError());
    PrepareTarget();
    engine.AddPhaseHandler(FramePhase::Render, [this] { OnRenderPhase(); });
}

Renderer::Renderer(Engine& engine)
    : owner(&engine), screenInfo(&RequiredService<Screen>(engine)), camera(&RequiredService<Camera>(engine)),
      fonts(&RequiredService<FontCache>(engine)) {
    CreateHeadlessTarget();
    // Before the overlays start their frame, whose draw data refers to the textures of the current target.
    engine.AddPhaseHandler(FramePhase::Input, [this] { MatchScreenSize(); });
    engine.AddPhaseHandler(FramePhase::Render, [this] { OnRenderPhase(); });
}

Renderer::~Renderer() {
    assert(overlays.empty() && "Renderer destroyed before its overlays: remove them first");
}

// Expects `sdl` and `target` to be empty, as in the constructor or after ReleaseTarget. If the
// surface can't be made, both stay null and the next MatchScreenSize tries again.
void Renderer::CreateHeadlessTarget() {
    target.reset(SDL_CreateRGBSurfaceWithFormat(0, screenInfo->WindowWidth(), screenInfo->WindowHeight(), 32,
                                                SDL_PIXELFORMAT_ARGB8888));
    if (!target) {
        Log::Error("[Renderer]: couldn't create a {}x{} headless surface: {}", screenInfo->WindowWidth(),
                   screenInfo->WindowHeight(), SDL_GetError());
        return;
    }
    // The software renderer draws straight into the surface's pixels, so `target` has to stay
    // alive as long as `sdl` does.
    sdl.reset(SDL_CreateSoftwareRenderer(target.get()));
    if (!sdl)
        Log::Error("[Renderer]: couldn't create the headless software renderer: {}", SDL_GetError());
    PrepareTarget();
}

void Renderer::PrepareTarget() {
    if (!sdl)
        return;
    SDL_RendererInfo info{};
    // Asked of SDL instead of assumed, because the window constructor may have fallen back to
    // software. DrawQuad uses the answer to choose how rotated quads are smoothed.
    software = SDL_GetRendererInfo(sdl.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SurfacePtr pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    if (pixel) {
        // White multiplied by a tint gives the tint itself, so one pixel stretched to size serves
        // for a plain rectangle of any colour.
        SDL_FillRect(pixel.get(), nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
        whitePixel = MakeTexture(*pixel);
    }
    if (!whitePixel)
        Log::Error("[Renderer]: couldn't make the texture of plain rectangles: {}", SDL_GetError());
}

// The order matters. Overlays let go while the SDL renderer still exists, textures go before the
// renderer because destroying it frees them too, and the surface goes last because the renderer
// draws into it.
void Renderer::ReleaseTarget() {
    for (RenderOverlay* overlay : overlays)
        overlay->AttachTarget(nullptr);
    textures.clear();
    whitePixel.reset();
    sdl.reset();
    target.reset();
}

// Rebuilds the headless target when its size differs from the screen's, for example a 540x960
// surface after the screen became 1080x1920. With a window it does nothing.
void Renderer::MatchScreenSize() {
    if (!Headless() ||
        (target && target->w == screenInfo->WindowWidth() && target->h == screenInfo->WindowHeight()))
        return;
    ReleaseTarget();
    CreateHeadlessTarget();
    // When creation failed this passes null, the same value ReleaseTarget gave, so an overlay must
    // accept having no target.
    for (RenderOverlay* overlay : overlays)
        overlay->AttachTarget(sdl.get());
}

void Renderer::AddOverlay(RenderOverlay& overlay) {
    // Stored by address and not owned, so the overlay must be removed before it dies. Overlays
    // draw in the order they were added, and AttachTarget is not called here, only when the target
    // is replaced.
    overlays.push_back(&overlay);
}

void Renderer::RemoveOverlay(RenderOverlay& overlay) {
    // Removing an overlay that isn't in the list changes nothing.
    overlays.erase(std::remove(overlays.begin(), overlays.end(), &overlay), overlays.end());
}

void Renderer::OnRenderPhase() {
    // Runs even when a headless frame is not drawn, so that the overlays' own frames still end.
    for (RenderOverlay* overlay : overlays)
        overlay->FinishFrame();
    // A window is redrawn at each Render phase. A headless target is drawn only if drawEveryFrame
    // is set or a frame was requested, and one request pays for one frame.
    if (!Headless() || drawEveryFrame || drawRequested) {
        drawRequested = false;
        DrawFrame();
        if (!Headless() && sdl)
            SDL_RenderPresent(sdl.get());
    }
}

void Renderer::DrawFrame() {
    // Checked here as well as in the Input phase, because the size may have changed since and
    // SaveScreenshot can call this at other times.
    MatchScreenSize();
    if (!sdl)
        return;
    // The cache holds sheets weakly and so doesn't keep them alive; textures whose sheet has been
    // freed are dropped here, before anything is drawn.
    for (auto it = textures.begin(); it != textures.end();)
        it = it->second.sheet.expired() ? textures.erase(it) : std::next(it);

    SDL_Renderer* renderer = sdl.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_Color clear = ToSdlColor(letterboxColor);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);

    Rect viewport = screenInfo->Viewport();
    SDL_Rect clip{static_cast<int>(std::lround(viewport.x)), static_cast<int>(std::lround(viewport.y)),
                  static_cast<int>(std::lround(viewport.width)),
                  static_cast<int>(std::lround(viewport.height))};
    // Keeps the scene inside the viewport, so the bars around it retain the letterbox colour.
    SDL_RenderSetClipRect(renderer, &clip);
    DrawScene();
    SDL_RenderSetClipRect(renderer, nullptr);
    // Lets SaveScreenshot tell whether the headless target holds a recent frame.
    drawnFrame = owner->time().frameCount;
}

void Renderer::DrawScene() {
    drawOrder.Refresh(owner->world());
    std::vector<DrawItem> items;
    for (const DrawOrder::WorldSprite& entry : drawOrder.Sprites())
        if (entry.sprite->sprite)
            items.push_back({entry.sprite->sortingLayer, entry.sprite->sortingOrder, entry.hierarchyIndex,
                             entry.sprite, nullptr});
    for (const DrawOrder::CanvasGraphics& entry : drawOrder.Canvases())
        if (!entry.graphics.empty())
            items.push_back({entry.canvas->sortingLayer, entry.canvas->sortingOrder, entry.hierarchyIndex,
                             nullptr, &entry.graphics});
    // A sprite and a canvas on the same object share a hierarchy index. Sprites were added first
    // and the sort is stable, so the sprite draws below the canvas.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingLayer != b.sortingLayer)
            return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder)
            return a.sortingOrder < b.sortingOrder;
        return a.hierarchyIndex < b.hierarchyIndex;
    });

    // What lies below the topmost graphic that hides the whole viewport is not drawn.
    size_t firstItem = 0;
    size_t firstGraphic = 0;
    bool hidden = false;
    // Scans from the top down; the index is tested before it is decremented, so the unsigned count
    // stops at 0 without wrapping. If graphic 2 of item 3 hides the viewport, drawing starts right
    // there. If nothing does, both starts stay 0 and the whole list is drawn.
    for (size_t item = items.size(); item-- > 0 && !hidden;) {
        if (!items[item].graphics)
            continue;
        const std::vector<Graphic*>& graphics = *items[item].graphics;
        for (size_t i = graphics.size(); i-- > 0 && !hidden;)
            if (graphics[i]->HidesTheViewport(*this)) {
                hidden = true;
                firstItem = item;
                firstGraphic = i;
            }
    }
    bool overlaysDrawn = false;
    for (size_t item = firstItem; item < items.size(); ++item) {
        // The items are sorted by layer, so overlays drawn before the first item at or above
        // overOverlaysLayer lie under all the later ones too.
        if (!overlaysDrawn && items[item].sortingLayer >= overOverlaysLayer) {
            DrawOverlays();
            overlaysDrawn = true;
        }
        if (items[item].sprite) {
            items[item].sprite->Draw(*this);
            continue;
        }
        const std::vector<Graphic*>& graphics = *items[item].graphics;
        // Only the first item can start partway through its graphics; the later ones draw theirs
        // from 0.
        for (size_t i = item == firstItem ? firstGraphic : 0; i < graphics.size(); ++i)
            graphics[i]->Draw(*this);
    }
    // No item reached that layer, or there were no items, so the overlays go on top.
    if (!overlaysDrawn)
        DrawOverlays();
}

// Overlays may draw on the whole target, letterbox bars included. The clip is saved and put back
// because scene items can still follow and must stay inside the viewport.
void Renderer::DrawOverlays() {
    SDL_Rect clip;
    SDL_RenderGetClipRect(sdl.get(), &clip);
    const bool clipped = SDL_RenderIsClipEnabled(sdl.get());
    SDL_RenderSetClipRect(sdl.get(), nullptr);
    for (RenderOverlay* overlay : overlays)
        overlay->Draw(*sdl);
    SDL_RenderSetClipRect(sdl.get(), clipped ? &clip : nullptr);
}

bool Renderer::CoversViewport(const ScreenSpace& space, Rect local) const {
    constexpr float slant = 0.001f; // of an axis's length: an upright quad's off-axis part is rounding
    // An axis 100 pixels long may stray 0.1 pixel. Quads turned further count as not covering,
    // even by a quarter turn; that only costs drawing what they hide.
    if (std::abs(space.axisX.y) > slant * space.axisX.Length() ||
        std::abs(space.axisY.x) > slant * space.axisY.Length())
        return false;
    Vector2 corner = space.Map(local.Min());
    Vector2 opposite = space.Map({local.x + local.width, local.y + local.height});
    Rect viewport = screenInfo->Viewport();
    // Mapping can swap the corners, as y grows downward on screen, so the extremes are compared.
    // Corners (0, 1920) and (1080, 0) cover a 1080x1920 viewport at the origin, since touching its
    // edges is enough.
    return std::min(corner.x, opposite.x) <= viewport.x && std::min(corner.y, opposite.y) <= viewport.y &&
           std::max(corner.x, opposite.x) >= viewport.x + viewport.width &&
           std::max(corner.y, opposite.y) >= viewport.y + viewport.height;
}

// Builds the mapping from an object's local space to window pixels. World y points up and screen y
// down, hence the negated y parts: at Scale() 0.5 a unit is 16.665 pixels, and a local up of (0,
// 1) becomes (0, -16.665).
ScreenSpace Renderer::ToScreen(const Transform& transform) const {
    float pixels = Camera::pixelsPerUnit * screenInfo->Scale(); // window pixels per world unit
    Vector3 axisX = transform.TransformVector({1.0f, 0.0f, 0.0f});
    Vector3 axisY = transform.TransformVector({0.0f, 1.0f, 0.0f});
    return {camera->WorldToScreen(transform.Position().XY()),
            {axisX.x * pixels, -axisX.y * pixels},
            {axisY.x * pixels, -axisY.y * pixels}};
}

SDL_Texture* Renderer::TextureOf(const std::shared_ptr<const SpriteSheet>& sheet) {
    // The key is an address, which a later sheet may reuse, so the weak pointer decides whether
    // the entry is still valid. A newly inserted entry has an empty one, which counts as expired
    // and leads to the creation below.
    CachedTexture& entry = textures[sheet.get()];
    if (!entry.sheet.expired())
        return entry.texture.get();
    // A new sheet, or a new one where a freed sheet was: make its texture once (a failure is not retried).
    entry.sheet = sheet;
    entry.texture = MakeTexture(*sheet->Surface());
    if (!entry.texture)
        Log::Error("[Renderer]: couldn't make a texture of a {}x{} sprite sheet: {}", sheet->Width(),
                   sheet->Height(), SDL_GetError());
    return entry.texture.get();
}

TexturePtr Renderer::MakeTexture(SDL_Surface& pixels) const {
    // The target's own format: the software renderer blends it fastest, and accelerated ones take it as it
    // is.
    SurfacePtr converted(SDL_ConvertSurfaceFormat(&pixels, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted)
        return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(sdl.get(), converted.get()));
    if (texture) {
        // Linear is the resting state: DrawQuad returns to it after a draw that needed another
        // mode. The blend mode is chosen again at each textured draw.
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture;
}

void Renderer::DrawQuad(const ScreenSpace& space, Rect local, const std::shared_ptr<const SpriteSheet>& sheet,
                        SDL_FRect source, Color color) {
    if (!sdl || color.a <= 0.0f)
        return;
    // No sheet means a plain rectangle. A texture that couldn't be made is null, and the quad is
    // then skipped.
    SDL_Texture* texture = sheet ? TextureOf(sheet) : whitePixel.get();
    if (!texture)
        return;
    // The quad's corners on screen: lower-left, and the edges to the upper-left and lower-right corners.
    Vector2 lowerLeft = space.Map(local.Min());
    // Size, rotation and mirroring are all read from these two edge vectors, so nothing else about
    // the transform is needed.
    Vector2 up = space.Map({local.x, local.y + local.height}) - lowerLeft;
    Vector2 right = space.Map({local.x + local.width, local.y}) - lowerLeft;
    float width = right.Length();
    float height = up.Length();
    if (width < 0.01f || height < 0.01f)
        return;
    Vector2 center = lowerLeft + (up + right) * 0.5f;
    // SDL turns a rectangle about its centre, so this is the unrotated rectangle of the same size
    // around the quad's centre.
    SDL_FRect destination{center.x - width * 0.5f, center.y - height * 0.5f, width, height};
    // A right edge of (0, 10) gives 90 degrees. For the mirror test below, right (10, 0) with up
    // (0, -10) gives -100, not mirrored; with up (0, 10) it gives 100, mirrored.
    double angle = std::atan2(right.y, right.x) * 180.0 / M_PI; // clockwise on screen
    // On screen (y downward) local up lies counter-clockwise of local right unless the quad is mirrored.
    bool mirrored = right.x * up.y - right.y * up.x > 0.0f;

    SDL_Rect pixels{0, 0, 1, 1};
    if (sheet) {
        pixels = {static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                  static_cast<int>(std::lround(source.w)), static_cast<int>(std::lround(source.h))};
        // A source side under half a pixel rounds to 0, which leaves nothing to copy.
        if (pixels.w <= 0 || pixels.h <= 0)
            return;
    }
    SDL_Color tint = ToSdlColor(color);
    // Blending can be left out only when no pixel lets the background through; a tint alpha of 254
    // is enough to need it.
    bool opaque = tint.a == 255 && (!sheet || sheet->Opaque());
    // A quad drawn square to the screen takes the plain copy, far cheaper in software than the rotated one.
    bool upright = !mirrored && std::abs(angle) < uprightDegrees;
    if (!sheet && upright) {
        SDL_SetRenderDrawBlendMode(sdl.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl.get(), tint.r, tint.g, tint.b, tint.a);
        // Edges on whole pixels: fills that meet along an edge neither overlap nor leave a gap there.
        const float left = std::round(destination.x);
        const float top = std::round(destination.y);
        // The size comes from the rounded far edge, not from a rounded width. From 10.4 with width
        // 5.2 the fill runs from 10 to 16, and a neighbour starting at 15.6 also begins at 16.
        const SDL_FRect snapped{left, top, std::round(destination.x + destination.w) - left,
                                std::round(destination.y + destination.h) - top};
        SDL_RenderFillRectF(sdl.get(), &snapped);
        return;
    }
    // Quads of one sheet share its texture, so tint, alpha and blend mode are set anew here;
    // otherwise the previous quad's values would still apply.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (upright) {
        SDL_RenderCopyF(sdl.get(), texture, &pixels, &destination);
        return;
    }
    // Software rotation with smoothing costs three times as much as without; headless frames skip it.
    bool roughRotation = software && std::fmod(angle, 90.0) != 0.0;
    // Exact quarter turns stay linear, since their remainder by 90 is 0.
    if (roughRotation)
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    // A vertical flip plus the angle covers mirroring along either axis. Mirrored left to right,
    // the right edge points left, the angle is 180, and flipping vertically then turning by 180
    // gives a horizontal mirror.
    SDL_RenderCopyExF(sdl.get(), texture, &pixels, &destination, angle, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    if (roughRotation)
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

SurfacePtr Renderer::ReadPixels() const {
    if (!sdl) {
        Log::Error("[Renderer]: no frame to read: the renderer could not be created");
        return nullptr;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdl.get(), &width, &height);
    // RGBA32 means the bytes lie in the order R, G, B, A on any platform, and SDL converts to it
    // while reading. The copy covers the whole output, letterbox bars included.
    SurfacePtr copy(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!copy ||
        SDL_RenderReadPixels(sdl.get(), nullptr, SDL_PIXELFORMAT_RGBA32, copy->pixels, copy->pitch) != 0) {
        Log::Error("[Renderer]: couldn't read the frame's pixels: {}", SDL_GetError());
        return nullptr;
    }
    return copy;
}

// In frame 10 a headless image drawn in frame 9 or 10 is used as it is, because a call before the
// Render phase can have nothing newer than frame 9; one from frame 8 is drawn again.
bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
    // A window's presented frame cannot be read back, and a headless frame may have been skipped.
    if (!Headless() || drawnFrame < owner->time().frameCount - 1)
        DrawFrame();
    SurfacePtr pixels = ReadPixels();
    if (!pixels)
        return false;
    // IMG_SavePNG returns 0 on success.
    if (IMG_SavePNG(pixels.get(), file.string().c_str()) != 0) {
        Log::Error("[Renderer]: couldn't write the screenshot \"{}\": {}", file.string(), IMG_GetError());
        return false;
    }
    Log::Info("[Renderer]: saved the screenshot \"{}\"", file.string());
    return true;
}

} // namespace engine
