#pragma once

#include "engine/core/Component.h"
#include "game/data/ChaptersSO.h"

#include <vector>

namespace game {

class BoostView;
class MData;
class MPool;

// The chapter-bonus row of the play field: one pooled icon per bought item of the open chapter, in item
// order, rebuilt from scratch whenever `MData.OpenChapterItem` changes. The row's layout places the icons.
class BoostsView : public engine::Component {
public:
    static constexpr const char* iconTemplate = "BoostView";

    void Inject(engine::DiContainer& container) override;

    // Shows the items 0 to `lastBoughtItem` of the open chapter (none for -1).
    void RebuildBonusIcons(int lastBoughtItem);
    // Gives every icon back to the pool.
    void ClearBonusIcons();
    void AddBonusIcon(const ChapterItem& item);

    const std::vector<BoostView*>& BoostViews() const { return boostViews; }

protected:
    void Start() override;

private:
    MPool* pool = nullptr;
    MData* data = nullptr;
    const ChaptersSO* chapters = nullptr;
    std::vector<BoostView*> boostViews;
};

} // namespace game
