#pragma once

#include "engine/reactive/Disposable.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace engine::detail {

// The handlers of one reactive source, with a delivery that stays sound while a handler subscribes,
// unsubscribes (itself or others), raises the source again or destroys it. Main thread only.
//
// Entries are only marked inactive while a delivery runs and are erased once the outermost delivery
// ends; a deque keeps the running handler in place while new entries are appended.
template <typename T> class SubscriberList {
public:
    using Handler = std::function<void(const T&)>;

    // Appends `handler`; with `initial`, hands it that value at once (and to it alone). The returned
    // handle removes the handler and does nothing once the list is gone.
    static Disposable Add(std::shared_ptr<SubscriberList> self, Handler handler, const T* initial = nullptr) {
        SubscriberList& list = *self;
        const std::uint64_t id = list.nextId++;
        list.entries.push_back(Entry{id, std::move(handler), true});
        if (initial != nullptr) {
            Entry& entry = list.entries.back();
            try {
                DeliveryScope scope(list);
                entry.handler(*initial);
            } catch (...) {
                list.Remove(id);
                throw;
            }
        }
        return Disposable([weak = std::weak_ptr<SubscriberList>(self), id] {
            if (auto alive = weak.lock()) {
                alive->Remove(id);
            }
        });
    }

    // Hands `value` to every handler that was subscribed when the delivery began, in subscription
    // order. A handler that throws stops the delivery; the error reaches the caller. With
    // `stopWhenSuperseded`, a delivery started from inside a handler (a newer value, already handed to
    // everyone) ends this one after that handler.
    static void Deliver(std::shared_ptr<SubscriberList> self, const T& value, bool stopWhenSuperseded) {
        SubscriberList& list = *self;
        const std::uint64_t delivery = ++list.deliveries;
        const std::size_t count = list.entries.size();
        DeliveryScope scope(list);
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = list.entries[i];
            if (!entry.active) {
                continue;
            }
            entry.handler(value);
            if (stopWhenSuperseded && list.deliveries != delivery) {
                break;
            }
        }
    }

    // Ends every subscription; called when the source dies.
    void EndAll() {
        for (auto& entry : entries) {
            entry.active = false;
        }
        hasInactive = true;
        if (depth == 0) {
            Compact();
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
        bool active;
    };

    class DeliveryScope {
    public:
        explicit DeliveryScope(SubscriberList& list) : list(list) { ++list.depth; }
        ~DeliveryScope() {
            if (--list.depth == 0 && list.hasInactive) {
                list.Compact();
            }
        }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

    private:
        SubscriberList& list;
    };

    void Remove(std::uint64_t id) {
        // Ids grow with each Add and compaction keeps the order, so the entries stay sorted by id.
        auto found = std::lower_bound(entries.begin(), entries.end(), id,
                                      [](const Entry& entry, std::uint64_t key) { return entry.id < key; });
        if (found == entries.end() || found->id != id || !found->active) {
            return;
        }
        if (depth == 0) {
            entries.erase(found);
            return;
        }
        found->active = false;
        hasInactive = true;
    }

    void Compact() {
        std::erase_if(entries, [](const Entry& entry) { return !entry.active; });
        hasInactive = false;
    }

    std::deque<Entry> entries;
    std::uint64_t nextId = 0;
    std::uint64_t deliveries = 0;
    int depth = 0;
    bool hasInactive = false;
};

} // namespace engine::detail
