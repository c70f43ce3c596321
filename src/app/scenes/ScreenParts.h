#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <initializer_list>
#include <string>

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Slider;
class TextLabel;
class Toggle;
class Transform;
class World;
} // namespace engine

namespace game {
class Popup;
class SpecialButton;
} // namespace game

namespace app {

class ProjectContext;
class SpriteLibrary;

// Pieces of the dialogs and screens built in code, in the look of the art set: dialogs and screens with
// their backdrop and safe area, titles, buttons that squash and sound, progress bars and switches.
// Positions and sizes are canvas pixels; each piece is centred on its anchor unless said otherwise.
namespace ScreenParts {

inline constexpr int titleFontSize = 58;
inline constexpr int textFontSize = 40;

// Canvases of the screens by draw order: the chapter screens under the heads-up display, the dialogs over
// it.
inline constexpr int screenCanvasOrder = 5;
inline constexpr int dialogCanvasOrder = 20;

// A canvas of the screens over the reference area at `order` among the canvases; inactive until `Start`.
engine::Canvas& AddScreenCanvas(engine::World& world, const std::string& name, int order);
// Injects each canvas's objects from the project-wide container and activates it, so that they wake.
void Start(ProjectContext& context, std::initializer_list<engine::Canvas*> canvases);

// The parts of a popup built by `AddPopupFrame`.
struct PopupFrame {
    engine::GameObject* object = nullptr; // stretched over the screen; the popup goes here
    engine::Transform* background = nullptr;
    engine::RectTransform* body = nullptr;
    engine::TextLabel* title = nullptr; // in the panel's header; none without a panel
};

// A popup's object stretched over `screen`, an image backdrop in `backdrop` that takes the taps meant for
// what lies beneath, and a holder fitted to the safe area with the body in it: a panel of `panelSize`
// with `title` in its header, or, with a zero size, an empty body filling the safe area.
PopupFrame AddPopupFrame(engine::Transform& screen, const SpriteLibrary& art, const std::string& name,
                         engine::Color backdrop, engine::Vector2 panelSize = {},
                         const std::string& title = "");
// Hands the frame's body and backdrop to the popup.
void AttachPopup(game::Popup& popup, const PopupFrame& frame);

// A bold cream text with a dark outline, for text on coloured art.
engine::TextLabel& AddCaption(engine::Transform& parent, const std::string& name, const std::string& text,
                              engine::Vector2 position, engine::Vector2 size, int fontSize);
// A brown text for the cream panels and rows; wrapped when `wrap`.
engine::TextLabel& AddInk(engine::Transform& parent, const std::string& name, const std::string& text,
                          engine::Vector2 position, engine::Vector2 size, int fontSize, bool wrap = false);
// The red title ribbon with its text.
engine::TextLabel& AddRibbon(engine::Transform& parent, const SpriteLibrary& art, const std::string& text,
                             engine::Vector2 position, float width);
// A pressable button of the art set's `face` ("ButtonGreen" ...) with a caption, and an icon left of it
// when `icon` names one; an empty caption centres the icon.
game::SpecialButton& AddGameButton(engine::Transform& parent, const SpriteLibrary& art,
                                   const std::string& name, const std::string& face, engine::Vector2 position,
                                   engine::Vector2 size, const std::string& caption,
                                   const std::string& icon = "");
// A round close button ("IconClose").
game::SpecialButton& AddCloseButton(engine::Transform& parent, const SpriteLibrary& art,
                                    engine::Vector2 position);
// A progress bar in the art set's frame whose fill follows its value, 0 to 1. The player cannot drag it.
engine::Slider& AddBar(engine::Transform& parent, const SpriteLibrary& art, const std::string& name,
                       engine::Vector2 position, engine::Vector2 size);
// A switch drawn as the `off` picture with the `on` picture over it while on; starts off.
engine::Toggle& AddToggle(engine::Transform& parent, const SpriteLibrary& art, const std::string& name,
                          const std::string& off, const std::string& on, engine::Vector2 position,
                          engine::Vector2 size);

} // namespace ScreenParts

} // namespace app
