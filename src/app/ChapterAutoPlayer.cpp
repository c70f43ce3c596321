/*
 * Names the next tap on the chapter screens, while the inherited Update does the waiting and
 * tapping. NextTap goes through the popups in a fixed order and the first open one decides; for
 * the upgrade list it hands over to NextTapInList, which reads the progress from the save model.
 */
#include "app/ChapterAutoPlayer.h"

#include "app/ProjectContext.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "game/managers/MData.h"
#include "game/managers/MPopup.h"
#include "game/ui/ChapterItemLine.h"
#include "game/ui/ChapterLine.h"
#include "game/ui/popups/ChapterItemInfoPopup.h"
#include "game/ui/popups/ChapterPopup.h"
#include "game/ui/popups/ChapterUpgradePopup.h"
#include "game/ui/popups/RateUsPopup.h"

namespace app {

namespace {

template <typename T> const T* OpenPopup(const game::MPopup& popups) {
    const T* popup = popups.Get<T>();
    return popup && popup->IsOpen() ? popup : nullptr;
}

} // namespace

void ChapterAutoPlayer::Inject(engine::DiContainer& container) {
    popupManager = &container.Resolve<game::MPopup>();
    data = &container.Resolve<game::MData>();
}

const engine::Transform* ChapterAutoPlayer::NextTap() const {
    // The first open popup settles the matter even when its button can't be pressed: the result is
    // then null, which restarts the look, and the popups further down are not tried.
    if (const auto* rating = OpenPopup<game::RateUsPopup>(*popupManager)) {
        // An active first body means the popup still asks for the rating, which is put off;
        // otherwise its ok button is next.
        const bool asking =
            !rating->bodies.empty() && rating->bodies[0].Get() && rating->bodies[0].Get()->ActiveSelf();
        return Pressable(asking ? rating->laterButton.Get() : rating->okButton.Get());
    }
    if (const auto* card = OpenPopup<game::ChapterItemInfoPopup>(*popupManager))
        return Pressable(card->closeButton.Get());
    if (OpenPopup<game::ChapterUpgradePopup>(*popupManager))
        return NextTapInList();
    if (const auto* screen = OpenPopup<game::ChapterPopup>(*popupManager)) {
        const bool affordable = screen->marker.Get() && screen->marker.Get()->ActiveSelf();
        return Pressable(affordable ? screen->upgradeButton.Get() : screen->continueButton.Get());
    }
    return nullptr;
}

const engine::Transform* ChapterAutoPlayer::NextTapInList() const {
    // Dereferenced unchecked, as NextTap comes here only after finding this popup open.
    const auto& list = *popupManager->Get<game::ChapterUpgradePopup>();
    const int open = data->OpenChapter.Value();
    if (open >= 0 && open < list.ChapterLineCount()) {
        const game::ChapterLine& row = list.GetChapterLine(open);
        // With OpenChapterItem at 2 in a row of five, item 3 is next; at 4 the result is 5, which
        // fails the range check and leads on to the next chapter's button.
        const int nextItem = data->OpenChapterItem.Value() + 1;
        if (nextItem >= 0 && nextItem < row.ItemCount())
            if (const engine::Transform* buy = Pressable(row.GetItem(nextItem).buyButton.Get()))
                return buy;
        if (open + 1 < list.ChapterLineCount())
            if (const engine::Transform* buy = Pressable(list.GetChapterLine(open + 1).buyButton.Get()))
                return buy;
    }
    // Nothing can be bought, so leave the list. This is a plain rectangle, not a Button, so it
    // doesn't go through Pressable.
    return listBackButton.Get();
}

void AddChapterAutoPlayer(engine::Engine& engine, engine::RectTransform& listBackButton) {
    engine::GameObject& object = engine.world().CreateObject("ChapterAutoPlayer");
    // NextTap uses both injected pointers unchecked, so the object must not run before Inject.
    object.SetActive(false);
    auto& player = object.AddComponent<ChapterAutoPlayer>();
    player.listBackButton = &listBackButton;
    engine.Service<ProjectContext>().Inject(object);
    object.SetActive(true);
}

} // namespace app
