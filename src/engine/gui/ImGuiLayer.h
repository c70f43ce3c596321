#pragma once

#include "engine/render/Renderer.h"

#include <array>
#include <map>
#include <memory>
#include <set>

struct ImFont;
struct ImGuiContext;
union SDL_Event;

namespace engine {

class Engine;

// Dear ImGui over the scene. Its frame starts in the input phase, fed by the frame's SDL events from the
// EventHub; components describe windows with ImGui:: calls in their updates; the renderer draws the result
// over everything else. In a window the SDL2 backend reads the input; headless the mouse comes from the same
// events. One layer at a time: it owns ImGui's context.
class ImGuiLayer : public RenderOverlay {
public:
    // `window` null: headless. Needs the EventHub and Screen services.
    ImGuiLayer(Engine& engine, Renderer& renderer, SDL_Window* window);
    ~ImGuiLayer() override;
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // DejaVu Sans at `pixelSize` (window pixels). A size asked for the first time is ready from the next
    // frame; until then, and when its file is missing (logged), the default font stands in.
    ImFont* Font(int pixelSize);
    // While blocked the GUI sees no pointer (no position, buttons or wheel): a screen drawn over it holds the
    // input.
    void SetPointerBlocked(bool blocked) { pointerBlocked = blocked; }
    bool PointerBlocked() const { return pointerBlocked; }
    // Whether the last frame produced anything to draw.
    bool HasDrawData() const;

    void FinishFrame() override;
    void Draw(SDL_Renderer& target) override;
    void AttachTarget(SDL_Renderer* target) override;

private:
    void NewFrame();
    void OnEvent(const SDL_Event& event);
    void LoadPendingFonts();

    Engine* owner;
    Renderer* renderer;
    SDL_Window* window;
    ImGuiContext* context = nullptr;
    bool inFrame = false;
    bool frameReady = false; // a finished frame whose draw data uses the current textures
    std::map<int, ImFont*> fonts;
    std::set<int> pendingFonts;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    // Headless mouse: position in window pixels, buttons held, buttons pressed since the last frame.
    float mouseX = -1.0f;
    float mouseY = -1.0f;
    std::array<bool, 3> mouseHeld{};
    std::array<bool, 3> mousePressed{};
    float mouseWheel = 0.0f;
    bool pointerBlocked = false;
};

} // namespace engine
