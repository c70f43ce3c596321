#pragma once

#include "engine/core/Error.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveCommand.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// An item added at, or removed from, `index`.
template <typename T> struct CollectionItemEvent {
    int index;
    T value;
    bool operator==(const CollectionItemEvent&) const = default;
};
template <typename T> using CollectionAddEvent = CollectionItemEvent<T>;
template <typename T> using CollectionRemoveEvent = CollectionItemEvent<T>;

// The item at `index` replaced.
template <typename T> struct CollectionReplaceEvent {
    int index;
    T oldValue;
    T newValue;
    bool operator==(const CollectionReplaceEvent&) const = default;
};

// `value` moved from `oldIndex` so that it now sits at `newIndex`.
template <typename T> struct CollectionMoveEvent {
    int oldIndex;
    int newIndex;
    T value;
    bool operator==(const CollectionMoveEvent&) const = default;
};

// An observable list: every change is announced after it is made, with the indices it had then.
// Adding or removing announces the item, then the new count; Clear announces a reset, then the
// count if it changed. An index out of range raises engine::Error and changes nothing.
template <typename T> class ReactiveCollection {
public:
    using const_reference = typename std::vector<T>::const_reference;
    using const_iterator = typename std::vector<T>::const_iterator;

    ReactiveCollection() = default;
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    int Count() const { return static_cast<int>(items.size()); }
    const_reference operator[](int index) const {
        CheckIndex(index, Count(), "operator[]");
        return items[static_cast<std::size_t>(index)];
    }
    const_iterator begin() const { return items.begin(); }
    const_iterator end() const { return items.end(); }

    void Add(T item) { Insert(Count(), std::move(item)); }

    // `index` may equal Count() (append).
    void Insert(int index, T item) {
        CheckIndex(index, Count() + 1, "Insert");
        items.insert(items.begin() + index, item);
        addEvents.Execute(CollectionAddEvent<T>{index, std::move(item)});
        countEvents.Execute(Count());
    }

    void RemoveAt(int index) {
        CheckIndex(index, Count(), "RemoveAt");
        T removed = std::move(items[static_cast<std::size_t>(index)]);
        items.erase(items.begin() + index);
        removeEvents.Execute(CollectionRemoveEvent<T>{index, std::move(removed)});
        countEvents.Execute(Count());
    }

    // Removes the first item equal to `item`; false when there is none.
    bool Remove(const T& item) {
        auto found = std::find(items.begin(), items.end(), item);
        if (found == items.end()) {
            return false;
        }
        RemoveAt(static_cast<int>(found - items.begin()));
        return true;
    }

    // Takes the item at `oldIndex` out and puts it back so that it ends up at `newIndex`.
    void Move(int oldIndex, int newIndex) {
        CheckIndex(oldIndex, Count(), "Move");
        CheckIndex(newIndex, Count(), "Move");
        const auto from = items.begin() + oldIndex;
        const auto to = items.begin() + newIndex;
        if (oldIndex < newIndex) {
            std::rotate(from, from + 1, to + 1);
        } else {
            std::rotate(to, from, from + 1);
        }
        moveEvents.Execute(
            CollectionMoveEvent<T>{oldIndex, newIndex, items[static_cast<std::size_t>(newIndex)]});
    }

    // Replaces the item at `index`; announced even when the new item equals the old one.
    void Set(int index, T item) {
        CheckIndex(index, Count(), "Set");
        T old = items[static_cast<std::size_t>(index)];
        items[static_cast<std::size_t>(index)] = item;
        replaceEvents.Execute(CollectionReplaceEvent<T>{index, std::move(old), std::move(item)});
    }

    void Clear() {
        const bool hadItems = !items.empty();
        items.clear();
        resetEvents.Execute();
        if (hadItems) {
            countEvents.Execute(0);
        }
    }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return addEvents.AsObservable(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return removeEvents.AsObservable(); }
    Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return replaceEvents.AsObservable(); }
    Observable<CollectionMoveEvent<T>> ObserveMove() const { return moveEvents.AsObservable(); }
    Observable<Unit> ObserveReset() const { return resetEvents.AsObservable(); }
    // The new count after each change that alters it; nothing on subscribing.
    Observable<int> ObserveCountChanged() const { return countEvents.AsObservable(); }

private:
    // `limit` is one past the highest index the operation accepts.
    void CheckIndex(int index, int limit, const char* operation) const {
        if (index < 0 || index >= limit) {
            throw Error("ReactiveCollection." + std::string(operation) + ": index " + std::to_string(index) +
                        " is out of range for a collection of " + std::to_string(Count()) + " items");
        }
    }

    std::vector<T> items;
    ReactiveCommand<CollectionAddEvent<T>> addEvents;
    ReactiveCommand<CollectionRemoveEvent<T>> removeEvents;
    ReactiveCommand<CollectionReplaceEvent<T>> replaceEvents;
    ReactiveCommand<CollectionMoveEvent<T>> moveEvents;
    ReactiveCommand<Unit> resetEvents;
    ReactiveCommand<int> countEvents;
};

} // namespace engine
