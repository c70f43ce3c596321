#pragma once

#include "MainScreens.h"

#include "engine/core/GameObject.h"
#include "engine/time/DateTime.h"
#include "game/managers/MGame.h"
#include "game/ui/popups/ChapterPopup.h"

#include <cmath>
#include <functional>
#include <string>

// The screens of the reward tracks: their buttons on the play screen and their dialogs.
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
};
