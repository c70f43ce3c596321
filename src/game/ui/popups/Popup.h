#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace game {

class MPopup;
class MSound;

// Base of every screen and dialog: a component on a UI object that registers with `MPopup` when it starts,
// shows and hides its `body` (and an optional dimming `background`) with a scale or a slide, and announces
// every open and close on the registry's streams.
//
// Subclasses override `Start`, `Open(float)` and `Close(float)` and run the base version first; one that
// overrides `Inject` runs `Popup::Inject` too. An override of `Open(float)` or `Close(float)` hides the
// calls without arguments: add `using Popup::Open;` and `using Popup::Close;` to the subclass.
class Popup : public engine::Component {
public:
    // seconds, scaled: every open and close a player's action triggers
    static constexpr float defaultDuration = 0.2f;

    // Set up by the scene before the popup starts:
    bool closeOnStart = true;                        // start closed; otherwise start open
    engine::ObjectRef<engine::Transform> background; // dimming backdrop shown with the body; may be empty
    // The panel shown and hidden: a rectangle transform on the popup's own object or one below it.
    engine::ObjectRef<engine::Transform> body;
    // (0, 0) scales the body in and out; anything else slides it, to this multiple of the popup's own
    // width and height when closed.
    engine::Vector2 closeDirection;
    bool disableAnimation = false; // open and close always act at once

    void Inject(engine::DiContainer& container) override;

    // Shows the popup over `duration` seconds (0: at once) and announces it; does nothing when open.
    virtual void Open(float duration);
    // Hides the popup over `duration` seconds (0: at once) and announces it at once, even when closed.
    virtual void Close(float duration);
    void Open() { Open(defaultDuration); }
    void Close() { Close(defaultDuration); }
    void SetOpen(bool open);

    // True from an open until a close has finished.
    bool IsOpen() const { return isOpen; }

protected:
    // Registers, takes the rectangles and applies `closeOnStart` with an immediate open or close.
    void Start() override;

    MPopup* popupManager = nullptr;
    MSound* audioService = nullptr; // for subclasses that play sounds; the base plays none

private:
    bool Animates(float duration) const { return duration != 0.0f && !disableAnimation; }
    bool Slides() const { return !(closeDirection == engine::Vector2{}); }
    engine::RectTransform& Body() const;
    // Where the body rests while closed in slide mode, in its anchored position's units.
    engine::Vector2 ClosedPosition() const;
    // Sets the active flag of the body and, when set, of the background.
    void Show(bool shown);
    // Stops the body's running tweens; with `complete` each first jumps to its end and runs its completion.
    void StopBodyTweens(bool complete);
    const void* BodyTarget() const; // the tween target of the body: its transform
    // Tweens of the body, both stopped by `StopBodyTweens`.
    engine::Tween ScaleBody(engine::Vector3 to, float seconds);
    engine::Tween SlideBody(engine::Vector2 to, float seconds);
    // Makes `tween` one of the body's: stopped with them, dropped with the body.
    engine::Tween OfBody(engine::Tween tween) const;

    engine::ObjectRef<engine::RectTransform> rectTransform; // the popup's own rectangle
    engine::ObjectRef<engine::RectTransform> bodyRect;
    engine::Vector2 openPosition; // the body's anchored position as laid out: the end of a slide-in
    bool isOpen = false;
};

} // namespace game
