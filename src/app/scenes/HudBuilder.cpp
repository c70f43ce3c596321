#include "app/scenes/HudBuilder.h"

#include "app/art/Palette.h"
#include "app/art/SpriteLibrary.h"
#include "app/scenes/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/EnergyView.h"
#include "game/ui/MoneyView.h"

namespace app {

namespace {

constexpr int hudCanvasOrder = 10;                     // over the field and its labels, under the dialogs
constexpr engine::Vector2 counterSize{380.0f, 112.0f}; // canvas pixels
constexpr float counterInset = 36.0f;                  // canvas pixels from the top corners
constexpr engine::Vector2 iconSize{104.0f, 104.0f};
constexpr int countFontSize = 58;
constexpr engine::Vector2 noteSize{300.0f, 56.0f}; // the labels under the counters
constexpr int noteFontSize = 34;

// A counter's frame at a top corner (`side` -1 left, 1 right) with its icon at the outer end and the
// count's text filling the rest.
struct Counter {
    engine::Image* frame;
    engine::TextLabel* count;
    engine::Vector2 countPosition;
};

Counter AddCounter(engine::Transform& screen, const SpriteLibrary& art, const std::string& name, float side,
                   const std::string& icon) {
    const engine::Vector2 corner{side < 0 ? 0.0f : 1.0f, 1.0f};
    engine::Image& frame =
        AddPanel(screen, name, corner, corner,
                 {-side * (counterInset + counterSize.x * 0.5f), -(counterInset + counterSize.y * 0.5f)},
                 counterSize, engine::Color::White());
    frame.sprite = art.Get("ProgressFrame");
    frame.type = engine::Image::Type::Sliced;
    const float iconX = side * (counterSize.x * 0.5f - iconSize.x * 0.5f + 14.0f);
    AddPicture(frame.transform(), "Icon", art.Get(icon), {iconX, 0.0f}, iconSize).preserveAspect = true;
    const engine::Vector2 countPosition{-side * iconSize.x * 0.5f, 2.0f};
    engine::TextLabel& count = AddText(frame.transform(), "Count", "", countPosition,
                                       {counterSize.x - iconSize.x - 30.0f, counterSize.y}, countFontSize);
    count.fontFace = engine::FontFace::Bold;
    count.color = Palette::Cream;
    count.outline = engine::TextOutline{Palette::Shadow, 3.0f};
    count.bestFit = true;
    return {&frame, &count, countPosition};
}

// A small caption on a dark pill under a counter.
engine::TextLabel& AddNote(engine::Transform& counter, const std::string& name, engine::Color color) {
    engine::Image& pill =
        AddPanel(counter, name, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, -noteSize.y * 0.5f - 4.0f}, noteSize,
                 Palette::Shadow.WithAlpha(0.55f));
    engine::TextLabel& text = AddText(pill.transform(), "Text", "", {0.0f, 0.0f}, noteSize, noteFontSize);
    text.fontFace = engine::FontFace::Bold;
    text.color = color;
    return text;
}

} // namespace

engine::GameObject& BuildHud(engine::World& world) {
    const SpriteLibrary& art = world.engine().Service<SpriteLibrary>();
    engine::Canvas& canvas = AddCanvas(world, "Hud");
    canvas.sortingOrder = hudCanvasOrder;
    engine::Transform& screen = canvas.transform();

    Counter money = AddCounter(screen, art, "MoneyCounter", -1.0f, "IconMoney");
    auto& moneyView = money.frame->gameObject().AddComponent<game::MoneyView>();
    moneyView.resourceType = game::ResourceType::Money;
    moneyView.countText = money.count;
    engine::TextLabel& today = AddNote(money.frame->transform(), "TodaysIncome", Palette::Gold.light);
    today.text = "TODAY";
    moneyView.todaysIncome = &today.transform().Parent()->gameObject();

    Counter energy = AddCounter(screen, art, "EnergyCounter", 1.0f, "IconEnergy");
    auto& energyView = energy.frame->gameObject().AddComponent<game::EnergyView>();
    energyView.resourceType = game::ResourceType::Energy;
    energyView.countText = energy.count;
    engine::Image& infinity = AddPicture(energy.frame->transform(), "Infinity", art.Get("IconInfinity"),
                                         energy.countPosition, {150.0f, 80.0f});
    infinity.preserveAspect = true;
    energyView.infinityImage = &infinity.gameObject();
    engine::TextLabel& timer = AddNote(energy.frame->transform(), "Timer", Palette::Cream);
    energyView.timeView = &timer;
    energyView.timeBody = &timer.transform().Parent()->gameObject();
    return canvas.gameObject();
}

} // namespace app
