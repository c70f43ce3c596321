#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawOrder.h"
#include "engine/platform/SdlHandles.h"

#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class Engine;
class FontCache;
class GameObject;
class Screen;
class SpriteSheet;
class Transform;

// Something drawn over the scene (the immediate-mode GUI). The renderer tells it about every frame and about
// changes of the SDL renderer it draws with.
class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;
    // Every frame in the render phase, whether the frame is drawn or not: closes the overlay's frame.
    virtual void FinishFrame() = 0;
    // Draws the last finished frame over the scene.
    virtual void Draw(SDL_Renderer& target) = 0;
    // The SDL renderer is about to go (`target` null) or has just been made.
    virtual void AttachTarget(SDL_Renderer* target) = 0;
};

// Affine map from a renderable's local space (y upward) to window pixels (y downward):
// screen = origin + local.x * axisX + local.y * axisY.
struct ScreenSpace {
    Vector2 origin;
    Vector2 axisX;
    Vector2 axisY;

    Vector2 Map(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
    // Window pixels per local unit along y.
    float Scale() const { return axisY.Length(); }
};

// A colour as the renderer tints with it: 8 bits a channel, rounded.
SDL_Color ToSdlColor(Color color);

// Draws a frame in the render phase: clears to the letterbox colour, then draws every world sprite and UI
// canvas sorted by (sortingLayer, sortingOrder), ties in hierarchy order; a canvas draws its graphics in
// hierarchy order at its sorting position (nothing below a graphic that hides the whole viewport is drawn);
// overlays go last. Needs the Screen, Camera and
// FontCache services. In a window it draws and presents every frame; headless it draws into a software
// surface the size of the Screen's window, only when asked to (`RequestDraw`, a screenshot) or with
// `drawEveryFrame`.
class Renderer {
public:
    // Canvases and sprites on this sorting layer or above are drawn over the overlays (the GUI), for screens
    // that must cover everything, such as a playing advertisement.
    static constexpr int overOverlaysLayer = 1000;

    // Draws into the window, accelerated when the system allows it, else in software.
    Renderer(Engine& engine, SDL_Window& window);
    // Headless: draws into a software surface; follows the Screen's window size.
    explicit Renderer(Engine& engine);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Color letterboxColor = Color::Black();
    // Headless only (a window draws every frame anyway).
    bool drawEveryFrame = false;

    bool Headless() const { return window == nullptr; }
    // Draws the next frame even headless (the frame a screenshot is taken of).
    void RequestDraw() { drawRequested = true; }
    // Draws the scene as it is now onto the target, without presenting it.
    void DrawFrame();
    // A copy of what the target holds (RGBA32), or null after a logged failure.
    SurfacePtr ReadPixels() const;
    // Writes the last frame as PNG, drawing it first when it was not drawn; false after a logged failure.
    bool SaveScreenshot(const std::filesystem::path& file);

    SDL_Renderer* Handle() const { return sdl.get(); }
    FontCache& Fonts() const { return *fonts; }
    const Screen& screen() const { return *screenInfo; }
    void AddOverlay(RenderOverlay& overlay);
    void RemoveOverlay(RenderOverlay& overlay);

    // Drawing, for the components that render (sprite renderers, UI graphics).
    ScreenSpace ToScreen(const Transform& transform) const;
    // Whether the `local` rectangle, mapped by `space`, is upright and covers the whole viewport.
    bool CoversViewport(const ScreenSpace& space, Rect local) const;
    // Draws the `source` pixels of `sheet` (y downward; a null sheet draws a plain rectangle) stretched over
    // the `local` rectangle, tinted with `color`.
    void DrawQuad(const ScreenSpace& space, Rect local, const std::shared_ptr<const SpriteSheet>& sheet,
                  SDL_FRect source, Color color);

private:
    struct CachedTexture {
        std::weak_ptr<const SpriteSheet> sheet;
        TexturePtr texture;
    };
    struct DrawItem;

    void OnRenderPhase();
    void MatchScreenSize();
    void CreateHeadlessTarget();
    void ReleaseTarget();
    // The scene, with the overlays drawn before the first item of a layer at or above `overOverlaysLayer`.
    void DrawScene();
    void DrawOverlays();
    SDL_Texture* TextureOf(const std::shared_ptr<const SpriteSheet>& sheet);
    TexturePtr MakeTexture(SDL_Surface& pixels) const;
    void PrepareTarget();

    Engine* owner;
    const Screen* screenInfo;
    const Camera* camera;
    FontCache* fonts;
    SDL_Window* window = nullptr;
    // Declared in the order they depend on each other: textures go before their SDL renderer, which goes
    // before its surface.
    SurfacePtr target; // headless only
    RendererPtr sdl;
    std::unordered_map<const SpriteSheet*, CachedTexture> textures;
    TexturePtr whitePixel; // stretched and tinted for plain rectangles
    std::vector<RenderOverlay*> overlays;
    DrawOrder drawOrder;
    bool software = false; // the SDL renderer draws on the CPU
    bool drawRequested = false;
    long drawnFrame = -1;
};

} // namespace engine
