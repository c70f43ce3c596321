#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/render/Sprite.h"
#include "game/data/ChaptersSO.h"

#include <array>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class TextLabel;
} // namespace engine

namespace game {

class AnimatorWithEvents;
class MData;
class MParticle;

// One safe of the safe-pick game: closed, it hides a reward; a tap opens it ("safe_boom") and marks it
// picked; shading it makes it unpickable and reveals an unpicked one. It grants its reward when told to.
// The component of the pool template "SafeItem".
class SafeItem : public engine::Component {
public:
    static constexpr int particleCount = 10; // flying to the counter for each reward granted

    // Set up by the template:
    engine::ObjectRef<engine::GameObject> light;    // glow of an open or revealed safe
    engine::ObjectRef<engine::TextLabel> countText; // the reward's amount
    engine::ObjectRef<engine::Image> icon;          // the reward's icon
    engine::ObjectRef<engine::GameObject> infinity; // endless-energy mark
    engine::ObjectRef<AnimatorWithEvents> animator; // states "Start" and "safe_boom"
    engine::ObjectRef<engine::Button> button;       // opens the safe
    std::array<engine::Sprite, 2> sprites;          // [0] energy icon, [1] money icon
    engine::ObjectRef<engine::GameObject> shadow;   // shade over a safe that was not picked

    // The player opened this safe since its last `Init`.
    engine::ReactiveProperty<bool> IsOpen{false};

    void Inject(engine::DiContainer& container) override;

    // Closes the safe, unshaded, with `reward` inside, shown by its amount and icon.
    void Init(const SafeReward& reward);
    // Shades (and makes unpickable) or unshades the safe; shading an unopened safe opens it to show its
    // reward without counting it as picked.
    void SetShadow(bool on);
    // Grants the reward: money to the day's income, energy to the energy, endless-energy seconds to the
    // endless-energy window; with particles from the safe to the counter.
    void SetReward();

    const SafeReward& Reward() const { return reward; }

protected:
    void Start() override;

private:
    void OnOpenClicked();
    // Writes the amount and, when given, sets the icon.
    void ShowAmount(std::string text, const engine::Sprite* picture);
    void Play(const char* state);

    MParticle* particles = nullptr;
    MData* data = nullptr;
    SafeReward reward;
};

} // namespace game
