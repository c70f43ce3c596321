#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
class TextLabel;
} // namespace engine

namespace game {

// One day's tile of the daily energy calendar: its day and minutes, locked until it is the day to take, and
// marked once taken.
class DailyEnergyItem : public engine::Component {
public:
    // Set up by the scene:
    engine::ObjectRef<engine::TextLabel> dayText;
    engine::ObjectRef<engine::TextLabel> timeText;
    engine::ObjectRef<engine::GameObject> lockImage;   // the day is locked
    engine::ObjectRef<engine::GameObject> shadowImage; // the day is taken

    // Shows day `index` + 1 with its minutes of endless energy.
    void Init(int index, int minutes);
    void SetLock(bool locked);
    void SetComplete(bool complete);
};

} // namespace game
