/*
 * Fills the chapter list with pooled rows and hands them out by index. The rows are made in Start,
 * so the count is 0 and GetChapterLine has nothing to return before then.
 */
#include "game/ui/popups/ChapterUpgradePopup.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "game/data/ChaptersSO.h"
#include "game/managers/MData.h"
#include "game/managers/pool/MPool.h"
#include "game/ui/ChapterLine.h"

#include <cassert>

namespace game {

void ChapterUpgradePopup::Inject(engine::DiContainer& container) {
    Popup::Inject(container);
    data = &container.Resolve<MData>();
    pool = &container.Resolve<MPool>();
    chapters = &container.Resolve<ChaptersSO>();
}

void ChapterUpgradePopup::Start() {
    Popup::Start();
    assert(content.Get() && "ChapterUpgradePopup: set `content` to the parent of the rows");
    for (const Chapter& chapter : chapters->Chapters) {
        engine::Transform& row = pool->Spawn("ChapterLine", content.Get());
        auto* line = row.gameObject().GetComponent<ChapterLine>();
        assert(line && "ChapterUpgradePopup: the \"ChapterLine\" template must carry a ChapterLine");
        line->Init(chapter);
        // Rows are added in table order, so a row's index is also its chapter's index in the
        // table. The list holds plain pointers and does not own the rows.
        chapterLines.push_back(line);
    }
}

ChapterLine& ChapterUpgradePopup::GetChapterLine(int index) const {
    // Valid indexes run from 0 to ChapterLineCount() - 1.
    assert(index >= 0 && index < ChapterLineCount() && "ChapterUpgradePopup: no chapter row at that index");
    return *chapterLines[static_cast<std::size_t>(index)];
}

} // namespace game
