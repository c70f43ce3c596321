#pragma once

#include "app/scenes/BoardBuilder.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/data/ChaptersSO.h"
#include "game/game/MoneyTrigger.h"
#include "game/managers/MData.h"
#include "game/managers/MGame.h"
#include "game/managers/MPopup.h"
#include "game/managers/pool/MPool.h"
#include "game/ui/GameBoard.h"
#include "game/ui/popups/ChapterPopup.h"
#include "game/ui/popups/FinGamePopup.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <SDL_surface.h>

#include <cstdlib>

#include <optional>
#include <string>
#include <vector>

// The whole game run headless with the play field in reach: taps go through the player's input path, and
// the chapter table's drops can be narrowed to one nominal so that a test knows what it throws.
class PlayField : public testing::Test {
protected:
    // world units from the canvas pixels of the board's layout
    static engine::Vector2 World(engine::Vector2 canvasPixels) {
        return canvasPixels * engine::Camera::unitsPerReferencePixel;
    }
    // A point inside the box at `across` (-1 the left wall, 1 the right wall), half-way up.
    static engine::Vector2 InBox(float across = 0.0f) {
        const engine::Rect inside = app::BoardLayout::inside;
        return World({inside.Center().x + across * inside.width * 0.5f, inside.Center().y});
    }

    // Starts the game and runs until the board has started, its first coin waiting.
    void StartBoard() {
        if (!game.IsRunning())
            game.Start();
        ASSERT_TRUE(game.RunUntilMainLoaded());
        game.RunFrames(1);
        ASSERT_NE(Board(), nullptr) << "the board registers with MPopup when it starts";
        ContinueFromTheChapterScreen();
        ASSERT_TRUE(WaitForNextCoin()) << "the first coin waits 2 s after the start";
    }

    // What the chapter screen's continue button does: the board opens in play.
    void ContinueFromTheChapterScreen() {
        if (!Popups().Get<game::ChapterPopup>())
            return;
        Popups().Close<game::ChapterPopup>(0.0f);
        Popups().Open<game::GameBoard>(0.0f);
        Events().IsGameMode.SetValue(true);
        game.RunFrames(1);
    }

    // Starts again with an empty store.
    void StartFreshBoard() {
        game.Stop();
        game.EditStore([](engine::KeyValueStore& store) { store.DeleteAll(); });
        StartBoard();
    }

    game::GameBoard* Board() { return Popups().Get<game::GameBoard>(); }
    game::FinGamePopup* Summary() { return Popups().Get<game::FinGamePopup>(); }
    game::MPopup& Popups() { return game.Resolve<game::MPopup>(); }
    game::MGame& Events() { return game.Resolve<game::MGame>(); }
    game::MData& Data() { return game.Data(); }
    game::Chapter& OpenChapter() {
        return game.Resolve<game::ChaptersSO>().Chapters.at(
            static_cast<std::size_t>(Data().OpenChapter.Value()));
    }

    // The coin waiting now and every coin that grows in from now on is of `nominal`.
    void DropOnly(game::NominalType nominal) {
        const auto next = static_cast<game::NominalType>(static_cast<int>(nominal) + 1);
        game::Chapter& chapter = OpenChapter();
        chapter.MinValueDrop = nominal;
        chapter.MaxValueDrop = next;
        for (game::ChapterItem& item : chapter.ChapterItems) {
            item.MinValueDrop = nominal;
            item.MaxValueDrop = next;
        }
        MakeWaitingCoin(nominal);
    }
    // Puts an item of `nominal` at the spawn point in place of the waiting coin, as the doubling boost does.
    game::MoneyTrigger& MakeWaitingCoin(game::NominalType nominal) {
        game::GameBoard& board = *Board();
        engine::Transform& coin =
            game.Resolve<game::MPool>().Spawn(std::string(game::NominalName(nominal)), &board.transform());
        game::MoneyTrigger& item = *coin.gameObject().GetComponent<game::MoneyTrigger>();
        board.ReplaseNextCoin(item);
        return item;
    }

    // Runs frames until a coin waits at the spawn point; false when none does within `seconds`.
    bool WaitForNextCoin(float seconds = 5.0f) {
        for (float t = 0.0f; t < seconds; t += HeadlessGame::frameSeconds) {
            if (Board()->GetNextCoin())
                return true;
            game.RunFrames(1);
        }
        return Board()->GetNextCoin() != nullptr;
    }
    // A tap at a world point (both frames of it are run).
    void Tap(engine::Vector2 world) { game.TapWorld(world); }
    // Waits for the coin, then taps at `world`.
    void Throw(engine::Vector2 world) {
        ASSERT_TRUE(WaitForNextCoin());
        Tap(world);
    }

    // The share of pixels in a window rectangle that differ clearly between two frames of the same size.
    static float ChangedShare(const SDL_Surface& before, const SDL_Surface& after, SDL_Rect area) {
        int changed = 0;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) {
                const auto* p = static_cast<const Uint8*>(before.pixels) + y * before.pitch + x * 4;
                const auto* q = static_cast<const Uint8*>(after.pixels) + y * after.pitch + x * 4;
                if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60)
                    ++changed;
            }
        return static_cast<float>(changed) / static_cast<float>(area.w * area.h);
    }
    // A rectangle of canvas pixels (from the screen's centre, y up) in the headless window's pixels.
    static SDL_Rect ToWindow(engine::Rect canvas) {
        const float scale =
            static_cast<float>(engine::Application::headlessWidth) / engine::Screen::referenceSize.x;
        const float left = (canvas.x + engine::Screen::referenceSize.x * 0.5f) * scale;
        const float top = (engine::Screen::referenceSize.y * 0.5f - canvas.y - canvas.height) * scale;
        return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(canvas.width * scale),
                static_cast<int>(canvas.height * scale)};
    }

    std::vector<game::NominalType> NominalsOnBoard() {
        std::vector<game::NominalType> nominals;
        for (const game::MoneyTrigger* item : Board()->MoneyTriggers())
            nominals.push_back(item->NominalType);
        return nominals;
    }
    std::vector<game::NominalType> SavedNominals() {
        std::vector<game::NominalType> nominals;
        for (const game::MoneySave& save : Data().SaveLevels.Value().MoneySaves)
            nominals.push_back(save.NominalType);
        return nominals;
    }

    HeadlessGame game;
};
