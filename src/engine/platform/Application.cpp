/*
 * Starts SDL with or without a window, builds the engine and its services, and runs frames until a
 * quit request or the frame limit. `Main` wraps construction and `Run`, turning exceptions into an
 * exit code. Each frame goes through `StepFrame` into the engine, whose input phase calls back
 * into `PumpEvents`; that forwards SDL events to the `EventHub`. A null `window` is what tells a
 * headless run apart after construction.
 */
#include "engine/platform/Application.h"

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/gui/ImGuiLayer.h"
#include "engine/log/Log.h"
#include "engine/platform/EventHub.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>

namespace engine {

namespace {

constexpr const char* noDisplay = "no display available; run with --headless";

} // namespace

Application::Application(CommandLine options, const std::string& windowTitle)
    : commandLine(std::move(options)) {
    if (commandLine.headless) {
        // The last argument 0 leaves a value already in the environment untouched. Both must be
        // set before SDL starts, since it reads them when choosing its drivers.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        sdl = SdlLibrary(SDL_INIT_VIDEO | SDL_INIT_TIMER);
        if (!sdl.Ready()) // events alone serve a run without video
            sdl = SdlLibrary(SDL_INIT_EVENTS | SDL_INIT_TIMER);
        if (!sdl.Ready())
            throw Error(std::string("couldn't start SDL: ") + SDL_GetError());
    } else {
        OpenWindow(windowTitle);
    }
    // A given seed makes the random source repeatable, and 0 counts as given because the optional
    // is tested, not the number.
    ownedEngine = std::make_unique<Engine>(commandLine.seed ? *commandLine.seed : std::random_device{}());
    AddServices();
}

// Defined here because `unique_ptr` needs the complete `Engine` to delete it. Members go in
// reverse order, so the engine and its services are destroyed before the window they use, and the
// window before SDL.
Application::~Application() = default;

void Application::OpenWindow(const std::string& title) {
    // Without a display server SDL's drivers print their own complaints; a driver named explicitly is tried.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        throw Error(noDisplay);
    sdl = SdlLibrary(SDL_INIT_VIDEO | SDL_INIT_TIMER);
    if (!sdl.Ready())
        throw Error(noDisplay);
    // These drivers run without a screen: nobody would see the window.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)
        throw Error(noDisplay);

    // Used as it stands if the display's bounds cannot be read, so the failure costs only a
    // warning.
    SDL_Rect usable{0, 0, 1280, 720};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        Log::Warning("[Application]: couldn't read the display's size: {}", SDL_GetError());
    float aspect = Screen::referenceSize.x / Screen::referenceSize.y;
    float height = usable.h * windowHeightShare;
    float width = height * aspect;
    // Height sets the size unless the width would then exceed its own share. With an aspect of
    // 0.5625, a usable 1920 by 1080 gives 972 high and about 546 wide. A usable 500 by 1000 first
    // gives 900 by 506, over the 450 allowed, so it becomes 450 by 800.
    if (width > usable.w * windowHeightShare) {
        width = usable.w * windowHeightShare;
        height = width / aspect;
    }
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(width), static_cast<int>(height), SDL_WINDOW_RESIZABLE));
    if (!window)
        throw Error(noDisplay);
}

// Order matters: the camera takes the screen, the GUI layer takes the renderer, and
// `UpdateScreenSize` looks up both the screen and the renderer as services.
void Application::AddServices() {
    Engine& engine = *ownedEngine;
    engine.EmplaceService<CommandLine>(commandLine);
    Screen& screen = engine.EmplaceService<Screen>();
    engine.EmplaceService<Camera>(screen);
    engine.EmplaceService<EventHub>();
    engine.EmplaceService<FontCache>();
    engine.EmplaceService<QualitySettings>();
    // First of the input phase: every later handler sees this frame's events.
    engine.AddPhaseHandler(FramePhase::Input, [this] { PumpEvents(); });

    if (!window)
        screen.SetWindowSize(headlessWidth, headlessHeight);
    Renderer& renderer =
        window ? engine.EmplaceService<Renderer>(engine, *window) : engine.EmplaceService<Renderer>(engine);
    renderer.drawEveryFrame = commandLine.drawEveryFrame;
    if (window)
        UpdateScreenSize();
    engine.EmplaceService<ImGuiLayer>(engine, renderer, window.get());
}

