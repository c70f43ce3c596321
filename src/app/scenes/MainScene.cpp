#include "app/scenes/MainScene.h"

#include "app/ProjectContext.h"
#include "app/art/SpriteLibrary.h"
#include "app/scenes/ChapterScreens.h"
#include "app/scenes/SettingsScreens.h"
#include "app/scenes/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/game/ScenePreloader.h"
#include "game/managers/particle/ResourceView.h"

namespace app {

namespace {

constexpr engine::Color backgroundColor = engine::Color::Hex(0x2F6B4F);
constexpr engine::Color countColor = engine::Color::Hex(0xFFF8E6);
constexpr engine::Color countOutlineColor = engine::Color::Hex(0x3E1E06);
// Canvas pixels. The pill picture has a 10-pixel shadow margin around its 96-pixel-high body.
constexpr engine::Vector2 counterSize{340.0f, 116.0f};
constexpr float counterInset = 24.0f; // from the safe area's top corners
constexpr float iconCentre = 58.0f;   // from the pill's left edge, over its rounded end
constexpr float iconSize = 112.0f;    // a little over the pill's height
constexpr float countLeft = 118.0f;   // from the pill's left edge
constexpr float countRight = 24.0f;   // from the pill's right edge
constexpr int countFontSize = 54;

// The rectangle of the screen's safe area, over the whole canvas.
engine::Transform& AddSafeArea(engine::Engine& engine, engine::Transform& screen) {
    const engine::Rect safe = engine.Service<engine::Screen>().SafeArea();
    const engine::Vector2 reference = engine::Screen::referenceSize;
    engine::RectTransform& area = AddRect(screen, "SafeArea", {safe.x / reference.x, safe.y / reference.y},
                                          {safe.Max().x / reference.x, safe.Max().y / reference.y}, {}, {});
    return area;
}

// A counter of the heads-up display: the icon over the left end of a pill and the count beside it. Its pivot
// is the icon's centre, where the fly-to-counter particles land. `right` places it in the top-right corner,
// else in the top-left one.
void AddCounter(engine::Engine& engine, engine::Transform& area, const std::string& name,
                game::ResourceType type, const std::string& iconName, bool right) {
    const SpriteLibrary& sprites = engine.Service<SpriteLibrary>();
    const engine::Vector2 corner{right ? 1.0f : 0.0f, 1.0f};
    const float fromEdge = counterInset + (right ? counterSize.x - iconCentre : iconCentre);
    const engine::Vector2 position{right ? -fromEdge : fromEdge, -(counterInset + counterSize.y / 2.0f)};
    engine::Image& pill = AddPanel(area, name, corner, corner, position, counterSize, engine::Color::White());
    pill.sprite = sprites.Get("CounterPill");
    pill.type = engine::Image::Type::Sliced;
    engine::RectTransform& rect = pill.rectTransform();
    rect.SetPivot({iconCentre / counterSize.x, 0.5f});

    const float centreX = counterSize.x / 2.0f;
    engine::Image& icon = AddPanel(rect, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {iconCentre - centreX, 2.0f},
                                   {iconSize, iconSize}, engine::Color::White());
    icon.sprite = sprites.Get(iconName);
    icon.preserveAspect = true;

    const float countWidth = counterSize.x - countLeft - countRight;
    engine::TextLabel& count = AddText(rect, "Count", "", {countLeft + countWidth / 2.0f - centreX, 2.0f},
                                       {countWidth, counterSize.y - 20.0f}, countFontSize);
    count.fontFace = engine::FontFace::Bold;
    count.color = countColor;
    count.outline = engine::TextOutline{countOutlineColor, 4.0f};
    count.bestFit = true;
    count.minFontSize = 28;

    auto& view = pill.gameObject().AddComponent<game::ResourceView>();
    view.resourceType = type;
    view.countText.Set(&count);
}

void BuildMainScene(engine::Engine& engine) {
    engine::Canvas& canvas = AddCanvas(engine.world(), "Canvas");
    engine::Transform& screen = canvas.transform();
    AddPanel(screen, "Background", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}, backgroundColor);
    engine::Transform& area = AddSafeArea(engine, screen);
    AddCounter(engine, area, "MoneyCounter", game::ResourceType::Money, "IconMoney", false);
    AddCounter(engine, area, "EnergyCounter", game::ResourceType::Energy, "IconEnergy", true);

    engine.Service<ProjectContext>().Inject(canvas.gameObject());
    canvas.gameObject().SetActive(true);
    BuildChapterScreens(engine);
    BuildSettingsScreens(engine);
}

} // namespace

void RegisterMainScene(engine::SceneManager& scenes) {
    scenes.Register(game::ScenePreloader::mainSceneName, BuildMainScene);
}

} // namespace app
