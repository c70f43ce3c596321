#pragma once

#include <string>
#include <vector>

namespace engine {

// The quality levels of the program, lowest first, and the one in use. Level 0 is the lowest; components
// switch costly effects off there.
class QualitySettings {
public:
    // `names` must not be empty; starts at the highest level.
    explicit QualitySettings(std::vector<std::string> names = {"Low", "Medium", "High"});

    int Level() const { return level; }
    // An index outside the levels is logged and clamped to the nearest level.
    void SetLevel(int index);
    const std::string& LevelName() const { return levelNames[static_cast<size_t>(level)]; }
    const std::vector<std::string>& Names() const { return levelNames; }

private:
    std::vector<std::string> levelNames;
    int level = 0;
};

} // namespace engine