Renderer& Application::renderer() const {
    return ownedEngine->Service<Renderer>();
}

void Application::UpdateScreenSize() {
    int width = 0;
    int height = 0;
    // The renderer's output is measured in pixels, which on a high-density display can differ from
    // the window's size; the latter is only the fallback.
    SDL_Renderer* handle = renderer().Handle();
    if (!handle || SDL_GetRendererOutputSize(handle, &width, &height) != 0)
        SDL_GetWindowSize(window.get(), &width, &height);
    ownedEngine->Service<Screen>().SetWindowSize(width, height);
}

// Drains the whole queue each frame, so that a burst of events does not lag behind.
void Application::PumpEvents() {
    const EventHub& hub = ownedEngine->Service<EventHub>();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE))
            ownedEngine->RequestQuit();
        else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
                 window)
            UpdateScreenSize();
        // Published after the handling above, so a subscriber to a resize event already finds the
        // new size in `Screen`. Quit and Escape events are passed on as well.
        hub.Publish(event);
    }
}

int Application::Run(const std::function<void(Engine&)>& start) {
    start(engine());
    // Frames count from 1, so a limit of 3 makes the third frame the last; a limit of 0 means
    // none.
    for (int frame = 1; !engine().QuitRequested(); ++frame) {
        bool last = commandLine.frames > 0 && frame >= commandLine.frames;
        // Asked for before the step, so that the last frame is drawn even where a headless run
        // would skip drawing.
        if (last && !commandLine.screenshot.empty())
            renderer().RequestDraw();
        StepFrame();
        if (last)
            break;
    }
    if (!commandLine.screenshot.empty() && !renderer().SaveScreenshot(commandLine.screenshot))
        return 1;
    return 0;
}

void Application::StepFrame() {
    if (!window) {
        engine().Step(headlessFrameSeconds);
        return;
    }
    Uint64 now = SDL_GetPerformanceCounter();
    // The first windowed frame has no predecessor to measure from and takes the fixed step. The
    // ticks are divided as doubles to keep precision, and only the result is narrowed.
    float delta = lastFrameStart == 0
                      ? headlessFrameSeconds
                      : static_cast<float>(static_cast<double>(now - lastFrameStart) /
                                           static_cast<double>(SDL_GetPerformanceFrequency()));
    // This is the frame's start, not its end, so the next delta includes the wait below.
    lastFrameStart = now;
    engine().Step(delta);
    WaitForFramePeriod(now);
}

void Application::WaitForFramePeriod(Uint64 frameStart) const {
    int rate = engine().time().targetFrameRate;
    // A rate of 0 or less means no limit, and returning here also avoids a division by zero.
    if (rate <= 0)
        return;
    Uint64 frequency = SDL_GetPerformanceFrequency();
    // At 60 frames per second and a counter of 1,000,000,000 ticks per second, the period is
    // 16,666,666 ticks.
    Uint64 end = frameStart + frequency / static_cast<Uint64>(rate);
    Uint64 now = SDL_GetPerformanceCounter();
    // Besides skipping a useless sleep, this keeps the unsigned subtraction below from wrapping
    // around when the frame ran late.
    if (now >= end)
        return;
    // The system's sleep wakes within a fraction of a millisecond: no need to spin for the rest.
    double remainingSeconds = static_cast<double>(end - now) / static_cast<double>(frequency);
    std::this_thread::sleep_for(std::chrono::duration<double>(remainingSeconds));
}

int Application::Main(CommandLine options, const std::string& windowTitle,
                      const std::function<void(Engine&)>& start) {
    // Copied before `options` is moved from, as the handler below still needs the name.
    const std::string program = options.program;
    try {
        Application application(std::move(options), windowTitle);
        return application.Run(start);
    } catch (const std::exception& error) {
        // The application has already been destroyed by stack unwinding when this prints.
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.what());
        return 1;
    }
}

} // namespace engine
