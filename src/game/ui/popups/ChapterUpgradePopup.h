#pragma once

#include "engine/core/ObjectRef.h"
#include "game/ui/popups/Popup.h"

#include <vector>

namespace game {

class ChapterLine;
class ChaptersSO;
class MData;
class MPool;

// The chapter list: one row per chapter of the chapter table, in order, built once when the list starts.
class ChapterUpgradePopup : public Popup {
public:
    // Set up by the scene: the parent of the rows.
    engine::ObjectRef<engine::Transform> content;

    void Inject(engine::DiContainer& container) override;

    ChapterLine& GetChapterLine(int index) const;
    int ChapterLineCount() const { return static_cast<int>(chapterLines.size()); }

protected:
    void Start() override;

private:
    MData* data = nullptr;
    MPool* pool = nullptr;
    ChaptersSO* chapters = nullptr;
    std::vector<ChapterLine*> chapterLines;
};

} // namespace game
