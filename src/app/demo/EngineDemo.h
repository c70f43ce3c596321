#pragma once

#include "app/art/BoardArt.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Button;
class GameObject;
class RectTransform;
class Slider;
class TextLabel;
} // namespace engine

namespace app {

class ZoneCounter;

// Where the demo puts things: canvas pixels from the canvas's centre, y upward.
namespace EngineDemoLayout {

inline constexpr const char* sceneName = "EngineDemo";

inline constexpr engine::Vector2 titleCentre{0.0f, 835.0f};
inline constexpr engine::Vector2 countLabelCentre{0.0f, 700.0f};
inline constexpr engine::Vector2 labelSize{1000.0f, 110.0f};

// The box picture is drawn at its own size, so its posts and floor are where the art draws them.
inline constexpr engine::Vector2 boxCentre{0.0f, -190.0f};
inline constexpr engine::Vector2 boxSize{BoxGeometry::Width, BoxGeometry::Height};
// The walls reach the top of the posts, below the gold caps.
inline constexpr float wallTop = BoxGeometry::Height * 0.5f - 16.0f; // from the box's centre
// The inside of the box, above the floor and between the walls; the counting zone covers it.
inline constexpr engine::Rect interior{
    boxCentre.x - boxSize.x * 0.5f + BoxGeometry::Wall, boxCentre.y - boxSize.y * 0.5f + BoxGeometry::Floor,
    boxSize.x - 2.0f * BoxGeometry::Wall, wallTop + boxSize.y * 0.5f - BoxGeometry::Floor};

// Circles drop from rows above the box, the first at `dropHeight`, each next one `dropRowStep` higher.
inline constexpr float dropHeight = 300.0f;
inline constexpr float dropRowStep = 170.0f;
inline constexpr int dropRows = 8;
inline constexpr int dropTriesPerRow = 8;
inline constexpr float dropGap = 6.0f; // kept free around a new circle
inline constexpr int firstDrop = 12;   // circles
inline constexpr int dropMore = 6;     // circles per press of the button
inline constexpr float gravityScale = 4.0f;
// Circles below this have left the screen and are removed.
inline constexpr float lostBelow = -1150.0f;

inline constexpr engine::Vector2 buttonCentre{0.0f, -615.0f};
inline constexpr engine::Vector2 buttonSize{520.0f, 150.0f};
inline constexpr engine::Vector2 timeScaleLabelCentre{0.0f, -745.0f};
inline constexpr engine::Vector2 timeScaleLabelSize{800.0f, 70.0f};
inline constexpr engine::Vector2 sliderCentre{0.0f, -840.0f};
inline constexpr engine::Vector2 sliderSize{760.0f, 60.0f};
inline constexpr float sliderInset = 12.0f; // canvas pixels from the track's ends to the fill's
inline constexpr float handleSize = 84.0f;  // canvas pixels
inline constexpr float maxTimeScale = 2.0f;

} // namespace EngineDemoLayout

// The demo scene's controller, on the canvas: drops circles of three sizes from above the box (a first
// batch at start, more on each press of the button), shows how many are in the box, sets the engine's time
// scale from the slider and removes circles that fell off the screen.
class EngineDemo : public engine::Component {
public:
    // The parts of the scene it drives, made by BuildEngineDemo; all live under the canvas.
    struct Parts {
        std::array<engine::Sprite, 3> circleSprites; // small to large; the diameter is the picture's width
        engine::RectTransform* circles = nullptr;    // the dropped circles' parent, covering the canvas
        ZoneCounter* zone = nullptr;
        engine::TextLabel* countLabel = nullptr;
        engine::Button* dropButton = nullptr;
        engine::Slider* timeScale = nullptr;
        engine::TextLabel* timeScaleLabel = nullptr;
    };

    explicit EngineDemo(Parts parts);

    // Drops `count` circles of random sizes from above the box, each where no other collider is.
    void DropCircles(int count);
    // The circles now in the scene, in the order they were dropped.
    std::vector<engine::GameObject*> Circles() const;

    static std::string CountText(int circlesInBox);
    static std::string TimeScaleText(float scale);

protected:
    void Start() override;
    void Update() override;
    // Puts the time scale back to 1.
    void OnDestroy() override;

private:
    void AddCircle(const engine::Sprite& sprite, engine::Vector2 centre);
    engine::Vector2 FindDropPoint(float radius) const;
    bool IsFree(engine::Vector2 centre, float radius) const;

    Parts parts;
};

// Builds the demo scene into the engine's world; needs the play services (AddPlayServices).
void BuildEngineDemo(engine::Engine& engine);
// Adds the play services, registers the scene "EngineDemo" and loads it: the start function of
// `coinmerge --engine-demo`.
void StartEngineDemo(engine::Engine& engine);

} // namespace app
