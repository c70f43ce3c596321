/*
 * Drives ImGui's frame from the engine's loop. SDL events reach OnEvent; the input phase runs
 * NewFrame, which loads requested fonts, sets the input and opens the frame; FinishFrame closes it
 * into draw data and Draw hands that to the SDL renderer backend. `inFrame` and `frameReady` keep
 * these steps in order when one is skipped. With no window, OnEvent gathers the mouse itself and
 * NewFrame supplies the size, time and buttons that the SDL2 backend would have set.
 */
#include "engine/gui/ImGuiLayer.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/EventHub.h"
#include "engine/platform/Screen.h"
#include "engine/text/Font.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <cassert>
#include <cfloat>
#include <filesystem>

namespace engine {

namespace {

// ImGui's mouse button index of an SDL button, or -1.
int ButtonIndex(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

ImGuiLayer::ImGuiLayer(Engine& engine, Renderer& rendererValue, SDL_Window* windowValue)
    : owner(&engine), renderer(&rendererValue), window(windowValue) {
    assert(ImGui::GetCurrentContext() == nullptr &&
           "Only one ImGuiLayer at a time: destroy the other one first");
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // no imgui.ini in the working folder
    io.LogFilename = nullptr;
    // ImGui's value for no mouse, so nothing is hovered until the first event arrives.
    mouseX = -FLT_MAX;
    mouseY = -FLT_MAX;
    if (window)
        ImGui_ImplSDL2_InitForSDLRenderer(window);
    AttachTarget(renderer->Handle());
    renderer->AddOverlay(*this);

    // The handlers hold `this`, so each checks the token first; the destructor resets `alive` to
    // turn them off.
    std::weak_ptr<bool> living = alive;
    engine.Service<EventHub>().Subscribe([this, living](const SDL_Event& event) {
        if (!living.expired())
            OnEvent(event);
    });
    engine.AddPhaseHandler(FramePhase::Input, [this, living] {
        if (!living.expired())
            NewFrame();
    });
}

ImGuiLayer::~ImGuiLayer() {
    alive.reset();
    // The open frame is closed and the backends shut down before the context goes, because they
    // keep their state in it.
    if (inFrame)
        ImGui::EndFrame();
    renderer->RemoveOverlay(*this);
    AttachTarget(nullptr);
    if (window)
        ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context);
}

void ImGuiLayer::AttachTarget(SDL_Renderer* target) {
    // The draw data of a finished frame refers to the old font texture.
    frameReady = false;
    // The backend sets this pointer in Init and clears it in Shutdown. The old one must go first,
    // since Init asserts that none is attached; a null target only detaches.
    bool attached = ImGui::GetIO().BackendRendererUserData != nullptr;
    if (attached)
        ImGui_ImplSDLRenderer_Shutdown();
    if (target)
        ImGui_ImplSDLRenderer_Init(target);
}

ImFont* ImGuiLayer::Font(int pixelSize) {
    auto found = fonts.find(pixelSize);
    if (found != fonts.end() && found->second)
        return found->second;
    // A size that failed to load is in `fonts` as null, so it is not queued, and logged, again.
    if (found == fonts.end())
        pendingFonts.insert(pixelSize);
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    return atlas.Fonts.empty() ? nullptr : atlas.Fonts[0];
}

// Must run between frames, because ImGui locks the atlas while one is open.
void ImGuiLayer::LoadPendingFonts() {
    if (pendingFonts.empty())
        return;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    if (atlas.Fonts.empty())
        atlas.AddFontDefault(); // stays the default font
    std::filesystem::path file = std::filesystem::path(FontCache::SystemFolder) / "DejaVuSans.ttf";
    for (int size : pendingFonts) {
        ImFont* font = nullptr;
        if (size > 0 && std::filesystem::exists(file))
            font = atlas.AddFontFromFileTTF(file.string().c_str(), static_cast<float>(size));
        if (!font)
            Log::Error("[ImGuiLayer]: couldn't load the font \"{}\" at {} pixels", file.string(), size);
        fonts[size] = font;
    }
    pendingFonts.clear();
    if (ImGui::GetIO().BackendRendererUserData)
        ImGui_ImplSDLRenderer_DestroyFontsTexture(); // the backend rebuilds it with the new fonts
}

void ImGuiLayer::NewFrame() {
    ImGuiIO& io = ImGui::GetIO();
    if (inFrame)
        ImGui::EndFrame(); // the previous frame never reached the render phase
    LoadPendingFonts();
    if (io.BackendRendererUserData) {
        ImGui_ImplSDLRenderer_NewFrame();
    } else if (!io.Fonts->IsBuilt()) {
        // With no renderer backend nothing else builds the atlas, and ImGui::NewFrame asserts that
        // it is built. Asking for the pixels builds it; they are not used.
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    if (window) {
        ImGui_ImplSDL2_NewFrame();
    } else {
        const Screen& screen = owner->Service<Screen>();
        io.DisplaySize = {static_cast<float>(screen.WindowWidth()),
                          static_cast<float>(screen.WindowHeight())};
        float delta = owner->time().unscaledDeltaTime;
        // ImGui asserts on a zero step, so a frame without elapsed time counts as 1/60 s.
        io.DeltaTime = delta > 0.0f ? delta : 1.0f / 60.0f;
        io.MousePos = {mouseX, mouseY};
        // A press and release within one frame still counts as a press in this frame.
        for (size_t i = 0; i < mouseHeld.size(); ++i)
            io.MouseDown[i] = mouseHeld[i] || mousePressed[i];
        // Cleared once handed over: a click between two frames reads as down in this one and up in
        // the next.
        mousePressed = {};
        io.MouseWheel = mouseWheel;
        mouseWheel = 0.0f;
    }
    // Comes last to override the headless values above. The press and wheel records are already
    // cleared, so a headless click made while blocked is not replayed later.
    if (pointerBlocked) {
        io.MousePos = {-FLT_MAX, -FLT_MAX};
        std::fill(std::begin(io.MouseDown), std::end(io.MouseDown), false);
        io.MouseWheel = 0.0f;
        io.MouseWheelH = 0.0f;
    }
    ImGui::NewFrame();
    inFrame = true;
}

void ImGuiLayer::OnEvent(const SDL_Event& event) {
    if (window) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        return;
    }
    switch (event.type) {
    case SDL_MOUSEMOTION:
        mouseX = static_cast<float>(event.motion.x);
        mouseY = static_cast<float>(event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int index = ButtonIndex(event.button.button);
        if (index < 0)
            break;
        mouseX = static_cast<float>(event.button.x);
        mouseY = static_cast<float>(event.button.y);
        bool down = event.type == SDL_MOUSEBUTTONDOWN;
        mouseHeld[static_cast<size_t>(index)] = down;
        if (down)
            mousePressed[static_cast<size_t>(index)] = true;
        break;
    }
    case SDL_MOUSEWHEEL:
        mouseWheel += static_cast<float>(event.wheel.y);
        break;
    default:
        break;
    }
}

void ImGuiLayer::FinishFrame() {
    if (!inFrame)
        return;
    // Render also ends the frame, so EndFrame is not called here.
    ImGui::Render();
    inFrame = false;
    frameReady = true;
}

bool ImGuiLayer::HasDrawData() const {
    const ImDrawData* data = ImGui::GetDrawData();
    return frameReady && data && data->Valid && data->TotalVtxCount > 0;
}

// The parameter is unused: the backend draws to the renderer it got in AttachTarget.
void ImGuiLayer::Draw(SDL_Renderer&) {
    if (frameReady && ImGui::GetIO().BackendRendererUserData)
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

} // namespace engine
