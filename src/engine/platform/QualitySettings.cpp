/*
 * Keeps the index of the quality level in use within the list of level names, starting at the last
 * one.
 */
#include "engine/platform/QualitySettings.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cassert>

namespace engine {

QualitySettings::QualitySettings(std::vector<std::string> names) : levelNames(std::move(names)) {
    assert(!levelNames.empty() && "QualitySettings needs at least one level name");
    level = static_cast<int>(levelNames.size()) - 1;
}

void QualitySettings::SetLevel(int index) {
    int highest = static_cast<int>(levelNames.size()) - 1;
    if (index < 0 || index > highest)
        Log::Warning("[QualitySettings]: there is no quality level {}; using {}", index,
                     std::clamp(index, 0, highest));
    // With three names the range is 0 to 2, so 5 becomes 2 and -1 becomes 0.
    level = std::clamp(index, 0, highest);
}

} // namespace engine
