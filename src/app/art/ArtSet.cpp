/*
 * Turns catalogue pictures into sprites on worker threads and hands them out by name. For a
 * picture drawn in advance, a thread claims the slot by moving its state from Waiting to Drawing,
 * so just one thread draws it, and Publish then stores the sprite and wakes the waiters. Find
 * draws or waits as needed and passes pictures that are not kept on to FindOnDemand, which tracks
 * them through a weak pointer under askerLock.
 */
#include "app/art/ArtSet.h"

#include "engine/platform/FreedMemory.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace app {

ArtSet::ArtSet(const ArtCatalogue& catalogue, int workerCount) {
    assert(workerCount >= 1 && "ArtSet needs at least one worker thread");
    slots.reserve(catalogue.Pictures().size());
    for (const ArtPicture& picture : catalogue.Pictures()) {
        // Each slot has its own allocation, so the pointers in byName do not depend on where the
        // vector keeps its elements; the atomic inside could not be moved anyway.
        auto slot = std::make_unique<Slot>();
        slot->picture = picture;
        [[maybe_unused]] bool added = byName.emplace(picture.name, slot.get()).second;
        assert(added && "ArtSet: two pictures of the catalogue share a name; give each its own");
        slots.push_back(std::move(slot));
    }
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i]->picture.inAdvance)
            inAdvance.push_back(i);
    // Set before the first thread starts, as a worker that finishes early already counts it down.
    working = workerCount;
    for (int i = 0; i < workerCount; ++i)
        workers.emplace_back([this] { Work(); });
}

ArtSet::~ArtSet() {
    stopping = true;
    for (std::thread& worker : workers)
        worker.join();
}

int ArtSet::WorkersForThisMachine() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may report 0, which gives -1 and is clamped to 1; 3 cores give 2
    // workers and 8 give 4.
    return std::clamp(cores - 1, 1, 4);
}

std::optional<engine::Sprite> ArtSet::Find(const std::string& name) {
    auto found = byName.find(name);
    if (found == byName.end())
        return std::nullopt;
    Slot& slot = *found->second;
    if (!slot.picture.inAdvance)
        return FindOnDemand(slot);
    AwaitInAdvance(slot);
    // The wait above has to come first: FindOnDemand takes over slot.sprite, which is set only by
    // the time the state is Ready.
    if (!slot.picture.kept)
        return FindOnDemand(slot);
    return slot.sprite;
}

void ArtSet::AwaitInAdvance(Slot& slot) {
    if (slot.state.load(std::memory_order_acquire) == State::Ready)
        return;
    State waiting = State::Waiting;
    if (slot.state.compare_exchange_strong(waiting, State::Drawing)) {
        engine::Sprite sprite;
        {
            std::lock_guard guard(askerLock);
            sprite = DrawSprite(slot.picture, askerFonts);
        }
        engine::ReturnFreedMemory();
        Publish(slot, std::move(sprite));
        return;
    }
    // The condition is tested under readyLock, which Publish also holds while it sets Ready, so
    // the wake-up cannot be missed.
    std::unique_lock guard(readyLock);
    ready.wait(guard, [&] { return slot.state.load(std::memory_order_acquire) == State::Ready; });
}

engine::Sprite ArtSet::FindOnDemand(Slot& slot) {
    std::lock_guard guard(askerLock);
    if (std::shared_ptr<const engine::SpriteSheet> sheet = slot.onDemand.lock()) {
        const SDL_Rect whole{0, 0, sheet->Width(), sheet->Height()};
        return engine::Sprite(std::move(sheet), whole).WithBorder(slot.onDemandBorder);
    }
    // Taken at most once per slot: the exchange leaves the slot empty, so after the last user lets
    // go the picture is drawn anew below.
    if (slot.sprite) { // drawn in advance, not kept: from now on held by its users only
        slot.onDemand = slot.sprite.Sheet();
        slot.onDemandBorder = slot.sprite.Border();
        return std::exchange(slot.sprite, {});
    }
    engine::Sprite sprite = DrawSprite(slot.picture, askerFonts);
    slot.onDemand = sprite.Sheet();
    slot.onDemandBorder = sprite.Border();
    engine::ReturnFreedMemory();
    return sprite;
}

void ArtSet::Work() {
    {
        engine::FontCache fonts;
        // The shared counter gives each index to one worker; a slot the asking thread has already
        // claimed is passed over.
        for (std::size_t index = next++; index < inAdvance.size() && !stopping; index = next++) {
            Slot& slot = *slots[inAdvance[index]];
            State waiting = State::Waiting;
            if (slot.state.compare_exchange_strong(waiting, State::Drawing))
                Publish(slot, DrawSprite(slot.picture, fonts));
        }
    } // the fonts are closed here
    // The last worker out hands the working canvases and fonts of all of them back to the system.
    if (--working == 0)
        engine::ReturnFreedMemory();
}

engine::Sprite ArtSet::DrawSprite(const ArtPicture& picture, engine::FontCache& fonts) {
    SlicedCanvas drawn = picture.draw(fonts);
    const SliceInsets& inset = drawn.slice;
    engine::SpriteBorder border{static_cast<float>(inset.left), static_cast<float>(inset.bottom),
                                static_cast<float>(inset.right), static_cast<float>(inset.top)};
    return engine::Sprite::FromSurface(drawn.canvas.ToSurface()).WithBorder(border);
} // the canvas is freed here, before the next picture is drawn

void ArtSet::Publish(Slot& slot, engine::Sprite sprite) {
    std::lock_guard guard(readyLock);
    slot.sprite = std::move(sprite);
    slot.state.store(State::Ready, std::memory_order_release);
    ready.notify_all();
}

} // namespace app
