#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A control's event (a click, a changed value): listeners added and removed at run time, called in the order
// they were added. A listener may add or remove listeners, or invoke the event again, while it runs:
// listeners added during an invocation wait for the next one, removed ones are not called any more.
template <typename... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    // Names one added listener, for `RemoveListener`.
    struct ListenerId {
        std::uint64_t value = 0;
        constexpr bool operator==(const ListenerId&) const = default;
    };

    UiEvent() = default;
    ~UiEvent() { RemoveAllListeners(); }
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    ListenerId AddListener(Listener listener) {
        ListenerId id{++lastId};
        entries.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), false}));
        return id;
    }
    // Removes the listener; an id that is not (or no longer) added is ignored.
    void RemoveListener(ListenerId id) {
        std::erase_if(entries, [id](const std::shared_ptr<Entry>& entry) {
            if (entry->id != id)
                return false;
            entry->removed = true;
            return true;
        });
    }
    void RemoveAllListeners() {
        for (auto& entry : entries)
            entry->removed = true;
        entries.clear();
    }
    size_t ListenerCount() const { return entries.size(); }

    // Calls every listener added before the call. Safe when a listener destroys the event's owner.
    void Invoke(Args... args) {
        std::vector<std::shared_ptr<Entry>> snapshot = entries;
        for (const auto& entry : snapshot)
            if (!entry->removed)
                entry->listener(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool removed;
    };

    std::vector<std::shared_ptr<Entry>> entries;
    std::uint64_t lastId = 0;
};

} // namespace engine
