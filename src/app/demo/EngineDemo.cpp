/*
 * Builds a small physics scene in code and then drives it. BuildEngineDemo draws the sprites,
 * creates the canvas with its box, counting zone, button and slider, and hands pointers to these
 * as Parts to an EngineDemo component, which it adds last. After Start, control comes mostly from
 * events: the zone's count changes one label, the slider sets the engine's time scale and a second
 * label, and a press of the button drops more circles. Update removes circles that fall too low.
 * No separate list of circles is kept: the children of the Circles object are the record.
 */
#include "app/demo/EngineDemo.h"

#include "app/EngineServices.h"
#include "app/art/Brushes.h"
#include "app/art/MoneyArt.h"
#include "app/art/Palette.h"
#include "app/art/UiArt.h"
#include "app/demo/ZoneCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reactive/ObjectLifetime.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/game/NominalType.h"

#include <cassert>
#include <cstdio>

namespace app {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Sprite;
using engine::TextLabel;
using engine::Vector2;
using engine::World;
namespace Layout = EngineDemoLayout;

namespace {

// The art of the chapter whose blue box shows the copper and silver coins best.
constexpr int chapter = 2;
// Entry i becomes DemoArt::circles[i] and later Parts::circleSprites[i]. The loop that fills them
// runs to the size of its own array, so the three arrays must keep one length.
constexpr std::array<game::NominalType, 3> circleNominals = {
    game::NominalType::Coin1, game::NominalType::Coin10, game::NominalType::Coin50};

Sprite ToSprite(const engine::PixelCanvas& canvas, SliceInsets slice = {}) {
    Sprite sprite = Sprite::FromSurface(canvas.ToSurface());
    // The border goes left, bottom, right, top. AddImage reads it later to choose between a simple
    // and a sliced picture.
    return sprite.WithBorder({static_cast<float>(slice.left), static_cast<float>(slice.bottom),
                              static_cast<float>(slice.right), static_cast<float>(slice.top)});
}

Sprite ToSprite(const SlicedCanvas& sliced) {
    return ToSprite(sliced.canvas, sliced.slice);
}

// The slider's knob: a small gold coin without a value.
Sprite DrawKnob() {
    engine::PixelCanvas canvas(static_cast<int>(Layout::handleSize), static_cast<int>(Layout::handleSize));
    float half = Layout::handleSize * 0.5f;
    // The radius stops 2 pixels short of the edge: a size of 84 gives the centre 42 and the radius
    // 40.
    Brushes::CoinBody(canvas, {half, half}, half - 2.0f, Palette::Gold);
    return ToSprite(canvas);
}

// The pictures of the demo, taken from the game's art set; only these are drawn, as drawing is slow.
struct DemoArt {
    Sprite background;
    Sprite box;
    Sprite button;
    Sprite track;
    Sprite fill;
    Sprite knob;
    std::array<Sprite, 3> circles;

