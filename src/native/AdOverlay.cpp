/*
 * Turns ad commands into a full-screen overlay: a small state object works out visibility, title
 * and remaining seconds without drawing, and a component builds its canvas once and copies that
 * state into it. Commands come in through Apply and time through the per-frame Update, and both
 * end in Refresh, which writes to the scene objects. Awake has to run before either of them,
 * because it fills the three pointers that Refresh uses without a check.
 */
#include "native/AdOverlay.h"

#include "engine/gui/ImGuiLayer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include <algorithm>
#include <cmath>

namespace native {

// A hiding command wipes title and time whatever else it carries: {false, "x", 5.0} leaves an
// empty title and 0.0 seconds.
void AdOverlayState::Apply(const AdOverlayCommand& command) {
    visible = command.visible;
    title = command.visible ? command.title : std::string();
    remaining = command.visible ? std::max(command.seconds, 0.0) : 0.0;
}

// A negative step counts as 0, so the time never goes up. With 0.5 left, a step of 2.0 stops at
// 0.0 and the overlay stays up until a hiding command is applied.
void AdOverlayState::Advance(double seconds) {
    if (visible)
        remaining = std::max(remaining - std::max(seconds, 0.0), 0.0);
}

int AdOverlayState::SecondsLeft() const {
    // Rounding up makes 2.1 read as 3 and 0.01 as 1, so 0 appears only when nothing is left.
    return static_cast<int>(std::ceil(remaining));
}

std::string AdOverlayState::CountdownText() const {
    const int seconds = SecondsLeft();
    return seconds > 0 ? "Closes in " + std::to_string(seconds) : std::string("Closing");
}

namespace {

engine::RectTransform& RectOf(engine::GameObject& object) {
    // The cast is unchecked; the objects passed in are those made with `true` as the last argument
    // of CreateObject.
    return static_cast<engine::RectTransform&>(object.transform());
}

// A child placed by its centre's anchor (fractions of the parent) with a size in canvas pixels.
engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                          engine::Vector2 size) {
    engine::GameObject& child = parent.world().CreateObject(name, &parent.transform(), true);
    RectOf(child).SetAnchors(anchor, anchor);
    RectOf(child).SetSizeDelta(size);
    return child;
}

engine::TextLabel& Label(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                         engine::Vector2 size, engine::FontFace face, int fontSize, engine::Color color) {
    engine::TextLabel& label = Child(parent, name, anchor, size).AddComponent<engine::TextLabel>();
    label.fontFace = face;
    label.fontSize = fontSize;
    label.color = color;
    label.bestFit = true;
    label.raycastTarget = false;
    return label;
}

} // namespace

AdOverlay* AdOverlay::Find(engine::Engine& engine) {
    engine::GameObject* object = engine.world().Find(objectName);
    return object ? object->GetComponent<AdOverlay>() : nullptr;
}

AdOverlay& AdOverlay::For(engine::Engine& engine) {
    if (AdOverlay* overlay = Find(engine))
        return *overlay;
    // Later calls find the overlay by this name and not through a stored pointer, so the name has
    // to stay unchanged.
    engine::GameObject& object = engine.world().CreateObject(objectName, nullptr, true);
    engine.world().DontDestroyOnLoad(object);
    return object.AddComponent<AdOverlay>();
}

void AdOverlay::Awake() {
    using engine::Color;
    engine::Canvas& canvas = gameObject().AddComponent<engine::Canvas>();
    canvas.FitReferenceArea();
    canvas.sortingLayer = sortingLayer;

    // A separate child holds the drawing, so switching it off hides everything while this
    // component's own object stays active.
    screen = &gameObject().world().CreateObject("Screen", &transform(), true);
    RectOf(*screen).Stretch();
    engine::GameObject& backdrop = gameObject().world().CreateObject("Backdrop", &screen->transform(), true);
    RectOf(backdrop).Stretch();
    backdrop.AddComponent<engine::Image>().color = Color::Hex(0x05070CEE, true);

    engine::GameObject& panel = Child(*screen, "Panel", {0.5f, 0.5f}, {900.0f, 1300.0f});
    panel.AddComponent<engine::Image>().color = Color::Hex(0x1D3557);
    // Anchors are fractions of the parent: in the 1300 high panel the art is centred at 780 and
    // covers 480 to 1080, below the title's 1110 to 1230.
    engine::GameObject& banner = Child(panel, "Art", {0.5f, 0.6f}, {760.0f, 600.0f});
    banner.AddComponent<engine::Image>().color = Color::Hex(0xF4A261);
    engine::TextLabel& art = Label(banner, "Caption", {0.5f, 0.5f}, {700.0f, 300.0f}, engine::FontFace::Bold,
                                   120, Color::Hex(0x1D3557));
    art.text = "AD";

    title =
        &Label(panel, "Title", {0.5f, 0.9f}, {820.0f, 120.0f}, engine::FontFace::Bold, 80, Color::White());
    engine::TextLabel& network = Label(panel, "Network", {0.5f, 0.28f}, {820.0f, 80.0f},
                                       engine::FontFace::Regular, 44, Color::Hex(0xA8DADC));
    network.text = "Substitute ad network";
    countdown = &Label(panel, "Countdown", {0.5f, 0.12f}, {820.0f, 110.0f}, engine::FontFace::Bold, 64,
                       Color::Hex(0xFFD34D));
    // Brings the new objects in line with the state, which starts out hidden.
    Refresh();
}

void AdOverlay::Apply(const AdOverlayCommand& command) {
    state.Apply(command);
    Refresh();
}

void AdOverlay::Update() {
    // Unscaled time keeps the countdown running while the game's time scale is 0.
    state.Advance(engine().time().unscaledDeltaTime);
    Refresh();
}

void AdOverlay::Refresh() {
    screen->SetActive(state.Visible());
    // The GUI layer is optional. The block is written on every refresh, so it ends in the same
    // call that hides the screen.
    if (auto* gui = engine().TryService<engine::ImGuiLayer>())
        gui->SetPointerBlocked(state.Visible());
    title->text = state.Title();
    countdown->text = state.CountdownText();
}

} // namespace native
