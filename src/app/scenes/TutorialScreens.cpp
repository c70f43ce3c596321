#include "app/scenes/TutorialScreens.h"

#include "app/ProjectContext.h"
#include "app/TutorialAutoPlayer.h"
#include "app/art/Palette.h"
#include "app/art/SpriteLibrary.h"
#include "app/scenes/ScreenParts.h"
#include "app/scenes/UiParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/CommandLine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/animator/AnimatorWithEvents.h"
#include "game/animator/GameAnimations.h"
#include "game/ui/PointingHand.h"
#include "game/ui/SafeArea.h"
#include "game/ui/popups/IntroPopup.h"
#include "game/ui/popups/TutorialPopup.h"
#include "game/ui/specialbutton/SpecialButton.h"

namespace app {

using namespace ScreenParts;

namespace {

// The slides lie over the dialogs, the intro over everything. The highlight lies over the play screens and
// under the dialogs: a dialog that opens during a guided step (an item card, a reward) can be answered, and
// the hole is there again once it has closed.
constexpr int tutorialCanvasOrder = 30;
constexpr int introCanvasOrder = 40;
constexpr int highlightCanvasOrder = dialogCanvasOrder - 1;

constexpr engine::Color shade = Palette::Backdrop.WithAlpha(0.72f);
constexpr engine::Vector2 skySize{1080.0f, 1920.0f};
constexpr engine::Vector2 handSize{150.0f, 150.0f};
constexpr engine::Vector2 messageSize{860.0f, 230.0f};
// From the screen's middle: above the boost buttons and the waiting coin, under the chapter screen's title.
constexpr engine::Vector2 messageAt{0.0f, 480.0f};
// Between the waiting coin and the box, clear of the buttons at both sides.
constexpr engine::Vector2 throwSlideAt{0.0f, -40.0f};
constexpr engine::Vector2 slideSize{740.0f, 220.0f};
constexpr engine::Vector2 safeSlideSize{860.0f, 560.0f};

engine::RectTransform& Stretch(engine::Transform& parent, const std::string& name) {
    return AddRect(parent, name, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
}

// A dark panel that takes the taps on it, anchored between `anchorMin` and `anchorMax`.
engine::RectTransform& AddShade(engine::Transform& parent, const std::string& name, engine::Vector2 anchorMin,
                                engine::Vector2 anchorMax, engine::Vector2 pivot) {
    engine::Image& panel = AddPanel(parent, name, anchorMin, anchorMax, {}, {}, shade);
    panel.raycastTarget = true;
    panel.rectTransform().SetPivot(pivot);
    return panel.rectTransform();
}

// Slide 1: how to throw, over the board without taking its taps.
engine::GameObject& BuildThrowSlide(engine::Transform& body, const SpriteLibrary& art) {
    engine::RectTransform& slide = Stretch(body, "Slide1");
    slide.gameObject().AddComponent<game::SafeArea>();
    engine::Image& banner =
        AddPicture(slide, "Banner", art.Get("Row"), throwSlideAt, slideSize);
    AddInk(banner.transform(), "Text", "Tap over the box to throw.\nEqual coins merge and grow!",
           {}, slideSize - engine::Vector2{80.0f, 40.0f}, textFontSize, true);
    engine::Image& hand = AddPicture(slide, "Hand", art.Get("IconHand"), {60.0f, -380.0f}, handSize);
    hand.gameObject().AddComponent<game::PointingHand>();
    return slide.gameObject();
}

// Slide 2: how the safe-pick game works, over it; its button moves the tutorial on.
engine::GameObject& BuildSafeSlide(engine::Transform& body, const SpriteLibrary& art, game::TutorialPopup& popup) {
    engine::RectTransform& slide = Stretch(body, "Slide2");
    engine::Image& backdrop = AddPanel(slide, "Shade", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}, shade);
    backdrop.raycastTarget = true;
    engine::Image& panel = AddPicture(slide, "Panel", art.Get("Panel"), {}, safeSlideSize);
    panel.raycastTarget = true;
    AddPicture(panel.transform(), "Safe", art.Get("IconSafe"), {0.0f, 150.0f}, {170.0f, 170.0f});
    AddInk(panel.transform(), "Text",
           "Open three safes\nand keep what is inside.\nWatch an ad to open all six!", {0.0f, -20.0f},
           {760.0f, 160.0f}, textFontSize, true);
    AddGameButton(panel.transform(), art, "OkButton", "ButtonGreen", {0.0f, -190.0f}, {420.0f, 130.0f},
                  "Got it!")
        .onClick.AddListener([&popup] { popup.StepComplete(); });
    return slide.gameObject();
}

void BuildHighlight(engine::RectTransform& body, const SpriteLibrary& art, game::TutorialPopup& popup) {
    popup.screen = &body;
    popup.upImage = &AddShade(body, "Up", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f});
    popup.bottomImage = &AddShade(body, "Bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f});
    popup.leftImage = &AddShade(body, "Left", {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f});
    popup.rightImage = &AddShade(body, "Right", {1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f});

    engine::RectTransform& center = AddRect(body, "TargetCenter", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {});
    popup.targetCenter = &center;
    // The fingertip rests on the target's middle, the hand under it: it stays on screen at the edges.
    engine::Image& hand = AddPicture(center, "Hand", art.Get("IconHand"), {0.0f, -handSize.y * 0.5f}, handSize);
    popup.hand = &hand.gameObject();
    popup.anims = {&hand.gameObject().AddComponent<game::PointingHand>()};

    engine::Image& message = AddPicture(body, "MessageWindow", art.Get("Row"), messageAt, messageSize);
    popup.messageWindows = &message.gameObject();
    popup.tutorMessageText = &AddInk(message.transform(), "Text", "", {},
                                     messageSize - engine::Vector2{80.0f, 40.0f}, textFontSize, true);
}

void BuildTutorial(engine::Transform& screen, const SpriteLibrary& art, const TutorialTargets& targets) {
    engine::RectTransform& root = Stretch(screen, "TutorialPopup");
    auto& popup = root.gameObject().AddComponent<game::TutorialPopup>();
    engine::RectTransform& body = Stretch(root, "Body");
    popup.body = &body;
    popup.disableAnimation = true; // an overlay: it appears and goes at once
    popup.doubleBoost = targets.doubleBoost;
    popup.magnetBoost = targets.magnetBoost;
    popup.upgradeButton = targets.upgradeButton;

    engine::RectTransform& unused = Stretch(body, "Slide0");
    popup.slides = {&unused.gameObject(), &BuildThrowSlide(body, art), &BuildSafeSlide(body, art, popup)};
    for (auto& slide : popup.slides)
        slide.Get()->SetActive(false);
    engine::RectTransform& highlight = Stretch(body, "Highlight");
    highlight.gameObject().AddComponent<engine::Canvas>().sortingOrder = highlightCanvasOrder;
    BuildHighlight(highlight, art, popup);
}

// An intro part: a picture of the art set at `position` from the middle.
void AddIntroPicture(engine::Transform& stage, const SpriteLibrary& art, const char* name, const char* sprite,
                     engine::Vector2 position, engine::Vector2 size) {
    AddPicture(stage, name, art.Get(sprite), position, size).preserveAspect = true;
}

void BuildIntro(engine::Transform& screen, const SpriteLibrary& art) {
    PopupFrame frame = AddPopupFrame(screen, art, "IntroPopup", Palette::Backdrop);
    auto& popup = frame.object->AddComponent<game::IntroPopup>();
    AttachPopup(popup, frame);
    popup.closeOnStart = false; // it plays at every launch

    engine::Transform& body = *frame.body;
    engine::RectTransform& stage = AddRect(body, "Stage", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1080.0f, 1500.0f});
    using namespace game::IntroParts;
    // The sky at 55% over the backdrop, drawn whole under a veil of the backdrop: the same blend, with the sky
    // taking the software renderer's plain copy rather than a faded one, at half the cost.
    AddPicture(stage, "Sky", art.Get("Background0"), {}, skySize);
    AddPanel(stage, "Veil", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, skySize, Palette::Backdrop.WithAlpha(0.45f));
    AddIntroPicture(stage, art, shine, "Shine", {0.0f, 330.0f}, {1100.0f, 1100.0f});
    AddIntroPicture(stage, art, box, "Box0", {0.0f, -360.0f}, {560.0f, 420.0f});
    AddIntroPicture(stage, art, leftCoin, "Coin5", {-110.0f, 1100.0f}, {190.0f, 190.0f});
    AddIntroPicture(stage, art, rightCoin, "Coin5", {110.0f, 1100.0f}, {190.0f, 190.0f});
    AddIntroPicture(stage, art, flash, "Merge0", {0.0f, -300.0f}, {360.0f, 360.0f});
    AddIntroPicture(stage, art, mergedCoin, "Coin10", {0.0f, -300.0f}, {230.0f, 230.0f});
    AddCaption(stage, title, "Coin Merge", {0.0f, 330.0f}, {900.0f, 220.0f}, 150);
    AddCaption(stage, tagline, "Throw. Merge. Get rich!", {0.0f, 150.0f}, {900.0f, 100.0f}, 60);

    auto& animator = stage.gameObject().AddComponent<engine::Animator>();
    auto& player = stage.gameObject().AddComponent<game::AnimatorWithEvents>();
    game::GameAnimations::Intro().AddTo(animator, player);
    popup.animator = &player;
    popup.skipButton = &AddGameButton(body, art, "SkipButton", "ButtonGrey", {360.0f, -820.0f},
                                      {260.0f, 110.0f}, "Skip");
}

} // namespace

void BuildTutorialScreens(engine::Engine& engine, const TutorialTargets& targets) {
    const SpriteLibrary& art = engine.Service<SpriteLibrary>();
    ProjectContext& context = engine.Service<ProjectContext>();
    engine::Canvas& tutorial = AddScreenCanvas(engine.world(), "Tutorial", tutorialCanvasOrder);
    BuildTutorial(tutorial.transform(), art, targets);
    engine::Canvas& intro = AddScreenCanvas(engine.world(), "Intro", introCanvasOrder);
    BuildIntro(intro.transform(), art);
    Start(context, {&tutorial, &intro});
    const auto* options = engine.TryService<engine::CommandLine>();
    if (options && options->HasFlag("--autoplay"))
        AddTutorialAutoPlayer(engine);
}

} // namespace app