    explicit DemoArt(engine::FontCache& fonts)
        : background(ToSprite(BoardArt::DrawBackground(Palette::Chapters[chapter], chapter))),
          box(ToSprite(BoardArt::DrawBox(Palette::Chapters[chapter]))),
          button(ToSprite(UiArt::DrawButton(Palette::ButtonGreen))),
          track(ToSprite(UiArt::DrawProgressFrame())), fill(ToSprite(UiArt::DrawProgressFill())),
          knob(DrawKnob()) {
        for (size_t i = 0; i < circles.size(); ++i)
            circles[i] = ToSprite(MoneyArt::DrawNominal(circleNominals[i], fonts));
    }
};

RectTransform& AddRect(World& world, std::string name, engine::Transform& parent, Vector2 centre,
                       Vector2 size) {
    // The cast is unchecked and relies on the `true`, which asks for an object with a
    // RectTransform.
    auto& rect = static_cast<RectTransform&>(world.CreateObject(std::move(name), &parent, true).transform());
    rect.SetAnchoredPosition(centre);
    rect.SetSizeDelta(size);
    return rect;
}

// Stretched over its parent, `insetX` canvas pixels in from the left and right and `insetY` from the top and
// bottom.
RectTransform& AddStretched(World& world, std::string name, engine::Transform& parent, float insetX = 0.0f,
                            float insetY = 0.0f) {
    auto& rect = static_cast<RectTransform&>(world.CreateObject(std::move(name), &parent, true).transform());
    rect.Stretch();
    rect.SetOffsetMin({insetX, insetY});
    // Negative because this offset runs from the parent's upper right corner: insets of 12 and 12
    // in a parent of 760 by 60 leave 736 by 36.
    rect.SetOffsetMax({-insetX, -insetY});
    return rect;
}

// Pictures let the pointer through unless asked not to; the button, the slider's track and its
// knob ask for it.
Image& AddImage(RectTransform& rect, Sprite sprite, bool raycastTarget = false) {
    Image& image = rect.gameObject().AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.type = image.sprite.Border().IsZero() ? Image::Type::Simple : Image::Type::Sliced;
    image.raycastTarget = raycastTarget;
    return image;
}

TextLabel& AddLabel(RectTransform& rect, int fontSize, Color color, std::string text = {}) {
    TextLabel& label = rect.gameObject().AddComponent<TextLabel>();
    label.text = std::move(text);
    label.fontFace = engine::FontFace::Bold;
    label.fontSize = fontSize;
    label.bestFit = true;
    label.color = color;
    label.outline = engine::TextOutline{Palette::InkBrown, 4.0f};
    label.shadow = engine::TextShadow{Palette::Shadow.WithAlpha(0.5f), {0.0f, -5.0f}};
    // The text must not take the pointer from the picture under it, as on the button.
    label.raycastTarget = false;
    return label;
}

// A static box collider, solid or a trigger, centred at `centre` in the box's local units (canvas pixels).
GameObject& AddBoxCollider(World& world, std::string name, engine::Transform& box, Vector2 centre,
                           Vector2 size, bool trigger = false) {
    GameObject& wall = world.CreateObject(std::move(name), &box);
    wall.transform().SetLocalPosition({centre.x, centre.y, 0.0f});
    auto& collider = wall.AddComponent<engine::BoxCollider2D>();
    collider.SetSize(size);
    collider.SetIsTrigger(trigger);
    return wall;
}

engine::Slider& AddSlider(World& world, engine::Transform& parent, const DemoArt& art) {
    RectTransform& root = AddRect(world, "TimeScale", parent, Layout::sliderCentre, Layout::sliderSize);
    auto& slider = root.gameObject().AddComponent<engine::Slider>();
    // The track takes the presses and drags; they reach the slider on its parent.
    AddImage(AddStretched(world, "Track", root), art.track, true);
    RectTransform& fillArea = AddStretched(world, "FillArea", root, Layout::sliderInset, Layout::sliderInset);
    RectTransform& fill = AddRect(world, "Fill", fillArea, {}, {});
    AddImage(fill, art.fill);
    RectTransform& handleArea = AddStretched(world, "HandleArea", root, Layout::sliderInset);
    // The height is only a difference, 84 - 60 = 24: once the handle is anchored to the full
    // height of its 60 pixel area, the two add up to 84.
    RectTransform& handle = AddRect(world, "Handle", handleArea, {},
                                    {Layout::handleSize, Layout::handleSize - Layout::sliderSize.y});
    Image& knob = AddImage(handle, art.knob, true);
    knob.preserveAspect = true;

    slider.SetTargetGraphic(&knob);
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetMaxValue(Layout::maxTimeScale);
    // No listener is attached yet; EngineDemo::Start reads this value and applies it itself.
    slider.SetValueWithoutNotify(1.0f);
    return slider;
}

} // namespace

EngineDemo::EngineDemo(Parts demoParts) : parts(std::move(demoParts)) {
    // `parts` is the member here, already filled; the parameter has another name because it has
    // been moved from.
    assert(parts.circles && parts.zone && parts.countLabel && parts.dropButton && parts.timeScale &&
           parts.timeScaleLabel && "EngineDemo needs every part of its scene; build it with BuildEngineDemo");
}

std::string EngineDemo::CountText(int circlesInBox) {
    return "In the box: " + std::to_string(circlesInBox);
}

std::string EngineDemo::TimeScaleText(float scale) {
    char text[40];
    std::snprintf(text, sizeof text, "Time scale: %.2f", static_cast<double>(scale));
    return text;
}

void EngineDemo::Start() {
    // The subscription is tied to this object's lifetime, and the callback holds only the label,
    // not the component.
    engine::AddTo(parts.zone->Count().Subscribe(
                      [label = parts.countLabel](const int& count) { label->text = CountText(count); }),
                  gameObject());
    parts.timeScale->onValueChanged.AddListener([this](float scale) {
        engine().SetTimeScale(scale);
        parts.timeScaleLabel->text = TimeScaleText(scale);
    });
    parts.dropButton->onClick.AddListener([this] { DropCircles(Layout::dropMore); });
    // The slider's value was set without notifying, so the listener above has not run for it; the
    // scale and its label are brought in line by hand.
    engine().SetTimeScale(parts.timeScale->Value());
    parts.timeScaleLabel->text = TimeScaleText(parts.timeScale->Value());
    DropCircles(Layout::firstDrop);
}

void EngineDemo::Update() {
    // Circles returns a list of its own, so destroying a circle does not disturb this loop. The
    // height is local to the circles' parent, in canvas pixels like the limit.
    for (GameObject* circle : Circles())
        if (circle->transform().LocalPosition().y < Layout::lostBelow)
            circle->world().Destroy(*circle);
}

void EngineDemo::OnDestroy() {
    // The scale belongs to the engine, not to the scene, so a slowed or stopped time would
    // otherwise carry over into whatever runs next.
    engine().SetTimeScale(1.0f);
}

std::vector<GameObject*> EngineDemo::Circles() const {
    std::vector<GameObject*> result;
    for (engine::Transform* child : parts.circles->Children())
        if (!child->gameObject().IsDestroyed())
            result.push_back(&child->gameObject());
    return result;
}

void EngineDemo::DropCircles(int count) {
    engine::Random& random = engine().random();
    for (int i = 0; i < count; ++i) {
        // The index relies on Range leaving out its upper bound: with 3 sprites it must give 0, 1
        // or 2.
        const Sprite& sprite = parts.circleSprites[static_cast<size_t>(
            random.Range(0, static_cast<int>(parts.circleSprites.size())))];
        AddCircle(sprite, FindDropPoint(sprite.PixelSize().x * 0.5f));
    }
}

// Tries 8 random places in a row before moving up to the next, from height 300 to 300 + 7 * 170 =
// 1490, so at most 64 tries. If none is free, the result is the last place tried, in the top row.
Vector2 EngineDemo::FindDropPoint(float radius) const {
    engine::Random& random = engine().random();
    // The centre keeps one radius away from both walls: an interior 800 wide and a radius of 100
    // would give a reach of 300 to each side.
    float reach = Layout::interior.width * 0.5f - radius;
    Vector2 point;
    for (int row = 0; row < Layout::dropRows; ++row) {
        for (int attempt = 0; attempt < Layout::dropTriesPerRow; ++attempt) {
            point = {Layout::interior.Center().x + random.Range(-reach, reach),
                     Layout::dropHeight + Layout::dropRowStep * static_cast<float>(row)};
            if (IsFree(point, radius))
                return point;
        }
    }
    return point; // every place tried is taken: the physics pushes the circles apart
}

bool EngineDemo::IsFree(Vector2 centre, float radius) const {
    // The overlap query works in world units, so both the centre and the radius are converted. At
    // a scale of 0.5, a radius of 50 with the gap of 6 tests 28. Using the x scale alone assumes
    // the canvas scales evenly.
    Vector2 world = parts.circles->TransformPoint({centre.x, centre.y, 0.0f}).XY();
    float worldRadius = (radius + Layout::dropGap) * parts.circles->LossyScale().x;
    for (engine::Collider2D* collider :
         engine().Service<engine::Physics2D>().OverlapCircleAll(world, worldRadius))
        if (!collider->IsTrigger())
            return false;
    return true;
}

void EngineDemo::AddCircle(const Sprite& sprite, Vector2 centre) {
    // The picture's width sets both the rect and the collider, so what is seen and what collides
    // have one size.
    float diameter = sprite.PixelSize().x;
    engine::Random& random = engine().random();
    RectTransform& rect =
        AddRect(gameObject().world(), "Circle", *parts.circles, centre, {diameter, diameter});
    rect.SetLocalRotation(engine::Quaternion::AboutZ(random.Range(-180.0f, 180.0f)));
    AddImage(rect, sprite);
    auto& body = rect.gameObject().AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(Layout::gravityScale);
    // One collider per circle: ZoneCounter counts colliders, and the label shows that number as
    // circles.
    rect.gameObject().AddComponent<engine::CircleCollider2D>().SetRadius(diameter * 0.5f);
}

void BuildEngineDemo(engine::Engine& engine) {
    const ChapterLook& look = Palette::Chapters[chapter];
    engine.Service<engine::Renderer>().letterboxColor = look.backgroundBottom;
    // Lives only during the build; the scene's images and Parts take their own sprites from it.
    const DemoArt art(engine.Service<engine::FontCache>());
    World& world = engine.world();

    GameObject& root = world.CreateObject("Canvas", nullptr, true);
    root.AddComponent<engine::Canvas>().FitReferenceArea();
    auto& canvas = static_cast<RectTransform&>(root.transform());
    AddImage(AddStretched(world, "Background", canvas), art.background);
    AddLabel(AddRect(world, "Title", canvas, Layout::titleCentre, Layout::labelSize), 88, Palette::Cream,
             "Engine demo");
    // Left without text here; the subscription made in Start writes it.
    TextLabel& countLabel =
        AddLabel(AddRect(world, "CountLabel", canvas, Layout::countLabelCentre, Layout::labelSize), 76,
                 Palette::Gold.light);

    RectTransform& box = AddRect(world, "Box", canvas, Layout::boxCentre, Layout::boxSize);
    AddImage(box, art.box);
    const float halfWidth = Layout::boxSize.x * 0.5f;
    const float bottom = -Layout::boxSize.y * 0.5f;
    // Measured from the picture's bottom edge up to wallTop, which is 16 below its top, so the
    // walls are the box's height less 16.
    const float wallHeight = Layout::wallTop - bottom;
    const float wall = BoxGeometry::Wall;
    // Half a wall's width in from the edge puts the collider's outer face flush with the picture's
    // side.
    AddBoxCollider(world, "LeftWall", box, {-halfWidth + wall * 0.5f, bottom + wallHeight * 0.5f},
                   {wall, wallHeight});
    AddBoxCollider(world, "RightWall", box, {halfWidth - wall * 0.5f, bottom + wallHeight * 0.5f},
                   {wall, wallHeight});
    // Spans the full width and so overlaps the feet of both walls, leaving no gap in the corners.
    AddBoxCollider(world, "Floor", box, {0.0f, bottom + BoxGeometry::Floor * 0.5f},
                   {Layout::boxSize.x, static_cast<float>(BoxGeometry::Floor)});
    // The interior is given from the canvas's centre, but the zone is a child of the box, so the
    // box's centre is taken off.
    Vector2 zoneCentre = Layout::interior.Center() - Layout::boxCentre;
    ZoneCounter& zone = AddBoxCollider(world, "Zone", box, zoneCentre, Layout::interior.Size(), true)
                            .AddComponent<ZoneCounter>();

    // A child of the canvas rather than of the box, and stretched over it, so that drop points and
    // the lostBelow limit can be used as they stand, from the canvas's centre.
    RectTransform& circles = AddStretched(world, "Circles", canvas);

    RectTransform& buttonRect =
        AddRect(world, "DropButton", canvas, Layout::buttonCentre, Layout::buttonSize);
    AddImage(buttonRect, art.button, true);
    auto& button = buttonRect.gameObject().AddComponent<engine::Button>();
    // The face sits above the bevel at the picture's bottom.
    AddLabel(AddRect(world, "Label", buttonRect, {0.0f, 8.0f}, Layout::buttonSize - Vector2{60.0f, 50.0f}),
             60, Palette::Cream, "Drop more");

    TextLabel& timeScaleLabel = AddLabel(
        AddRect(world, "TimeScaleLabel", canvas, Layout::timeScaleLabelCentre, Layout::timeScaleLabelSize),
        48, Palette::Cream);
    engine::Slider& slider = AddSlider(world, canvas, art);

    // The pointers do not own anything; they refer to objects under the same canvas that carries
    // the controller.
    EngineDemo::Parts parts;
    parts.circleSprites = art.circles;
    parts.circles = &circles;
    parts.zone = &zone;
    parts.countLabel = &countLabel;
    parts.dropButton = &button;
    parts.timeScale = &slider;
    parts.timeScaleLabel = &timeScaleLabel;
    // Comes last because the constructor asserts that every pointer is set.
    root.AddComponent<EngineDemo>(std::move(parts));
}

void StartEngineDemo(engine::Engine& engine) {
    // The services come first, since the build function asks the engine for its renderer and font
    // cache; the scene must be registered before it can be loaded by name.
    AddPlayServices(engine);
    engine.Scenes().Register(EngineDemoLayout::sceneName, BuildEngineDemo);
    engine.Scenes().LoadScene(EngineDemoLayout::sceneName);
}

} // namespace app
