#include "app/scenes/HudBuilder.h"

#include "app/art/Palette.h"
#include "app/art/SpriteLibrary.h"
#include "app/scenes/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/EnergyView.h"
#include "game/ui/MoneyView.h"

namespace app {

namespace {

constexpr int hudCanvasOrder = 10; // over the field and its labels, under the dialogs
constexpr engine::Color countColor = Palette::Cream;
constexpr engine::Color countOutlineColor = Palette::InkBrown;
// Canvas pixels. The pill picture has a 10-pixel shadow margin around its 96-pixel-high body.
constexpr engine::Vector2 counterSize{340.0f, 116.0f};
constexpr float counterInset = 24.0f; // from the safe area's top corners
constexpr float iconCentre = 58.0f;   // from the pill's left edge, over its rounded end
constexpr float iconSize = 112.0f;    // a little over the pill's height
constexpr float countLeft = 118.0f;   // from the pill's left edge
constexpr float countRight = 24.0f;   // from the pill's right edge
constexpr int countFontSize = 54;
// The small captions under the counters: the money's "TODAY" and the energy's timer.
constexpr engine::Vector2 noteSize{230.0f, 52.0f};
constexpr int noteFontSize = 32;
constexpr engine::Vector2 infinitySize{150.0f, 76.0f};

// The rectangle of the screen's safe area, over the whole canvas.
engine::Transform& AddSafeArea(const engine::Screen& screen, engine::Transform& canvas) {
    const engine::Rect safe = screen.SafeArea();
    const engine::Vector2 reference = engine::Screen::referenceSize;
    return AddRect(canvas, "SafeArea", {safe.x / reference.x, safe.y / reference.y},
                   {safe.Max().x / reference.x, safe.Max().y / reference.y}, {}, {});
}

// A counter: the icon over the left end of a pill and the count beside it. Its pivot is the icon's centre,
// where the fly-to-counter particles land. `right` places it in the top-right corner, else in the top-left.
struct Counter {
    engine::RectTransform* rect;
    engine::TextLabel* count;
    engine::Vector2 countCentre; // from the pivot
};

Counter AddCounter(const SpriteLibrary& art, engine::Transform& area, const std::string& name,
                   const std::string& iconName, bool right) {
    const engine::Vector2 corner{right ? 1.0f : 0.0f, 1.0f};
    const float fromEdge = counterInset + (right ? counterSize.x - iconCentre : iconCentre);
    const engine::Vector2 position{right ? -fromEdge : fromEdge, -(counterInset + counterSize.y / 2.0f)};
    engine::Image& pill = AddPanel(area, name, corner, corner, position, counterSize, engine::Color::White());
    pill.sprite = art.Get("CounterPill");
    pill.type = engine::Image::Type::Sliced;
    engine::RectTransform& rect = pill.rectTransform();
    rect.SetPivot({iconCentre / counterSize.x, 0.5f});

    const float centreX = counterSize.x / 2.0f;
    engine::Image& icon = AddPanel(rect, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {iconCentre - centreX, 2.0f},
                                   {iconSize, iconSize}, engine::Color::White());
    icon.sprite = art.Get(iconName);
    icon.preserveAspect = true;

    const float countWidth = counterSize.x - countLeft - countRight;
    const engine::Vector2 countCentre{countLeft + countWidth / 2.0f - centreX, 2.0f};
    engine::TextLabel& count =
        AddText(rect, "Count", "", countCentre, {countWidth, counterSize.y - 20.0f}, countFontSize);
    count.fontFace = engine::FontFace::Bold;
    count.color = countColor;
    count.outline = engine::TextOutline{countOutlineColor, 4.0f};
    count.bestFit = true;
    count.minFontSize = 28;
    return {&rect, &count, countCentre};
}

// A small caption on a dark pill under a counter, centred under its count.
engine::TextLabel& AddNote(const Counter& counter, const std::string& name, engine::Color color) {
    const engine::Vector2 at{counter.countCentre.x, -counterSize.y * 0.5f - noteSize.y * 0.5f + 4.0f};
    engine::Image& pill = AddPanel(*counter.rect, name, {0.5f, 0.5f}, {0.5f, 0.5f}, at, noteSize,
                                   Palette::Shadow.WithAlpha(0.6f));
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
    engine::Transform& area = AddSafeArea(world.engine().Service<engine::Screen>(), canvas.transform());

    Counter money = AddCounter(art, area, "MoneyCounter", "IconMoney", false);
    auto& moneyView = money.rect->gameObject().AddComponent<game::MoneyView>();
    moneyView.resourceType = game::ResourceType::Money;
    moneyView.countText = money.count;
    engine::TextLabel& today = AddNote(money, "TodaysIncome", Palette::Gold.light);
    today.text = "TODAY";
    moneyView.todaysIncome = &today.transform().Parent()->gameObject();

    Counter energy = AddCounter(art, area, "EnergyCounter", "IconEnergy", true);
    auto& energyView = energy.rect->gameObject().AddComponent<game::EnergyView>();
    energyView.resourceType = game::ResourceType::Energy;
    energyView.countText = energy.count;
    engine::Image& infinity =
        AddPicture(*energy.rect, "Infinity", art.Get("IconInfinity"), energy.countCentre, infinitySize);
    infinity.preserveAspect = true;
    energyView.infinityImage = &infinity.gameObject();
    engine::TextLabel& timer = AddNote(energy, "Timer", Palette::Cream);
    energyView.timeView = &timer;
    energyView.timeBody = &timer.transform().Parent()->gameObject();
    return canvas.gameObject();
}

} // namespace app
