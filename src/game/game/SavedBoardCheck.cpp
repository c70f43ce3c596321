/*
 * Filters a saved board item by item before it is restored. Sound leaves out items with an unknown
 * nominal or a position outside PlayArea, mends rotations through AboutZ and stops at maxItems.
 * The input level stays unchanged, and the problem lines are capped so that a badly damaged board
 * can't flood the list.
 */
#include "game/game/SavedBoardCheck.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace game {

namespace {

constexpr float largestItemHalf = 140.0f; // canvas pixels: half the largest item
constexpr std::size_t maxProblemLines = 10;
// Rotations this close to unit length are kept as they are.
constexpr float unitTolerance = 1e-4f;

std::string Point(engine::Vector2 position) {
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g)", static_cast<double>(position.x),
                  static_cast<double>(position.y));
    return text;
}

// The rotation about z nearest to `rotation`, or nothing when it names none.
std::optional<engine::Quaternion> AboutZ(const engine::Quaternion& rotation) {
    // Drops x and y and scales the rest to unit length: (0, 0, 3, 4) has length 5 and becomes (0,
    // 0, 0.6, 0.8). With z and w both near zero there is no direction to keep, and the division
    // would blow up.
    const float length = std::hypot(rotation.z, rotation.w);
    if (!std::isfinite(length) || length < unitTolerance)
        return std::nullopt;
    return engine::Quaternion{0.0f, 0.0f, rotation.z / length, rotation.w / length};
}

bool IsUnitAboutZ(const engine::Quaternion& rotation) {
    // A NaN in any part fails these comparisons, so such a rotation goes on to be mended.
    return rotation.x == 0.0f && rotation.y == 0.0f &&
           std::abs(std::hypot(rotation.z, rotation.w) - 1.0f) <= unitTolerance;
}

} // namespace

engine::Rect SavedBoardCheck::PlayArea() {
    const engine::Vector2 screen = engine::Screen::referenceSize;
    // The origin is the screen's centre. A screen 2000 high would give y from -1140 to 3140
    // pixels, before the scaling to world units.
    const float left = -screen.x * 0.5f - largestItemHalf;
    const float bottom = -screen.y * 0.5f - largestItemHalf;
    const float units = engine::Camera::unitsPerReferencePixel;
    return {left * units, bottom * units, (screen.x + 2.0f * largestItemHalf) * units,
            (2.0f * screen.y + 2.0f * largestItemHalf) * units};
}

Level SavedBoardCheck::Sound(const Level& level, std::vector<std::string>& problems) {
    const engine::Rect area = PlayArea();
    Level kept;
    std::size_t unlisted = 0;
    auto note = [&](std::string line) {
        // The limit applies to the whole list, including lines the caller already had in it.
        if (problems.size() < maxProblemLines)
            problems.push_back(std::move(line));
        else
            ++unlisted;
    };
    for (std::size_t i = 0; i < level.MoneySaves.size(); ++i) {
        MoneySave save = level.MoneySaves[i];
        const std::string item = "item " + std::to_string(i);
        if (NominalName(save.NominalType).empty()) {
            note(item + " has nominal " + std::to_string(static_cast<int>(save.NominalType)) +
                 ", which does not exist; it is left out");
            continue;
        }
        // NaN and infinity are ruled out before the area test, so that test sees finite numbers
        // only.
        if (!std::isfinite(save.Position.x) || !std::isfinite(save.Position.y) ||
            !area.Contains(save.Position)) {
            note(item + " lies outside the play area at " + Point(save.Position) + "; it is left out");
            continue;
        }
        if (!IsUnitAboutZ(save.Rotation)) {
            const std::optional<engine::Quaternion> mended = AboutZ(save.Rotation);
            save.Rotation = mended.value_or(engine::Quaternion::Identity());
            note(item + " is turned by a rotation that is no unit rotation about z; it is " +
                 (mended ? "normalised" : "set upright"));
        }
        // Tested only once an item has passed the other checks, so unsound items use up none of
        // the places.
        if (kept.MoneySaves.size() == maxItems) {
            note("it holds more items than a box can hold; only the first " +
                 std::to_string(maxItems) + " sound ones are kept");
            break;
        }
        kept.MoneySaves.push_back(save);
    }
    if (unlisted > 0)
        problems.push_back("and " + std::to_string(unlisted) + " more items left out or mended");
    return kept;
}

} // namespace game
