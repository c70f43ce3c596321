/*
 * Makes the basic UI objects that scene and template builders assemble, each handed back by
 * reference for the caller to refine. Apart from the canvas root, they all go through AddRect,
 * which creates the child and places it; panels, texts and pictures then add their graphic to that
 * rectangle. A button is a picture with a click component and a text child. Graphics start with
 * raycastTarget off, and a caller that wants taps turns it on.
 */
#include "app/scenes/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace app {

engine::Canvas& AddCanvas(engine::World& world, const std::string& name) {
    engine::GameObject& root = world.CreateObject(name, nullptr, true);
    // Switched off before the canvas is added, so that no component wakes early, not even this
    // one.
    root.SetActive(false);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.FitReferenceArea();
    return canvas;
}

engine::RectTransform& AddRect(engine::Transform& parent, const std::string& name, engine::Vector2 anchorMin,
                               engine::Vector2 anchorMax, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& object = parent.gameObject().world().CreateObject(name, &parent, true);
    // The cast is unchecked and relies on CreateObject giving this object a RectTransform.
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetAnchoredPosition(position);
    // With equal anchors this is the size itself; with anchors apart it adds to the span between
    // them, so zero fills that span.
    rect.SetSizeDelta(size);
    return rect;
}

engine::Image& AddPanel(engine::Transform& parent, const std::string& name, engine::Vector2 anchorMin,
                        engine::Vector2 anchorMax, engine::Vector2 position, engine::Vector2 size,
                        engine::Color color) {
    engine::RectTransform& rect = AddRect(parent, name, anchorMin, anchorMax, position, size);
    auto& graphic = rect.gameObject().AddComponent<engine::Image>();
    graphic.color = color;
    graphic.raycastTarget = false;
    return graphic;
}

engine::TextLabel& AddText(engine::Transform& parent, const std::string& name, const std::string& text,
                           engine::Vector2 position, engine::Vector2 size, int fontSize) {
    engine::RectTransform& rect = AddRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto& label = rect.gameObject().AddComponent<engine::TextLabel>();
    label.text = text;
    label.fontSize = fontSize;
    label.raycastTarget = false;
    return label;
}

engine::Image& AddPicture(engine::Transform& parent, const std::string& name, const engine::Sprite& sprite,
                          engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform& rect = AddRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.sprite = sprite;
    // Chosen once, from the sprite passed in: a caller that assigns another sprite later has to
    // set the type itself.
    image.type = sprite.Border().IsZero() ? engine::Image::Type::Simple : engine::Image::Type::Sliced;
    image.raycastTarget = false;
    return image;
}

engine::Button& AddButton(engine::Transform& parent, const std::string& name, const engine::Sprite& sprite,
                          engine::Vector2 position, engine::Vector2 size, const std::string& caption) {
    engine::Image& face = AddPicture(parent, name, sprite, position, size);
    // AddPicture turned this off, and without it the button would get no taps.
    face.raycastTarget = true;
    auto& button = face.gameObject().AddComponent<engine::Button>();
    // The font size follows the height, cut to a whole number: 130 high gives 54.6, so 54.
    engine::TextLabel& label =
        AddText(face.transform(), "Caption", caption, {0.0f, 6.0f}, size, static_cast<int>(size.y * 0.42f));
    label.fontFace = engine::FontFace::Bold;
    label.outline = engine::TextOutline{engine::Color::Black().WithAlpha(0.45f), 3.0f};
    return button;
}

} // namespace app
