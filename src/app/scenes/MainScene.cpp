/*
 * Builds the main scene in code and registers that builder under the name the scene preloader
 * keeps. The board, boosts, counters and summary are made first because later steps take
 * references from them: the tutorial needs the boost buttons, and the test player needs the
 * summary's collect button. The roots of the board, counters and summary are injected and switched
 * on here, while the reward and safe-pick builders start their own canvases.
 */
#include "app/scenes/MainScene.h"

#include "app/AutoPlayer.h"
#include "app/ProjectContext.h"
#include "app/art/SpriteLibrary.h"
#include "app/scenes/ChapterScreens.h"
#include "app/scenes/SettingsScreens.h"
#include "app/scenes/UiParts.h"
#include "app/scenes/BoardBuilder.h"
#include "app/scenes/BoostsBuilder.h"
#include "app/scenes/HudBuilder.h"
#include "app/scenes/RewardScreens.h"
#include "app/scenes/SafePickBuilder.h"
#include "app/scenes/SummaryBuilder.h"
#include "app/scenes/TutorialScreens.h"
#include "app/scenes/TrackScreens.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/CommandLine.h"
#include "engine/reactive/ObjectLifetime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/game/ScenePreloader.h"
#include "game/managers/MGame.h"
#include "game/managers/MPopup.h"
#include "game/ui/GameBoard.h"
#include "game/ui/popups/ChapterPopup.h"
#include "game/ui/popups/FinGamePopup.h"

namespace app {

namespace {

// Until the chapter screen is in the scene, the round that follows the summary starts at once: the board
// opens again, in play, when the summary closes.
void StandInForChapterScreen(engine::DiContainer& container, engine::GameObject& owner) {
    auto& popups = container.Resolve<game::MPopup>();
    auto& game = container.Resolve<game::MGame>();
    game.IsGameMode.SetValue(true);
    // The handler holds references to both managers and is tied to the board's object, so the
    // managers must outlive that object.
    engine::AddTo(popups.CloseCommand.Subscribe([&popups, &game](game::Popup* closed) {
        // A popup of another type, or a null pointer, fails the cast and is ignored. When the
        // manager returns a ChapterPopup, the handler also stops here and leaves the board closed.
        if (!dynamic_cast<game::FinGamePopup*>(closed) || popups.Get<game::ChapterPopup>())
            return;
        game.IsGameMode.SetValue(true);
        popups.Open<game::GameBoard>(game::Popup::defaultDuration);
    }),
                  owner);
}

// Climbs to the topmost parent, because a screen is injected and activated as a whole tree while
// its builder may return a component deeper inside. A transform without a parent gives its own
// object.
engine::GameObject& RootOf(engine::Transform& transform) {
    engine::Transform* root = &transform;
    while (root->Parent())
        root = root->Parent();
    return root->gameObject();
}

void AddAutoPlayer(engine::World& world, const game::FinGamePopup& summary) {
    engine::GameObject& object = world.CreateObject("AutoPlayer");
    // Kept inactive during setup, so that the player does not wake before its fields and injected
    // services are in place.
    object.SetActive(false);
    auto& player = object.AddComponent<AutoPlayer>();
    constexpr float margin = 60.0f; // canvas pixels kept from the walls
    const engine::Rect inside = BoardLayout::inside;
    // The margin comes off both sides but not off the height: an inside width of 900 would leave
    // 900 - 120 = 780 canvas pixels, which are then turned into world units.
    player.tapArea = {(inside.x + margin) * engine::Camera::unitsPerReferencePixel,
                      inside.y * engine::Camera::unitsPerReferencePixel,
                      (inside.width - 2.0f * margin) * engine::Camera::unitsPerReferencePixel,
                      inside.height * engine::Camera::unitsPerReferencePixel};
    // The cast is unchecked and relies on the button being a canvas element, whose transform is a
    // RectTransform.
    player.collectButton = static_cast<engine::RectTransform*>(&summary.collectButton.Get()->transform());
    world.engine().Service<ProjectContext>().Inject(object);
    object.SetActive(true);
}

void BuildMainScene(engine::Engine& engine) {
    engine::World& world = engine.world();
    ProjectContext& context = engine.Service<ProjectContext>();
    game::GameBoard& board = BuildGameBoard(world);
    const BoostButtons boosts = BuildBoosts(engine, board);
    engine::GameObject& hud = BuildHud(world);
    game::FinGamePopup& summary = BuildIncomeSummary(world);
    StandInForChapterScreen(context.Container(), board.gameObject());

    game::ChapterPopup& chapterScreen = BuildChapterScreens(engine);
    BuildSettingsScreens(engine);
    BuildRewardScreens(engine);
    BuildSafePickGame(engine);
    BuildTrackScreens(engine);
    for (engine::GameObject* screen : {&RootOf(board.transform()), &hud, &RootOf(summary.transform())}) {
        context.Inject(*screen);
        screen->SetActive(true);
    }
    TutorialTargets targets;
    targets.doubleBoost = boosts.doubling;
    targets.magnetBoost = boosts.magnet;
    targets.upgradeButton = &static_cast<engine::RectTransform&>(chapterScreen.upgradeButton.Get()->transform());
    BuildTutorialScreens(engine, targets);
    const auto* options = engine.TryService<engine::CommandLine>();
    if (options && options->HasFlag("--autoplay"))
        AddAutoPlayer(world, summary);
}

} // namespace

void RegisterMainScene(engine::SceneManager& scenes) {
    scenes.Register(game::ScenePreloader::mainSceneName, BuildMainScene);
}

} // namespace app
