#pragma once

#include "support/HeadlessGame.h"

#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/data/ChaptersSO.h"
#include "game/managers/MData.h"
#include "game/managers/MPopup.h"

#include <gtest/gtest.h>

#include <SDL_surface.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// The headless game with "Main" loaded, and what a test of its screens needs: the popups by class, taps on
// any part of a screen through the player's input path, the pixels of the last frame drawn, and a run of the
// game in a child process that is killed at a chosen moment, against the same store.
class MainScreens : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        ASSERT_TRUE(game.RunUntilMainLoaded());
        game.RunFrames(2); // the popups start and register
        popups = &game.Resolve<game::MPopup>();
        chapters = &game.Resolve<game::ChaptersSO>();
    }

    game::MData& Data() { return game.Data(); }

    template <typename T> T& Get() {
        T* popup = popups->Get<T>();
        if (!popup)
            throw std::logic_error("MainScreens: no popup of that class is registered");
        return *popup;
    }
    template <typename T> T& Open() {
        popups->Open<T>(game::Popup::defaultDuration);
        game.RunSeconds(0.4f);
        return Get<T>();
    }

    // The middle of a screen part, in world units.
    static engine::Vector2 Centre(const engine::Transform& part) {
        const auto& rect = dynamic_cast<const engine::RectTransform&>(part);
        const auto corners = rect.GetWorldCorners();
        return ((corners[0] + corners[2]) * 0.5f).XY();
    }
    // A tap on the part as a player makes it, then time for what it starts (animations of 0.2 s).
    void Tap(const engine::Transform& part, float settleSeconds = 0.4f) {
        game.TapWorld(Centre(part));
        game.RunSeconds(settleSeconds);
    }
    void Tap(const engine::Component& part, float settleSeconds = 0.4f) {
        Tap(part.transform(), settleSeconds);
    }

    // Marks the tutorial's guided steps up to and including `step` done.
    void CompleteTutorialSteps(int step) {
        auto& steps = Data().CompleteTutorialSteps;
        while (steps.Count() < 4)
            steps.Add(false);
        for (int i = 0; i <= step; ++i)
            steps.Set(i, true);
    }
    // Marks the last guided step, the chapter list's, not done; the item card then asks for no rating.
    void UndoUpgradeStep() { Data().CompleteTutorialSteps.Set(3, false); }

    // Draws a frame and saves it under build/screens for review; the pixels stay readable with `Pixel`.
    void Screenshot(const std::string& name) {
        const std::filesystem::path folder =
            std::filesystem::path(COINMERGE_SOURCE_DIR) / "build" / "screens";
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(game.SaveScreenshot(folder / (name + ".png")));
        frame = game.Engine().Service<engine::Renderer>().ReadPixels();
        ASSERT_NE(frame, nullptr);
    }
    // The colour of the last screenshot under a world point.
    engine::Color Pixel(engine::Vector2 world) {
        const engine::Vector2 at = game.Engine().Service<engine::Camera>().WorldToScreen(world);
        const int x = static_cast<int>(at.x);
        const int y = static_cast<int>(at.y);
        if (!frame || x < 0 || y < 0 || x >= frame->w || y >= frame->h)
            return engine::Color::Clear();
        Uint8 r, g, b, a;
        const auto* row = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch;
        SDL_GetRGBA(*reinterpret_cast<const Uint32*>(row + x * 4), frame->format, &r, &g, &b, &a);
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Runs `play` in a child process on a fresh start of the game against this test's store; the child is
    // killed with SIGKILL as soon as `play` has called the kill action it is given, or after `play` ends. The
    // game is stopped here first and started again afterwards, as after a crash. False when the child did not
    // die by the kill.
    bool RunAndKill(const std::function<void(const std::function<void()>& kill)>& play) {
        game.Stop();
        const pid_t child = fork();
        if (child < 0)
            return false;
        if (child == 0) {
            try {
                game.Start();
                if (!game.RunUntilMainLoaded())
                    _exit(2);
                game.RunFrames(2);
                popups = &game.Resolve<game::MPopup>();
                play([] { raise(SIGKILL); });
            } catch (...) {
                _exit(3);
            }
            raise(SIGKILL);
            _exit(4);
        }
        int status = 0;
        const bool killed =
            waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        game.Start();
        const bool loaded = game.RunUntilMainLoaded();
        game.RunFrames(2);
        popups = &game.Resolve<game::MPopup>();
        return killed && loaded;
    }

    HeadlessGame game;
    game::MPopup* popups = nullptr;
    game::ChaptersSO* chapters = nullptr;
    engine::SurfacePtr frame;
};
