#pragma once

#include "engine/platform/CommandLine.h"
#include "engine/platform/SdlHandles.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Engine;
class Renderer;

// Runs the program: holds SDL, the window (or, headless, a drawing surface in memory) and the engine with the
// platform services (CommandLine, Screen, Camera, EventHub, FontCache, QualitySettings, Renderer,
// ImGuiLayer), and drives the frame loop. The window is portrait, fits the display, can be resized and
// letterboxes.
class Application {
public:
    // Raises engine::Error when the window cannot open ("no display available; run with --headless") or SDL
    // does not start. Headless runs set SDL_VIDEODRIVER=offscreen and SDL_AUDIODRIVER=dummy unless already
    // set.
    Application(CommandLine options, const std::string& windowTitle);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Engine& engine() const { return *ownedEngine; }
    Renderer& renderer() const;
    const CommandLine& options() const { return commandLine; }

    // Calls `start` (which registers and loads the first scene), runs frames until the engine is asked to
    // quit or the frame limit is reached, then saves the screenshot if one was asked for. Returns the exit
    // code.
    int Run(const std::function<void(Engine&)>& start);
    // One frame: headless a fixed `headlessFrameSeconds`; in a window the real time since the last frame,
    // then waits out the rest of the target frame rate's period.
    void StepFrame();

    // Runs the program with `options` (see CommandLine::Read) and turns a failure into one line on stderr
    // ("coinmerge: ...", after the program's name) and exit code 1.
    static int Main(CommandLine options, const std::string& windowTitle,
                    const std::function<void(Engine&)>& start);

    static constexpr int headlessWidth = 540;  // window pixels
    static constexpr int headlessHeight = 960; // window pixels
    static constexpr float headlessFrameSeconds = 1.0f / 60.0f;
    // Share of the display's usable height the window takes at start.
    static constexpr float windowHeightShare = 0.9f;

private:
    void OpenWindow(const std::string& title);
    void AddServices();
    void PumpEvents();
    void UpdateScreenSize();
    void WaitForFramePeriod(Uint64 frameStart) const;

    CommandLine commandLine;
    SdlLibrary sdl;
    WindowPtr window;
    std::unique_ptr<Engine> ownedEngine;
    Uint64 lastFrameStart = 0;
};

} // namespace engine
