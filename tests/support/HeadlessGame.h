#pragma once

#include "app/Game.h"
#include "app/ProjectContext.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/Font.h"
#include "engine/time/DateTime.h"
#include "game/managers/MData.h"
#include "game/managers/MPopup.h"
#include "game/ui/popups/IntroPopup.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The whole game run headless, started the way the program starts it: a temporary data folder (the store
// file found through DataDirectory), a device clock frozen at a set moment that moves with the frames, a
// seeded random source, a fixed frame delta and a headless renderer that draws only the frames asked for. It
// can be stopped (a clean exit: the store is saved) and started again against the same store, with the clock
// carried over. It plays a returning player unless told otherwise: a fresh store starts with the tutorial
// done, and the intro is skipped once "Main" has loaded.
class HeadlessGame {
public:
    static constexpr float frameSeconds = 1.0f / 60.0f;

    static engine::DateTime DefaultStartTime() {
        return engine::DateTime(2024, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Local);
    }

    explicit HeadlessGame(std::uint32_t seed = 1, engine::DateTime startTime = DefaultStartTime())
        : seed(seed), clockMoment(startTime) {}

    // Set before the first start: a player who has not seen the tutorial, with the intro left to play.
    bool newPlayer = false;
    // Set before a start: the program's switches of the run ("--autoplay").
    std::vector<std::string> flags;
    // Set before a start: the seed of the run's random source.
    void SetSeed(std::uint32_t value) { seed = value; }
    ~HeadlessGame() { Stop(); }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Makes the engine and starts the game: the boot scene is loaded, "Main" follows over the next frames.
    void Start() {
        if (running)
            throw std::logic_error("HeadlessGame: Start while running; Stop first");
        if (!newPlayer)
            MarkTutorialDone();
        running = std::make_unique<engine::Engine>(seed);
        running->Clock().Set(clockMoment);
        if (!flags.empty()) {
            engine::CommandLine options;
            options.flags = flags;
            running->EmplaceService<engine::CommandLine>(options);
        }
        auto& screen = running->EmplaceService<engine::Screen>();
        screen.SetWindowSize(engine::Application::headlessWidth, engine::Application::headlessHeight);
        running->EmplaceService<engine::Camera>(screen);
        running->EmplaceService<engine::FontCache>();
        running->EmplaceService<engine::Renderer>(*running);
        context = &app::StartGame(*running, app::GameOptions{folder.Path().string()});
    }
    // Ends the run as the program ends: every object is destroyed, the services are disposed and the store is
    // saved and closed. The device clock's moment is kept for the next start.
    void Stop() {
        if (!running)
            return;
        clockMoment = running->Clock().Now();
        context = nullptr;
        running.reset();
    }
    // Stops and starts again against the same store, the device clock moved on by `closedFor`.
    void Restart(engine::TimeSpan closedFor = {}) {
        Stop();
        clockMoment = clockMoment.Add(closedFor);
        Start();
    }
    bool IsRunning() const { return running != nullptr; }

    // Opens the store file while the game is not running, for a test to prepare or read what is stored.
    void EditStore(const std::function<void(engine::KeyValueStore&)>& edit) {
        if (running)
            throw std::logic_error(
                "HeadlessGame: EditStore while running; Stop first or use Context().Store()");
        auto store = engine::KeyValueStore::Open(StoreFile());
        edit(*store);
        store->Save();
    }
    // What another process would read from the store file now: only values that were saved.
    template <typename Read> auto ReadSavedStore(Read read) const {
        auto store = engine::KeyValueStore::Open(StoreFile());
        return read(static_cast<const engine::KeyValueStore&>(*store));
    }

    engine::Engine& Engine() { return Running(); }
    app::ProjectContext& Context() {
        Running();
        return *context;
    }
    engine::DiContainer& Container() { return Context().Container(); }
    game::MData& Data() { return Context().Data(); }
    template <typename T> T& Resolve() { return Container().Resolve<T>(); }
    engine::DeviceClock& Clock() { return Running().Clock(); }

    // Runs frames of the fixed delta; the device clock moves on with each.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            Running().Clock().Advance(engine::TimeSpan::FromSeconds(frameSeconds));
            Running().Step(frameSeconds);
        }
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / frameSeconds + 0.5f)); }
    // Runs until "Main" is the loaded scene, and for a returning player past the intro; false when "Main" is
    // not loaded after `maxFrames`.
    bool RunUntilMainLoaded(int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !MainLoaded(); ++i)
            RunFrames(1);
        if (!MainLoaded())
            return false;
        if (!newPlayer)
            SkipIntro();
        return true;
    }
    // Skips the intro as a returning player does, with one press of its skip button, and takes it away at
    // once rather than over its closing animation.
    void SkipIntro() {
        RunFrames(1); // the intro starts and registers
        if (auto* intro = Context().Container().Resolve<game::MPopup>().Get<game::IntroPopup>();
            intro && intro->IsOpen()) {
            intro->OnSkipClicked();
            intro->Close(0.0f);
        }
    }
    bool MainLoaded() { return Running().Scenes().ActiveSceneName() == "Main"; }

    // A tap at a world point through the player's input path: the press is seen in the next frame, the
    // release in the one after; both frames are run.
    void TapWorld(engine::Vector2 worldPoint) {
        Running().Service<engine::Input>().TapWorld(worldPoint);
        RunFrames(2);
    }

    // Draws the next frame (it is run) and saves it as PNG; false after a logged failure.
    bool SaveScreenshot(const std::filesystem::path& file) {
        auto& renderer = Running().Service<engine::Renderer>();
        renderer.RequestDraw();
        RunFrames(1);
        return renderer.SaveScreenshot(file);
    }

    const std::filesystem::path& DataFolder() const { return folder.Path(); }
    std::filesystem::path StoreFile() const {
        return engine::DataDirectory::StoreFile(folder.Path().string());
    }

private:
    // A store that has not seen the tutorial yet gets its slides and guided steps done.
    void MarkTutorialDone() {
        auto store = engine::KeyValueStore::Open(StoreFile());
        if (store->HasKey("TutorialStep"))
            return;
        store->SetInt("TutorialStep", 3);
        store->SetString("CompleteTutorialSteps", "[true,true,true,true]");
        store->Save();
    }

    engine::Engine& Running() {
        if (!running)
            throw std::logic_error("HeadlessGame: the game is not running; call Start first");
        return *running;
    }

    TempFolder folder;
    std::uint32_t seed;
    engine::DateTime clockMoment;
    std::unique_ptr<engine::Engine> running;
    app::ProjectContext* context = nullptr;
};
