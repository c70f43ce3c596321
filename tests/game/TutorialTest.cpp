#include "PlayField.h"

#include "app/art/Palette.h"
#include "app/art/SpriteLibrary.h"

#include "engine/anim/Animator.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/animator/AnimatorWithEvents.h"
#include "game/animator/GameAnimations.h"
#include "game/ui/ChapterItemLine.h"
#include "game/ui/ChapterLine.h"
#include "game/ui/popups/ChapterPopup.h"
#include "game/ui/popups/ChapterItemInfoPopup.h"
#include "game/ui/popups/ChapterUpgradePopup.h"
#include "game/ui/popups/FinGamePopup.h"
#include "game/ui/popups/IntroPopup.h"
#include "game/ui/popups/PerfectMatchPopup.h"
#include "game/ui/popups/TutorialPopup.h"
#include "support/SubstituteSdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

namespace {

using game::IntroPopup;
using game::TutorialPopup;

engine::Vector2 Middle(const engine::Transform& part) {
    const auto corners = dynamic_cast<const engine::RectTransform&>(part).GetWorldCorners();
    return ((corners[0] + corners[2]) * 0.5f).XY();
}

// The world rectangle (min x, min y, max x, max y) of a screen part.
std::array<float, 4> WorldRect(const engine::RectTransform& part) {
    const auto corners = part.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// A player who has not seen the tutorial: the intro plays when "Main" loads.
class Tutorial : public PlayField {
protected:
    Tutorial() { game.newPlayer = true; }

    void Launch() {
        if (!game.IsRunning())
            game.Start();
        ASSERT_TRUE(game.RunUntilMainLoaded());
        game.RunFrames(2); // the screens start and register
    }
    IntroPopup& Intro() { return *Popups().Get<IntroPopup>(); }
    TutorialPopup& Overlay() { return *Popups().Get<TutorialPopup>(); }
    bool SlideShown(int index) { return Overlay().slides[static_cast<std::size_t>(index)].Get()->ActiveSelf(); }
    void TapPart(const engine::Transform& part, float settleSeconds = 0.4f) {
        Tap(Middle(part));
        game.RunSeconds(settleSeconds);
    }
    // Taps the intro's skip button until it has gone; the number of taps it took.
    int SkipIntro() {
        int taps = 0;
        while (Intro().IsOpen() && taps < 10) {
            TapPart(Intro().skipButton.Get()->transform(), 0.3f);
            ++taps;
        }
        game.RunSeconds(0.3f);
        return taps;
    }
    bool StepDone(int step) {
        const auto& steps = Data().CompleteTutorialSteps;
        return step < steps.Count() && steps[step];
    }
    // Guided steps up to `upTo` done, by a player past the first slide.
    void CompleteSteps(int upTo) {
        Data().TutorialStep.SetValue(2);
        for (int i = 0; i <= upTo; ++i)
            Data().CompleteTutorialSteps.Set(i, true);
    }
    // The hole the four panels leave, as a world rectangle.
    std::array<float, 4> Hole() {
        TutorialPopup& overlay = Overlay();
        const auto left = WorldRect(*overlay.leftImage.Get());
        const auto right = WorldRect(*overlay.rightImage.Get());
        const auto up = WorldRect(*overlay.upImage.Get());
        const auto bottom = WorldRect(*overlay.bottomImage.Get());
        return {left[2], bottom[3], right[0], up[1]};
    }
    void ExpectHoleOn(const engine::RectTransform& target) {
        const auto hole = Hole();
        const auto rect = WorldRect(target);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(hole[static_cast<std::size_t>(i)], rect[static_cast<std::size_t>(i)], 0.01f) << i;
    }
    engine::RectTransform& UpgradeButton() {
        return static_cast<engine::RectTransform&>(
            Popups().Get<game::ChapterPopup>()->upgradeButton.Get()->transform());
    }
    engine::RectTransform& BuyButton() {
        return Popups().Get<game::ChapterUpgradePopup>()->GetChapterLine(0).GetItem(1).GetBuyButton();
    }
    engine::RectTransform& Boost(game::BoostType type) {
        TutorialPopup& overlay = Overlay();
        return *(type == game::BoostType::Doubling ? overlay.doubleBoost : overlay.magnetBoost).Get();
    }

    // The next frame drawn and kept, saved under build/screens for review when `name` is given.
    engine::SurfacePtr Frame(const std::string& name = {}) {
        auto& renderer = game.Engine().Service<engine::Renderer>();
        if (name.empty()) {
            renderer.RequestDraw();
            game.RunFrames(1);
        } else {
            const auto folder = std::filesystem::path(COINMERGE_SOURCE_DIR) / "build" / "screens";
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(game.SaveScreenshot(folder / (name + ".png")));
        }
        return renderer.ReadPixels();
    }
    // A screen part's rectangle in the headless window's pixels.
    SDL_Rect OnWindow(const engine::RectTransform& part) {
        const auto& camera = game.Engine().Service<engine::Camera>();
        const auto corners = part.GetWorldCorners();
        const engine::Vector2 a = camera.WorldToScreen(corners[0].XY());
        const engine::Vector2 b = camera.WorldToScreen(corners[2].XY());
        return {static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
                static_cast<int>(std::abs(b.x - a.x)), static_cast<int>(std::abs(b.y - a.y))};
    }
    // The mean brightness (0 black to 1 white) of a rectangle of a frame.
    static float Brightness(const SDL_Surface& frame, SDL_Rect area) {
        float sum = 0.0f;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) {
                const auto* p = static_cast<const Uint8*>(frame.pixels) + y * frame.pitch + x * 4;
                sum += static_cast<float>(p[0] + p[1] + p[2]) / (3.0f * 255.0f);
            }
        return sum / static_cast<float>(area.w * area.h);
    }
    static bool InWindow(SDL_Rect area) {
        return area.x >= 0 && area.y >= 0 && area.x + area.w <= engine::Application::headlessWidth &&
               area.y + area.h <= engine::Application::headlessHeight;
    }

    // Takes a screenshot of the highlight on `target` and checks it against the same frame without the
    // highlight: the target shows through the hole as it is, the panels darken the screen around it, the
    // hand is drawn, and the message box is (or is not) there.
    void ExpectHighlightPictured(const engine::RectTransform& target, bool message, const std::string& name) {
        SCOPED_TRACE(name);
        TutorialPopup& overlay = Overlay();
        ASSERT_TRUE(overlay.HighlightShown());
        engine::GameObject& layer = overlay.screen.Get()->gameObject();
        layer.SetActive(false);
        const engine::SurfacePtr without = Frame();
        layer.SetActive(true);
        const engine::SurfacePtr with = Frame(name);
        ASSERT_TRUE(without && with);

        const SDL_Rect hole = OnWindow(target);
        const SDL_Rect aboveTheHand{hole.x + 2, hole.y + 2, hole.w - 4, hole.h / 2 - 4};
        EXPECT_LT(ChangedShare(*without, *with, aboveTheHand), 0.05f) << "the hole shows the target";
        constexpr int gap = 6;
        constexpr int band = 12;
        const std::array<SDL_Rect, 3> around = {SDL_Rect{hole.x, hole.y - gap - band, hole.w, band},
                                                SDL_Rect{hole.x - gap - band, hole.y, band, hole.h},
                                                SDL_Rect{hole.x + hole.w + gap, hole.y, band, hole.h}};
        for (const SDL_Rect& strip : around) {
            if (InWindow(strip)) {
                // the panels' shade, nearly opaque and nearly black, over what lies there
                EXPECT_LT(Brightness(*with, strip), 0.5f * Brightness(*without, strip) + 0.05f)
                    << "a panel darkens the screen at " << strip.x << "," << strip.y;
            }
        }
        const auto& hand = static_cast<const engine::RectTransform&>(overlay.hand.Get()->transform());
        EXPECT_GT(ChangedShare(*without, *with, OnWindow(hand)), 0.3f) << "the hand is drawn";
        const engine::GameObject& box = *overlay.messageWindows.Get();
        EXPECT_EQ(box.ActiveSelf(), message);
        if (message) {
            const SDL_Rect boxArea = OnWindow(static_cast<const engine::RectTransform&>(box.transform()));
            EXPECT_GT(ChangedShare(*without, *with, boxArea), 0.6f) << "the message box is drawn";
            EXPECT_GT(Brightness(*with, boxArea), 0.6f) << "on a light box";
        }
    }
};

TEST_F(Tutorial, AFirstTimePlayerSkipsTheIntroInFourStepsAndASecondSkipPointComesFromItsEvents) {
    Launch();
    ASSERT_TRUE(Intro().IsOpen());
    EXPECT_EQ(Intro().SkipIndex(), 0);
    TapPart(Intro().skipButton.Get()->transform(), 0.0f);
    EXPECT_EQ(Intro().SkipIndex(), 1) << "jumped to the first skip point";
    // The intro's own events move the next skip point on as it plays: event 0 fires 15 % into the clip.
    game.RunSeconds(game::GameAnimations::introSkipPoints[1] * game::GameAnimations::introSeconds + 0.1f);
    EXPECT_EQ(Intro().SkipIndex(), 2);
    EXPECT_EQ(SkipIntro(), 2) << "the third skip point, then the end";
    EXPECT_FALSE(Intro().IsOpen());
    EXPECT_TRUE(Overlay().IsOpen());
}

// However slowly a player skips, a skip never takes the intro back, and from the last skip point it ends
// when its clip does.
// The sky is drawn whole under a veil of the backdrop: it must look as the sky faded to 55% over the backdrop.
TEST_F(Tutorial, TheIntroShowsItsSkyDimmedByTheBackdrop) {
    Launch();
    ASSERT_TRUE(Intro().IsOpen());
    game.RunSeconds(1.0f); // opened; the coins fall in the middle
    const engine::SurfacePtr frame = Frame();
    ASSERT_TRUE(frame);
    const SDL_Surface& sky = *game.Engine().Service<app::SpriteLibrary>().Get("Background0").Sheet()->Surface();
    ASSERT_EQ(sky.w, frame->w) << "the sky's pixels lie one on one on the window's";
    auto channels = [](const SDL_Surface& surface, int x, int y) {
        Uint32 value = 0;
        std::memcpy(&value, static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * 4, 4);
        SDL_Color color{};
        SDL_GetRGBA(value, surface.format, &color.r, &color.g, &color.b, &color.a);
        return std::array<int, 3>{color.r, color.g, color.b};
    };
    const engine::Color backdrop = app::Palette::Backdrop;
    const std::array<float, 3> under{backdrop.r * 255.0f, backdrop.g * 255.0f, backdrop.b * 255.0f};
    // Along the edges, clear of the coins, the box and the skip button.
    for (const auto& [x, y] : {std::pair{6, 20}, {6, 500}, {6, 940}, {534, 20}, {534, 500}}) {
        SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
        const std::array<int, 3> drawn = channels(*frame, x, y);
        const std::array<int, 3> picture = channels(sky, x, y);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(drawn[i], under[i] + (static_cast<float>(picture[i]) - under[i]) * 0.55f, 2.0f);
    }
}

TEST_F(Tutorial, SkipsOnlyMoveTheIntroOnAndItEndsWithItsClip) {
    using game::GameAnimations;
    Launch();
    const engine::Animator& clip = *Intro().animator.Get()->gameObject().GetComponent<engine::Animator>();
    const auto clipTime = [&clip] { return clip.CurrentClipInfo(0)->normalizedTime; };
    float before = 0.0f;
    for (int skip = 0; skip < 3 && before < GameAnimations::introSkipPoints[2]; ++skip) {
        SCOPED_TRACE(skip);
        TapPart(Intro().skipButton.Get()->transform(), 0.0f);
        EXPECT_GT(clipTime(), before);
        before = clipTime();
        game.RunSeconds(1.0f); // a slow player: the intro's events move the next skip point on meanwhile
    }
    ASSERT_TRUE(Intro().IsOpen());
    game.RunSeconds((1.0f - clipTime()) * GameAnimations::introSeconds - 0.2f);
    EXPECT_TRUE(Intro().IsOpen());
    game.RunSeconds(0.5f);
    EXPECT_FALSE(Intro().IsOpen()) << "it ends with its clip";
    EXPECT_TRUE(Overlay().IsOpen());
}

TEST_F(Tutorial, AReturningPlayerEndsTheIntroWithTheFirstSkipAndSeesNoSlideOrHighlight) {
    game.EditStore([](engine::KeyValueStore& store) {
        store.SetInt("TutorialStep", 3);
        store.SetString("CompleteTutorialSteps", "[true,true,true,true]");
    });
    Launch();
    EXPECT_EQ(SkipIntro(), 1);
    ASSERT_TRUE(Overlay().IsOpen());
    for (int slide = 0; slide < 3; ++slide)
        EXPECT_FALSE(SlideShown(slide)) << slide;
    EXPECT_FALSE(Overlay().HighlightShown());
    EXPECT_TRUE(Popups().Get<game::ChapterPopup>()->IsOpen()) << "a returning player starts on the chapter screen";
    Data().TodaysIncomeMoney.SetValue(100.0f);
    EXPECT_FALSE(Overlay().HighlightShown());
}

TEST_F(Tutorial, WithoutASkipTheWholeIntroPlaysThenSlideOneShowsOverTheBoardUntilTheFirstThrow) {
    Launch();
    game.RunSeconds(game::GameAnimations::introSeconds * 0.9f);
    EXPECT_TRUE(Intro().IsOpen());
    game.RunSeconds(game::GameAnimations::introSeconds * 0.1f + 0.5f);
    EXPECT_FALSE(Intro().IsOpen());
    ASSERT_TRUE(Overlay().IsOpen());
    EXPECT_EQ(Data().TutorialStep.Value(), 1);
    EXPECT_TRUE(SlideShown(1));
    EXPECT_FALSE(Popups().Get<game::ChapterPopup>()->IsOpen());

    Popups().Open<game::GameBoard>(0.0f);
    Throw(InBox()); // slide 1 takes no taps: the throw goes through to the board
    game.RunFrames(1);
    EXPECT_EQ(Data().CountThrow.Value(), 1);
    EXPECT_EQ(Data().TutorialStep.Value(), 2);
    EXPECT_FALSE(SlideShown(1));
}

TEST_F(Tutorial, SlideTwoShowsOverTheFirstSafePickGameAndItsButtonEndsTheSlides) {
    Launch();
    SkipIntro();
    Data().TutorialStep.SetValue(1);
    Overlay().StepComplete(); // the first throw
    ASSERT_EQ(Data().TutorialStep.Value(), 2);
    EXPECT_FALSE(SlideShown(2));
    Popups().Open<game::PerfectMatchPopup>(game::Popup::defaultDuration);
    game.RunSeconds(0.4f);
    ASSERT_TRUE(SlideShown(2));
    const engine::GameObject* button = Overlay().slides[2].Get()->FindChild("Panel/OkButton");
    ASSERT_NE(button, nullptr);
    TapPart(button->transform());
    EXPECT_EQ(Data().TutorialStep.Value(), 3);
    EXPECT_FALSE(SlideShown(2));
    Popups().Close<game::PerfectMatchPopup>(0.0f);
    Popups().Open<game::PerfectMatchPopup>(0.0f);
    EXPECT_FALSE(SlideShown(2)) << "only the first safe-pick game";
}

TEST_F(Tutorial, TheItemGiftComesAtAnIncomeOfFiveAndCostsThePlayerNothing) {
    Launch();
    SkipIntro();
    Data().Money.SetValue(2.0f);
    Data().TodaysIncomeMoney.SetValue(4.0f);
    EXPECT_FALSE(StepDone(0));
    Data().TodaysIncomeBonysMoney.SetValue(1.0f);
    Data().TodaysIncomeMoney.SetValue(4.5f); // with the bonus part: 5.5
    EXPECT_TRUE(StepDone(0));
    EXPECT_EQ(Data().OpenChapterItem.Value(), 0);
    EXPECT_FLOAT_EQ(Data().Money.Value(), 2.0f);
    game.RunSeconds(0.4f);
    EXPECT_TRUE(Popups().Get<game::ChapterItemInfoPopup>()->IsOpen()) << "the item card shows the gift";
}

TEST_F(Tutorial, AnIncomeJumpToFortyRunsTheGiftTheDoublingAndTheMagnetSetUpsAtOnce) {
    Launch();
    SkipIntro();
    Events().IsGameMode.SetValue(true);
    Data().TodaysIncomeMoney.SetValue(40.0f);
    EXPECT_TRUE(StepDone(0));
    const auto& unlocks = Data().IsOpenBoosts;
    EXPECT_TRUE(unlocks[0] && unlocks[1] && unlocks[2]);
    EXPECT_FALSE(StepDone(1));
    EXPECT_FALSE(StepDone(2));
    EXPECT_TRUE(Overlay().messageWindows.Get()->ActiveSelf());
    EXPECT_EQ(Overlay().tutorMessageText.Get()->text, "Danger is imminent, use the Magnet to fix everything!");

    Events().UseBoost.Execute(game::BoostType::Crowbar);
    EXPECT_FALSE(StepDone(1)) << "the crowbar changes nothing";
    EXPECT_FALSE(StepDone(2));
    Events().UseBoost.Execute(game::BoostType::Doubling);
    EXPECT_TRUE(StepDone(1));
    EXPECT_FALSE(StepDone(2));
    Events().UseBoost.Execute(game::BoostType::Magnet);
    EXPECT_TRUE(StepDone(2));
    EXPECT_FALSE(Overlay().HighlightShown());
}

// A dialog that opens during a guided step lies over the highlight: the item card of the gift that came
// with the magnet step can be closed, and the magnet is then tapped through the hole.
TEST_F(Tutorial, ADialogOpenedDuringAGuidedStepTakesItsTapsAndThenTheHoleDoes) {
    Launch();
    SkipIntro();
    ASSERT_TRUE(Board()->IsOpen());
    Events().IsGameMode.SetValue(true);
    Data().TodaysIncomeMoney.SetValue(40.0f);
    game.RunSeconds(0.4f);
    auto& card = *Popups().Get<game::ChapterItemInfoPopup>();
    ASSERT_TRUE(card.IsOpen());
    ASSERT_TRUE(Overlay().HighlightShown());
    TapPart(card.closeButton.Get()->transform());
    EXPECT_FALSE(card.IsOpen());
    TapPart(Boost(game::BoostType::Magnet));
    EXPECT_TRUE(StepDone(2));
}

// A player who quits while the doubling button is highlighted comes back to no panel at all; the step is set
// up again by the next income in play, with the hole on the button.
TEST_F(Tutorial, APlayerWhoQuitInTheMiddleOfAGuidedStepResumesItAtTheNextIncomeInPlay) {
    Launch();
    SkipIntro();
    Throw(InBox());
    Events().IsGameMode.SetValue(true);
    Data().TodaysIncomeMoney.SetValue(TutorialPopup::doublingIncome);
    ASSERT_TRUE(Overlay().HighlightShown());

    game.Restart();
    Launch();
    EXPECT_EQ(SkipIntro(), 1) << "past the first slide, one skip ends the intro";
    EXPECT_FALSE(Overlay().HighlightShown());
    EXPECT_FALSE(Overlay().upImage.Get()->gameObject().ActiveInHierarchy()) << "no panel without a hole";
    EXPECT_FALSE(StepDone(1));
    if (auto* screen = Popups().Get<game::ChapterPopup>(); screen->IsOpen())
        TapPart(screen->continueButton.Get()->transform(), 0.8f);
    ASSERT_TRUE(Board()->IsOpen());
    const float income = Data().TodaysIncomeMoney.Value();
    for (int i = 0; i < 10 && Data().TodaysIncomeMoney.Value() == income; ++i) {
        Throw(InBox(0.1f * static_cast<float>(i) - 0.5f));
        game.RunSeconds(1.0f);
    }
    ASSERT_TRUE(Overlay().HighlightShown());
    ExpectHoleOn(Boost(game::BoostType::Doubling));
    TapPart(Boost(game::BoostType::Doubling));
    EXPECT_TRUE(StepDone(1));
}

TEST_F(Tutorial, LeavingTheBoardEndsTheMagnetStepOnceTheMagnetIsUnlocked) {
    Launch();
    SkipIntro();
    CompleteSteps(1);
    Events().IsGameMode.SetValue(true);
    Events().IsGameMode.SetValue(false);
    EXPECT_FALSE(StepDone(2)) << "the magnet was not unlocked yet";
    Events().IsGameMode.SetValue(true);
    Data().TodaysIncomeMoney.SetValue(36.0f);
    Events().IsGameMode.SetValue(false);
    EXPECT_TRUE(StepDone(2));
    EXPECT_FALSE(Overlay().HighlightShown());
}

TEST_F(Tutorial, TheUpgradeGuideWaitsForANextItemAndLeadsToItsBuyButtonWithTheMoneyForIt) {
    Launch();
    SkipIntro();
    CompleteSteps(2);
    Popups().Open<game::GameBoard>(0.0f);
    auto& summary = *Summary();
    const int items = static_cast<int>(OpenChapter().ChapterItems.size());

    Data().OpenChapterItem.SetValue(items - 1); // every item of the chapter bought
    summary.Open(0.0f);
    summary.Close(0.0f);
    game.RunSeconds(0.5f);
    EXPECT_FALSE(Overlay().HighlightShown()) << "no next item: no guide";
    EXPECT_FALSE(StepDone(3));

    Data().OpenChapterItem.SetValue(0);
    Data().Money.SetValue(0.0f);
    Popups().Open<game::ChapterPopup>(0.0f);
    summary.Open(0.0f);
    summary.Close(0.0f);
    game.RunSeconds(0.5f);
    ASSERT_TRUE(Overlay().HighlightShown());
    EXPECT_FLOAT_EQ(Data().Money.Value(), OpenChapter().ChapterItems[1].Cost);
    ExpectHoleOn(UpgradeButton());

    TapPart(UpgradeButton(), 0.8f);
    auto& list = *Popups().Get<game::ChapterUpgradePopup>();
    ASSERT_TRUE(list.IsOpen());
    ASSERT_TRUE(Overlay().HighlightShown());
    engine::RectTransform& buy = list.GetChapterLine(0).GetItem(1).GetBuyButton();
    ExpectHoleOn(buy);
    TapPart(buy);
    EXPECT_EQ(Data().OpenChapterItem.Value(), 1);
    EXPECT_TRUE(StepDone(3));
    EXPECT_FALSE(Overlay().HighlightShown());
}

TEST_F(Tutorial, ThePanelsTakeTheTapsOutsideTheHoleAndLetThroughTheOnesInside) {
    Launch();
    SkipIntro();
    CompleteSteps(2);
    Popups().Open<game::ChapterPopup>(0.0f);
    Data().Money.SetValue(0.0f);
    Summary()->Open(0.0f);
    Summary()->Close(0.0f);
    game.RunSeconds(0.5f);
    ASSERT_TRUE(Overlay().HighlightShown());
    auto& screen = *Popups().Get<game::ChapterPopup>();
    TapPart(screen.continueButton.Get()->transform());
    EXPECT_TRUE(screen.IsOpen()) << "the continue button lies under a panel";
    TapPart(UpgradeButton());
    EXPECT_TRUE(Popups().Get<game::ChapterUpgradePopup>()->IsOpen());
}

// The hole sits on its target whatever the window's shape, and with a notch that moves the target.
TEST_F(Tutorial, TheHoleSitsExactlyOnItsTargetInEveryWindowShapeAndWithANotch) {
    struct Case {
        const char* name;
        int width;
        int height;
        float notch; // reference pixels at the top
    };
    for (const Case& c : {Case{"tall window", 540, 960, 0.0f}, Case{"wide window", 1600, 900, 0.0f},
                          Case{"notch", 540, 1200, 120.0f}}) {
        SCOPED_TRACE(c.name);
        game.Stop();
        game.EditStore([](engine::KeyValueStore& store) { store.DeleteAll(); });
        game.Start();
        auto& screen = game.Engine().Service<engine::Screen>();
        screen.SetWindowSize(c.width, c.height);
        screen.SimulateInsets(c.notch, 0.0f, 0.0f, 0.0f);
        Launch();
        SkipIntro();
        ASSERT_TRUE(Board()->IsOpen());
        for (game::BoostType boost : {game::BoostType::Doubling, game::BoostType::Magnet}) {
            Overlay().Highlight(Boost(boost), 1.0f);
            game.RunFrames(1);
            ExpectHoleOn(Boost(boost));
        }
        Popups().Open<game::ChapterPopup>(0.0f);
        Overlay().Highlight(UpgradeButton(), 1.0f);
        game.RunFrames(1);
        ExpectHoleOn(UpgradeButton());
        Popups().Open<game::ChapterUpgradePopup>(0.0f);
        game.RunFrames(1);
        Overlay().Highlight(BuyButton(), 1.0f);
        game.RunFrames(1);
        ExpectHoleOn(BuyButton());
    }
}

// A new player's way through the four guided steps, pictured at each: the item card of the gift, then the
// highlights on the doubling and magnet buttons, on the chapter screen's upgrade button and on the buy
// button of the next item. The pictures are saved under build/screens.
TEST_F(Tutorial, EachGuidedStepIsPicturedWithItsHoleItsHandAndItsMessage) {
    Launch();
    SkipIntro();
    ASSERT_TRUE(Board()->IsOpen());
    Throw(InBox()); // slide 1 goes with the first throw
    ASSERT_EQ(Data().TutorialStep.Value(), 2);
    Events().IsGameMode.SetValue(true);

    const engine::SurfacePtr board = Frame();
    Data().TodaysIncomeMoney.SetValue(TutorialPopup::giftIncome);
    game.RunSeconds(0.4f);
    auto& card = *Popups().Get<game::ChapterItemInfoPopup>();
    ASSERT_TRUE(card.IsOpen());
    const engine::SurfacePtr gift = Frame("tutorial-0-gift");
    const auto& cardBody = static_cast<const engine::RectTransform&>(*card.body.Get());
    EXPECT_GT(ChangedShare(*board, *gift, OnWindow(cardBody)), 0.6f) << "the item card shows the gift";
    TapPart(card.closeButton.Get()->transform());
    EXPECT_TRUE(StepDone(0));

    Data().TodaysIncomeMoney.SetValue(TutorialPopup::doublingIncome);
    game.RunFrames(1);
    ExpectHighlightPictured(Boost(game::BoostType::Doubling), true, "tutorial-1-doubling");
    TapPart(Boost(game::BoostType::Doubling));
    EXPECT_TRUE(StepDone(1));

    Data().TodaysIncomeMoney.SetValue(TutorialPopup::magnetIncome);
    game.RunFrames(1);
    ExpectHighlightPictured(Boost(game::BoostType::Magnet), true, "tutorial-2-magnet");
    TapPart(Boost(game::BoostType::Magnet));
    EXPECT_TRUE(StepDone(2));

    Events().GameOver.Execute();
    game.RunSeconds(1.5f);
    ASSERT_TRUE(Summary()->IsOpen());
    TapPart(Summary()->collectButton.Get()->transform(), 0.8f);
    ASSERT_TRUE(Popups().Get<game::ChapterPopup>()->IsOpen());
    ExpectHighlightPictured(UpgradeButton(), true, "tutorial-3-upgrade");
    TapPart(UpgradeButton(), 0.8f);
    ExpectHighlightPictured(BuyButton(), false, "tutorial-3-buy");
    TapPart(BuyButton());
    EXPECT_TRUE(StepDone(3));
}

// The built-in test player (--autoplay) as a new player on a fresh store, with no advertisement to wait for:
// it gets past the intro, follows the hand through the four guided steps within the first rounds and plays
// on; at the first safe-pick game it dismisses the slide over it. Each seed is another run; in the second a
// reward track's dialog is open when the magnet step comes up over it.
TEST_F(Tutorial, AnAutoplayedFirstRunOfAFreshStoreCompletesEveryGuidedStepAndPlaysOn) {
    const SubstituteSdkConfig noAds(std::string(SubstituteSdkConfig::fastAds) + ";fillRate=0");
    game.flags = {"--autoplay"};
    for (std::uint32_t seed : {1u, 6u}) {
        SCOPED_TRACE(seed);
        game.Stop();
        game.EditStore([](engine::KeyValueStore& store) { store.DeleteAll(); });
        game.SetSeed(seed);
        Launch();
        std::vector<game::BoostType> used;
        engine::DisposableBag bag;
        Events().UseBoost.Subscribe([&used](game::BoostType boost) { used.push_back(boost); }).AddTo(bag);

        constexpr float budgetSeconds = 300.0f; // of game time: a few rounds
        int magnetRound = 0;                    // the round in which the magnet step was done
        for (float played = 0.0f; !StepDone(3) && played < budgetSeconds; played += 1.0f) {
            game.RunSeconds(1.0f);
            if (StepDone(2) && magnetRound == 0)
                magnetRound = Data().AttemptCount.Value();
        }
        for (int step = 0; step < TutorialPopup::guidedSteps; ++step)
            EXPECT_TRUE(StepDone(step)) << step;
        EXPECT_EQ(magnetRound, 1) << "the first round reaches the incomes of the gift, the doubling and the magnet";
        EXPECT_FALSE(Intro().IsOpen());
        EXPECT_GE(Data().TutorialStep.Value(), 2) << "slide 1 went with the first throw";
        const auto wasUsed = [&used](game::BoostType boost) {
            return std::find(used.begin(), used.end(), boost) != used.end();
        };
        EXPECT_TRUE(wasUsed(game::BoostType::Doubling) && wasUsed(game::BoostType::Magnet))
            << "it tapped the boosts the hand pointed at";
        EXPECT_FALSE(Overlay().HighlightShown());

        if (Data().TutorialStep.Value() == 2) {
            Popups().Open<game::PerfectMatchPopup>(game::Popup::defaultDuration); // as the highest combo does
            for (int second = 0; second < 10 && Data().TutorialStep.Value() == 2; ++second)
                game.RunSeconds(1.0f);
        }
        EXPECT_EQ(Data().TutorialStep.Value(), 3) << "it dismissed the safe-pick slide";
        const int throws = Data().CountThrow.Value();
        game.RunSeconds(30.0f);
        EXPECT_GT(Data().CountThrow.Value(), throws + 10) << "it plays on";
    }
}

} // namespace
