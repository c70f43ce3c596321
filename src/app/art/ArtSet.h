#pragma once

#include "app/art/ArtCatalogue.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace app {

// The pictures of a catalogue as sprites, drawn side by side on worker threads in the catalogue's order from
// the moment the set is made (those the catalogue draws in advance; the others when first asked for). Each
// picture becomes its sprite's surface as soon as it is drawn and its canvas is freed. A picture asked for
// before a worker reached it is drawn at once on the asking thread; one that a worker is drawing is waited
// for. A picture drawn on demand is not kept by the set: its pixels are freed when nothing uses it any
// longer, and it is drawn again when asked for next; so is one drawn in advance but not kept, from the
// moment it is first asked for.
class ArtSet {
public:
    // `workers` threads, at least one. The names of the catalogue must be unique.
    ArtSet(const ArtCatalogue& catalogue, int workers);
    // Lets the workers finish the pictures they are drawing and stops them.
    ~ArtSet();
    ArtSet(const ArtSet&) = delete;
    ArtSet& operator=(const ArtSet&) = delete;

    // The sprite of that name, drawn by the time it returns; nothing for a name not in the catalogue.
    std::optional<engine::Sprite> Find(const std::string& name);
    bool Contains(const std::string& name) const { return byName.count(name) > 0; }

    // Worker threads for a set made on this machine: all cores but the one the game runs on, at most four
    // (each holds the working canvases of its picture).
    static int WorkersForThisMachine();

private:
    enum class State { Waiting, Drawing, Ready };
    struct Slot {
        ArtPicture picture;
        std::atomic<State> state{State::Waiting};
        engine::Sprite sprite; // drawn in advance: set once, before the state turns Ready (handed over to
                               // onDemand when first asked for, if not kept)
        // drawn on demand: the pixels while something uses them (guarded by askerLock)
        std::weak_ptr<const engine::SpriteSheet> onDemand;
        engine::SpriteBorder onDemandBorder;
    };

    // Draws a slot drawn in advance at once when no worker has reached it, or waits for the one drawing it.
    void AwaitInAdvance(Slot& slot);
    engine::Sprite FindOnDemand(Slot& slot);
    void Work();
    static engine::Sprite DrawSprite(const ArtPicture& picture, engine::FontCache& fonts);
    // Makes the sprite of a slot this thread has claimed the slot's for good.
    void Publish(Slot& slot, engine::Sprite sprite);

    std::vector<std::unique_ptr<Slot>> slots;
    std::unordered_map<std::string, Slot*> byName;
    std::vector<std::size_t> inAdvance; // the slots the workers draw, in order
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopping{false};
    std::atomic<int> working{0}; // workers not yet done
    std::mutex readyLock;
    std::condition_variable ready;
    std::mutex askerLock; // guards askerFonts, the fonts of pictures drawn on the asking thread, and onDemand
    engine::FontCache askerFonts;
    std::vector<std::thread> workers;
};

} // namespace app
