/*
 * Deals random rewards from the chapter table into a fixed set of pooled safes, counts the ones
 * the player opens and pays out the picks or the whole set. Start spawns the safes once and Open
 * redeals them. Each safe reports through its IsOpen property to OnSafeOpened, which brings up the
 * buttons after the last pick. Both buttons end in Collect, where `collected` limits a deal to one
 * payout.
 */
#include "game/ui/popups/PerfectMatchPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/reactive/ObjectLifetime.h"
#include "engine/ui/Button.h"
#include "game/helpers/Ext.h"
#include "game/managers/MData.h"
#include "game/managers/ads/MAds.h"
#include "game/managers/pool/MPool.h"
#include "game/ui/SafeItem.h"

#include <algorithm>
#include <cassert>

namespace game {

void PerfectMatchPopup::Inject(engine::DiContainer& container) {
    Popup::Inject(container);
    chapters = &container.Resolve<ChaptersSO>();
    pool = &container.Resolve<MPool>();
    data = &container.Resolve<MData>();
    ads = &container.Resolve<MAds>();
}

void PerfectMatchPopup::Start() {
    assert(content.Get() && buttons.Get() && collectButton.Get() && allButton.Get() &&
           "PerfectMatchPopup: set every scene reference before the popup starts");
    Popup::Start();
    for (int i = 0; i < safeCount; ++i) {
        engine::Transform& safe = pool->Spawn("SafeItem", content.Get());
        auto* item = safe.gameObject().GetComponent<SafeItem>();
        assert(item && "PerfectMatchPopup: the \"SafeItem\" template must carry a SafeItem");
        safeItems.push_back(item);
        engine::AddTo(item->IsOpen.Subscribe([this](bool open) { OnSafeOpened(open); }), gameObject());
    }
    collectButton.Get()->onClick.AddListener([this] { OnCollectClicked(); });
    allButton.Get()->onClick.AddListener([this] { OnAllClicked(); });
}

void PerfectMatchPopup::Open(float duration) {
    Popup::Open(duration);
    Deal();
}

std::vector<SafeReward> PerfectMatchPopup::Candidates(const SafeRewards& row, bool tutorial) {
    std::vector<SafeReward> candidates = row.Values;
    if (!tutorial)
        return candidates;
    // Walking backwards keeps the remaining indices valid: an erase shifts only entries already
    // handled, and appended halves land behind the walk, so they are not halved again. Money 100,
    // A 5, B 8 becomes A 2, B 4, B 4, A 2. The signed index lets the loop stop at -1, which is
    // also where an empty row starts.
    for (auto i = static_cast<std::ptrdiff_t>(candidates.size()) - 1; i >= 0; --i) {
        SafeReward& entry = candidates[static_cast<std::size_t>(i)];
        if (entry.ResourceType == ResourceType::Money) {
            candidates.erase(candidates.begin() + i);
            continue;
        }
        entry.Count /= 2;
        const SafeReward half = entry; // the push may move the list
        candidates.push_back(half);
    }
    return candidates;
}

bool PerfectMatchPopup::IsTutorialDeal() const {
    const auto& steps = data->CompleteTutorialSteps;
    // A list too short to hold the step counts as not done; the count is tested first so that the
    // index stays in range.
    return steps.Count() <= upgradeGuideStep || !steps[upgradeGuideStep];
}

const SafeRewards* PerfectMatchPopup::CurrentRow() const {
    const int chapter = data->OpenChapter.Value();
    // The row index is one past the open item: item 4 reads row 5, which needs at least six rows.
    const int level = data->OpenChapterItem.Value() + 1;
    const Chapter* open = chapters->Find(chapter);
    if (!open) {
        engine::Log::Error("[PerfectMatchPopup]: no chapter {} in the chapter table; the safes hold nothing",
                           chapter);
        return nullptr;
    }
    const std::vector<SafeRewards>& rows = open->LevelSafeRewards;
    if (level < 0 || level >= static_cast<int>(rows.size())) {
        engine::Log::Error("[PerfectMatchPopup]: chapter {} has no safe rewards for level {}; the safes hold "
                           "nothing",
                           chapter, level);
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(level)];
}

void PerfectMatchPopup::Deal() {
    ++deal;
    collected = false;
    openedCount = 0;
    buttons.Get()->SetActive(false);

    std::vector<SafeReward> candidates;
    if (const SafeRewards* row = CurrentRow())
        candidates = Candidates(*row, IsTutorialDeal());
    if (candidates.size() < safeItems.size())
        engine::Log::Error("[PerfectMatchPopup]: {} safe rewards for {} safes; the rest hold nothing",
                           candidates.size(), safeItems.size());
    for (SafeItem* safe : safeItems) {
        // Draws without replacement: the first entry equal to the drawn reward leaves the list, so
        // of two equal halves one can still be dealt. With eight candidates and six safes, two go
        // undealt.
        const SafeReward reward = Ext::RandomElement(candidates, engine().random());
        safe->Init(reward);
        if (auto it = std::find(candidates.begin(), candidates.end(), reward); it != candidates.end())
            candidates.erase(it);
    }
}

void PerfectMatchPopup::OnSafeOpened(bool open) {
    if (!open)
        return;
    openedCount += 1;
    // Equality rather than "at least" makes the step below run once per deal, on the third
    // opening.
    if (openedCount != picks)
        return;
    for (SafeItem* safe : safeItems)
        if (!safe->IsOpen.Value())
            safe->SetShadow(true);
    buttons.Get()->SetActive(true);
}

void PerfectMatchPopup::OnCollectClicked() {
    Collect([](const SafeItem& safe) { return safe.IsOpen.Value(); });
}

void PerfectMatchPopup::OnAllClicked() {
    if (collected)
        return;
    // The advertisement may grant its reward after another deal, or after the scene is gone.
    ads->ShowRewarded([this, alive = Lifetime(), askedIn = deal] {
        // `alive` must be tested first, since `deal` is a member of a popup that may be gone. A
        // reward asked for in deal 4 is dropped once a reopening has started deal 5.
        if (!alive.expired() && askedIn == deal)
            CollectAll();
    });
}

void PerfectMatchPopup::CollectAll() {
    Collect([](const SafeItem&) { return true; });
}

template <typename Predicate> void PerfectMatchPopup::Collect(Predicate granted) {
    if (collected)
        return;
    // Set before any reward is granted, so a second call finds the deal spent, such as an
    // advertisement finishing after the collect button was used.
    collected = true;
    for (SafeItem* safe : safeItems)
        if (granted(*safe))
            safe->SetReward();
    Close(defaultDuration);
}

} // namespace game
