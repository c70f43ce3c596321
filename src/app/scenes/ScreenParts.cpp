/*
 * Supplies the shared building blocks from which dialogs and screens are assembled: canvases,
 * popup frames, texts, buttons, bars and switches. Each piece is made of plain pictures, texts and
 * rectangles, with the component that gives it behaviour added on top, and is returned by
 * reference so that the caller can adjust it or hand it to a popup. The expected order is to
 * create a canvas, fill it with frames and pieces, and finally pass it to Start, which injects
 * before it activates.
 */
#include "app/scenes/ScreenParts.h"

#include "app/ProjectContext.h"
#include "app/art/Palette.h"
#include "app/art/SpriteLibrary.h"
#include "app/scenes/UiParts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "game/ui/SafeArea.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/specialbutton/SpecialButton.h"

#include <algorithm>

namespace app {

namespace {

// The panel's red header band: its middle from the panel's top edge (canvas pixels of the picture).
constexpr float headerMiddle = 82.0f;
constexpr float headerHeight = 100.0f;
// The groove of the progress frame inside its rim (canvas pixels of the picture).
constexpr float grooveInset = 12.0f;
constexpr float iconGap = 14.0f; // between a button's icon and its caption

// The anchors sit in the parent's opposite corners with no offsets, so the rectangle fills its
// parent and follows its size.
engine::RectTransform& Stretched(engine::Transform& parent, const std::string& name) {
    return AddRect(parent, name, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
}

} // namespace

engine::Canvas& ScreenParts::AddScreenCanvas(engine::World& world, const std::string& name, int order) {
    engine::Canvas& canvas = AddCanvas(world, name);
    canvas.sortingOrder = order;
    return canvas;
}

void ScreenParts::Start(ProjectContext& context, std::initializer_list<engine::Canvas*> canvases) {
    // The canvases are handled one after another, so objects on the first one wake before the
    // second has been injected. They should not rely on a later canvas while waking.
    for (engine::Canvas* canvas : canvases) {
        context.Inject(canvas->gameObject());
        canvas->gameObject().SetActive(true);
    }
}

ScreenParts::PopupFrame ScreenParts::AddPopupFrame(engine::Transform& screen, const SpriteLibrary& art,
                                                   const std::string& name, engine::Color backdrop,
                                                   engine::Vector2 panelSize, const std::string& title) {
    PopupFrame frame;
    engine::RectTransform& root = Stretched(screen, name);
    frame.object = &root.gameObject();
    // The backdrop is a child of the root and not of the safe area, so it covers the whole screen,
    // edges included. It is added first and thus lies behind the body.
    engine::Image& shade = AddPanel(root, "Background", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}, backdrop);
    shade.raycastTarget = true;
    frame.background = &shade.transform();
    engine::RectTransform& safe = Stretched(root, "SafeArea");
    safe.gameObject().AddComponent<game::SafeArea>();
    // A zero size means no panel: the body fills the safe area and frame.title stays null, so a
    // caller that omits the size must not use the title.
    if (panelSize == engine::Vector2{}) {
        frame.body = &Stretched(safe, "Body");
        return frame;
    }
    engine::Image& panel = AddPicture(safe, "Body", art.Get("Panel"), {}, panelSize);
    // The panel catches taps on itself, so that they do not fall through to the backdrop behind
    // it.
    panel.raycastTarget = true;
    frame.body = &panel.rectTransform();
    // Anchored to the middle of the panel's top edge, so the header keeps its distance when the
    // height differs. It covers 32 to 132 pixels below the edge, and a panel 840 wide gives a
    // header 680 wide.
    engine::RectTransform& header = AddRect(panel.transform(), "Header", {0.5f, 1.0f}, {0.5f, 1.0f},
                                            {0.0f, -headerMiddle}, {panelSize.x - 160.0f, headerHeight});
    // The header's two anchors are the same point, so its size delta is its real size and the
    // title fills the band.
    frame.title = &AddCaption(header, "Title", title, {}, header.SizeDelta(), titleFontSize);
    return frame;
}

void ScreenParts::AttachPopup(game::Popup& popup, const PopupFrame& frame) {
    popup.body = frame.body;
    popup.background = frame.background;
}

engine::TextLabel& ScreenParts::AddCaption(engine::Transform& parent, const std::string& name,
                                           const std::string& text, engine::Vector2 position,
                                           engine::Vector2 size, int fontSize) {
    engine::TextLabel& label = AddText(parent, name, text, position, size, fontSize);
    label.fontFace = engine::FontFace::Bold;
    label.color = Palette::Cream;
    label.outline = engine::TextOutline{Palette::Shadow.WithAlpha(0.85f), 3.0f};
    label.bestFit = true;
    // Sets how far best fit may shrink the text. The division drops a fraction, so a size of 58
    // gives 29 and 67 would give 33.
    label.minFontSize = fontSize / 2;
    return label;
}

engine::TextLabel& ScreenParts::AddInk(engine::Transform& parent, const std::string& name,
                                       const std::string& text, engine::Vector2 position,
                                       engine::Vector2 size, int fontSize, bool wrap) {
    engine::TextLabel& label = AddText(parent, name, text, position, size, fontSize);
    label.color = Palette::InkBrown;
    label.wrap = wrap;
    label.bestFit = true;
    label.minFontSize = fontSize / 2;
    return label;
}

engine::TextLabel& ScreenParts::AddRibbon(engine::Transform& parent, const SpriteLibrary& art,
                                          const std::string& text, engine::Vector2 position, float width) {
    const engine::Vector2 size{width, 160.0f};
    engine::Image& ribbon = AddPicture(parent, "Ribbon", art.Get("Ribbon"), position, size);
    // The text keeps 150 pixels clear of the ribbon's ends on both sides, so a width of 760 leaves
    // 460. The width must be greater than 300 for the text to have room.
    return AddCaption(ribbon.transform(), "Title", text, {0.0f, 12.0f}, {width - 300.0f, 96.0f},
                      titleFontSize + 8);
}

game::SpecialButton& ScreenParts::AddGameButton(engine::Transform& parent, const SpriteLibrary& art,
                                                const std::string& name, const std::string& face,
                                                engine::Vector2 position, engine::Vector2 size,
                                                const std::string& caption, const std::string& icon) {
    engine::Image& picture = AddPicture(parent, name, art.Get(face), position, size);
    picture.raycastTarget = true;
    auto& button = picture.gameObject().AddComponent<game::SpecialButton>();
    // The face's bevel lies under it: text and icon sit a little above the middle.
    const float lift = size.y * 0.06f;
    // The proportions follow the height. A button of 340 by 140 gets an icon of 86.8 pixels and a
    // font of 58, since the cast cuts off 58.8.
    const float iconSize = size.y * 0.62f;
    const int fontSize = static_cast<int>(size.y * 0.42f);
    // The width left for the caption after a quarter of the height is kept free at either end, and
    // after the icon and its gap if there is one: 340 - 70 - 100.8 = 169.2 pixels.
    const float room = size.x - size.y * 0.5f - (icon.empty() ? 0.0f : iconSize + iconGap);
    float textWidth = room;
    // Measuring the caption lets the icon and text be centred by their real width. Without a font
    // cache the text is taken to fill the room, and a longer caption is cut to the room and left
    // to best fit.
    if (auto* fonts = parent.gameObject().engine().TryService<engine::FontCache>(); fonts && !caption.empty())
        textWidth = std::min(fonts->Get(engine::FontFace::Bold, fontSize).Measure(caption).x, room);
    // The icon and the caption side by side, centred together.
    const float group = (icon.empty() ? 0.0f : iconSize + (caption.empty() ? 0.0f : iconGap)) +
                        (caption.empty() ? 0.0f : textWidth);
    // The left edge of the group, moved along as parts are placed. With an 86.8 pixel icon and a
    // caption 100 wide, the group is 200.8 and starts at -100.4; the icon's middle is at -57 and
    // the caption begins at 0.4.
    float left = -group * 0.5f;
    if (!icon.empty()) {
        AddPicture(picture.transform(), "Icon", art.Get(icon), {left + iconSize * 0.5f, lift},
                   {iconSize, iconSize})
            .preserveAspect = true;
        left += iconSize + iconGap;
    }
    // The 8 extra pixels give the label some slack over the measured width. They are shared by
    // both sides, so the caption's middle does not move.
    if (!caption.empty())
        AddCaption(picture.transform(), "Caption", caption, {left + textWidth * 0.5f, lift},
                   {textWidth + 8.0f, size.y * 0.6f}, fontSize);
    return button;
}

game::SpecialButton& ScreenParts::AddCloseButton(engine::Transform& parent, const SpriteLibrary& art,
                                                 engine::Vector2 position) {
    engine::Image& picture = AddPicture(parent, "Close", art.Get("IconClose"), position, {110.0f, 110.0f});
    picture.raycastTarget = true;
    return picture.gameObject().AddComponent<game::SpecialButton>();
}

engine::Slider& ScreenParts::AddBar(engine::Transform& parent, const SpriteLibrary& art,
                                    const std::string& name, engine::Vector2 position, engine::Vector2 size) {
    engine::Image& frame = AddPicture(parent, name, art.Get("ProgressFrame"), position, size);
    // The groove was measured on a frame 60 pixels high, so the inset grows with the bar: a height
    // of 90 gives 12 * 90 / 60 = 18 pixels.
    const float inset = grooveInset * size.y / 60.0f;
    engine::RectTransform& area = Stretched(frame.transform(), "FillArea");
    area.SetOffsetMin({inset, inset});
    area.SetOffsetMax({-inset, -inset});
    // The fill has no size of its own; the slider shapes it inside the area once it is set as the
    // fill rectangle.
    engine::Image& fill = AddPicture(area, "Fill", art.Get("ProgressFill"), {}, {});
    auto& slider = frame.gameObject().AddComponent<engine::Slider>();
    slider.SetFillRect(&fill.rectTransform());
    slider.SetInteractable(false);
    // A bar that cannot be used is shown in its disabled colour, and white leaves the art's own
    // colours unchanged.
    slider.colors.disabledColor = engine::Color::White();
    return slider;
}

engine::Toggle& ScreenParts::AddToggle(engine::Transform& parent, const SpriteLibrary& art,
                                       const std::string& name, const std::string& off, const std::string& on,
                                       engine::Vector2 position, engine::Vector2 size) {
    engine::Image& track = AddPicture(parent, name, art.Get(off), position, size);
    track.raycastTarget = true;
    track.preserveAspect = true;
    engine::Image& mark = AddPicture(track.transform(), "On", art.Get(on), {}, size);
    mark.preserveAspect = true;
    auto& toggle = track.gameObject().AddComponent<engine::Toggle>();
    toggle.colors.disabledColor = engine::Color::White();
    // The graphic is set before the state, so the mark is hidden to match the off state. Setting
    // it without notification keeps listeners from taking this first state for a tap.
    toggle.SetGraphic(&mark);
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

} // namespace app
