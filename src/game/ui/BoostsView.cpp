/*
 * Keeps a row of pooled icons in step with the bought items of the open chapter. Each change of
 * OpenChapterItem runs a full rebuild, which despawns the old icons before spawning new ones and
 * looks the chapter up by OpenChapter.
 */
#include "game/ui/BoostsView.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/reactive/ObjectLifetime.h"
#include "game/managers/MData.h"
#include "game/managers/pool/MPool.h"
#include "game/ui/BoostView.h"

#include <cassert>

namespace game {

void BoostsView::Inject(engine::DiContainer& container) {
    pool = &container.Resolve<MPool>();
    data = &container.Resolve<MData>();
    chapters = &container.Resolve<ChaptersSO>();
}

void BoostsView::Start() {
    engine::AddTo(data->OpenChapterItem.Subscribe([this](int item) { RebuildBonusIcons(item); }),
                  gameObject());
}

void BoostsView::RebuildBonusIcons(int lastBoughtItem) {
    // Cleared before the checks, so a value of -1 or an unknown chapter leaves the row empty.
    ClearBonusIcons();
    if (lastBoughtItem < 0)
        return;
    const int open = data->OpenChapter.Value();
    const Chapter* openChapter = chapters->Find(open);
    if (!openChapter) {
        engine::Log::Error("[BoostsView]: the chapter table has no chapter {} (key \"OpenChapter\")", open);
        return;
    }
    const std::vector<ChapterItem>& items = openChapter->ChapterItems;
    if (lastBoughtItem >= static_cast<int>(items.size()))
        engine::Log::Error("[BoostsView]: chapter {} has no item {} (key \"OpenChapterItem\"); its {} items "
                           "are shown",
                           open, lastBoughtItem, items.size());
    // The index is inclusive: 2 shows items 0, 1 and 2. The size bound keeps an index of 7 in a
    // chapter of 5 items to those 5.
    for (int i = 0; i <= lastBoughtItem && i < static_cast<int>(items.size()); ++i)
        AddBonusIcon(items[static_cast<std::size_t>(i)]);
}

void BoostsView::ClearBonusIcons() {
    for (BoostView* view : boostViews)
        pool->Despawn(view->transform());
    // The pool may hand these views out again, so no pointer is kept.
    boostViews.clear();
}

void BoostsView::AddBonusIcon(const ChapterItem& item) {
    engine::Transform& instance = pool->Spawn(iconTemplate, &transform());
    auto* view = instance.gameObject().GetComponent<BoostView>();
    assert(view && "BoostsView: the \"BoostView\" template needs a BoostView");
    boostViews.push_back(&view->Init(item));
}

} // namespace game
