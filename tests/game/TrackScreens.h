#pragma once

#include "MainScreens.h"

#include "engine/core/GameObject.h"
#include "engine/time/DateTime.h"
#include "game/managers/MGame.h"
#include "game/ui/popups/ChapterPopup.h"

#include <cmath>
#include <csignal>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// The screens of the reward tracks: their buttons on the play screen, their dialogs, and a run of the game
// in a child process that is killed at a chosen moment, against the same store.
class TrackScreens : public MainScreens {
protected:
    game::MGame& Events() { return game.Resolve<game::MGame>(); }

    // Leaves the chapter screen for the board, as the player does.
    void Play() {
        auto& chapterScreen = Get<game::ChapterPopup>();
        if (chapterScreen.IsOpen())
            Tap(*chapterScreen.continueButton.Get());
    }
    // A part of the column of track buttons ("JackpotButton", "JackpotButton/Button" ...), shown or not.
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* canvas = game.Engine().world().Find("TrackButtons");
        engine::GameObject* object = canvas ? canvas->FindChild("SafeArea/Buttons/" + path) : nullptr;
        if (!object)
            throw std::logic_error("TrackScreens: the track buttons have no " + path);
        return *object;
    }
    // A track's button on the play screen ("JackpotButton" ...) and its badge.
    engine::Transform& HudButton(const std::string& name) { return Object(name + "/Button").transform(); }
    bool BadgeShown(const std::string& name) { return Object(name + "/Button/Badge").ActiveInHierarchy(); }

    // Whether a part of a dialog is set to show, the dialog open or not.
    static bool Shown(const engine::ObjectRef<engine::GameObject>& object) {
        return object.Get()->ActiveSelf();
    }
    template <typename T> static bool Shown(const engine::ObjectRef<T>& part) {
        return part.Get()->gameObject().ActiveSelf();
    }

    // The colour of the last screenshot at a part's middle, moved by `offset` (world units).
    engine::Color PixelOf(const engine::Transform& part, engine::Vector2 offset = {}) {
        return Pixel(Centre(part) + offset);
    }
    static bool Greenish(engine::Color c) { return c.g > c.r + 0.15f && c.g > c.b + 0.15f; }
    static bool Reddish(engine::Color c) { return c.r > c.g + 0.3f && c.r > c.b + 0.3f; }
    static bool Goldish(engine::Color c) { return c.r > 0.7f && c.g > 0.45f && c.b < c.g - 0.2f; }
    static bool Greyish(engine::Color c) {
        return std::abs(c.r - c.g) < 0.08f && std::abs(c.g - c.b) < 0.1f && c.r > 0.3f;
    }

    // The endless-energy window's end, in seconds from now.
    double EndlessSecondsLeft() {
        return game::MData::GetDifferenceInSeconds(game.Clock().Now(),
                                                   Data().TheTimeWhenTheEnergyRunsOut.Value());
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
};
