/*
 * Builds complete Application objects and checks what a caller can observe: the exit code, frame
 * count, screenshot, services, seeding and environment. Headless prepares the command line, the
 * constructor sets up the platform from it, and Run hands the engine to a start callback before it
 * steps frames. Tests that depend on SDL's driver choice change the process environment through
 * ScopedEnvironment before they construct the application.
 */
#include "engine/platform/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/gui/ImGuiLayer.h"
#include "engine/platform/EventHub.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

using namespace engine;

namespace {

// The parser refuses switches that the program has not declared, so "--autoplay" has to be listed
// here before a test may pass it.
constexpr FlagOption autoplay{"--autoplay", "plays by itself"};

CommandLine Headless(std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.begin(), "--headless");
    return CommandLine::Parse(arguments, std::span(&autoplay, 1));
}

// SDL_PushEvent returns 1 only when the event was queued. The fatal assertion requires a void
// function and leaves just this helper, so the calling test goes on after a failure.
void PushEvent(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

} // namespace

TEST(Application, HeadlessRunStepsTheFramesAndSavesTheLastOne) {
    // Declared before the application, so the folder is destroyed after it.
    TempFolder folder;
    std::filesystem::path shot = folder / "run.png";
    Application application(Headless({"--frames", "5", "--screenshot", shot.string(), "--autoplay"}), "Test");
    int starts = 0;
    int result = application.Run([&](Engine& engine) {
        ++starts;
        EXPECT_TRUE(engine.Service<CommandLine>().HasFlag("--autoplay"));
    });

    EXPECT_EQ(result, 0);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(application.engine().time().frameCount, 5);
    // Headless time advances 1/60 s a frame whatever the real clock says, so five frames give
    // about 0.0833 s.
    EXPECT_FLOAT_EQ(static_cast<float>(application.engine().time().unscaledTime), 5.0f / 60.0f);
    SurfacePtr loaded(IMG_Load(shot.string().c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    EXPECT_EQ(loaded->w, Application::headlessWidth);
    EXPECT_EQ(loaded->h, Application::headlessHeight);
}

TEST(Application, SeedsTheEngineFromTheCommandLine) {
    // Every call builds a new application, so equal sequences can come only from the seed. Eight
    // draws from a wide range make a chance match between two seeds practically impossible.
    auto firstValues = [](std::vector<std::string> arguments) {
        Application application(Headless(std::move(arguments)), "Test");
        std::vector<int> values;
        for (int i = 0; i < 8; ++i)
            values.push_back(application.engine().random().Range(0, 1000000));
        return values;
    };
    EXPECT_EQ(firstValues({"--seed", "7"}), firstValues({"--seed", "7"}));
    EXPECT_NE(firstValues({"--seed", "7"}), firstValues({"--seed", "8"}));
}

TEST(Application, ProvidesThePlatformServices) {
    Application application(Headless(), "Test");
    Engine& engine = application.engine();
    EXPECT_TRUE(engine.TryService<Screen>());
    EXPECT_TRUE(engine.TryService<Camera>());
    EXPECT_TRUE(engine.TryService<EventHub>());
    EXPECT_TRUE(engine.TryService<FontCache>());
    EXPECT_TRUE(engine.TryService<QualitySettings>());
    EXPECT_TRUE(engine.TryService<ImGuiLayer>());
    EXPECT_TRUE(application.renderer().Headless());
    EXPECT_EQ(engine.Service<Screen>().WindowWidth(), Application::headlessWidth);
    EXPECT_FALSE(application.renderer().drawEveryFrame);
}

TEST(Application, QuitsOnAQuitEventOrTheEscapeKey) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    for (const SDL_Event& event : {quit, escape}) {
        Application application(Headless(), "Test");
        int seen = 0;
        // Subscribed before Run, because the event is pushed and dispatched inside it.
        application.engine().Service<EventHub>().Subscribe(
            [&](const SDL_Event& e) { seen += e.type == event.type; });
        // There is no --frames limit here, so the pushed event is what ends the run. It is queued
        // in the start callback and handled within the first frame, which still counts.
        int result = application.Run([&](Engine&) { PushEvent(event); });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(application.engine().time().frameCount, 1) << "event " << event.type;
        EXPECT_EQ(seen, 1) << "the event still reaches the listeners";
    }
}

TEST(Application, WithoutADisplayAWindowedRunSaysSo) {
    // The test environment's offscreen driver shows nothing, so a window there counts as no display.
    EXPECT_THROW(
        {
            try {
                // The constructor itself throws. The inner catch checks the text and rethrows, so
                // that EXPECT_THROW can check the type.
                Application application(CommandLine{}, "Test");
            } catch (const Error& error) {
                EXPECT_STREQ(error.what(), "no display available; run with --headless");
                throw;
            }
        },
        Error);

    // With the driver setting and both display variables gone, SDL has to look for a display
    // itself and finds none. Main then turns the exception into a line on stderr and a non-zero
    // result.
    ScopedEnvironment noDriver("SDL_VIDEODRIVER", std::nullopt);
    ScopedEnvironment noX("DISPLAY", std::nullopt);
    ScopedEnvironment noWayland("WAYLAND_DISPLAY", std::nullopt);
    const char* argv[] = {"/usr/bin/coinmerge"};
    testing::internal::CaptureStderr();
    int result = Application::Main(CommandLine::Parse(1, argv), "Test", [](Engine&) {});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "coinmerge: no display available; run with --headless\n");
    EXPECT_NE(result, 0);
}

TEST(Application, HeadlessSetsTheDummyDriversOnlyWhereNoneIsChosen) {
    {
        // The inner block ends this application and its environment change before the second half
        // sets a driver of its own.
        ScopedEnvironment noAudio("SDL_AUDIODRIVER", std::nullopt);
        Application application(Headless(), "Test");
        EXPECT_STREQ(std::getenv("SDL_AUDIODRIVER"), "dummy");
    }
    ScopedEnvironment chosen("SDL_AUDIODRIVER", "disk");
    Application application(Headless(), "Test");
    EXPECT_STREQ(std::getenv("SDL_AUDIODRIVER"), "disk");
}
