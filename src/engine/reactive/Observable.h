#pragma once

#include "engine/reactive/Disposable.h"

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

// The value of a stream that carries no data, such as a parameterless command.
struct Unit {
    bool operator==(const Unit&) const = default;
};

// Two consecutive values of a stream.
template <typename T> struct Pair {
    T previous;
    T current;
    bool operator==(const Pair&) const = default;
};

template <typename T> class Observable;

// The stream operators every source offers; `Source` provides `AsObservable()`.
template <typename Source, typename T> class ObservableOperators {
public:
    // Drops the first `count` values (a property's current value, for example).
    Observable<T> Skip(int count) const;
    // From the second value on, the previous value together with the current one.
    Observable<Pair<T>> Pairwise() const;
    // Only the values for which `predicate` is true.
    Observable<T> Where(std::function<bool(const T&)> predicate) const;
    // Each value turned by `selector`.
    template <typename Selector>
    Observable<std::decay_t<std::invoke_result_t<Selector&, const T&>>> Select(Selector selector) const;

private:
    Observable<T> Self() const { return static_cast<const Source&>(*this).AsObservable(); }
};

// A stream of values handed synchronously to each subscriber's handler. A copyable description of how to
// subscribe; it holds no values and keeps no source alive (a dead source delivers nothing).
template <typename T> class Observable : public ObservableOperators<Observable<T>, T> {
public:
    using Handler = std::function<void(const T&)>;
    using SubscribeFunction = std::function<Disposable(Handler)>;

    // `subscribe` attaches a handler to the source and returns the handle that detaches it.
    explicit Observable(SubscribeFunction subscribe) : subscribe(std::move(subscribe)) {}

    Disposable Subscribe(Handler handler) const { return subscribe(std::move(handler)); }
    Disposable Subscribe(std::function<void()> handler) const requires std::same_as<T, Unit> {
        return Subscribe([handler = std::move(handler)](const Unit&) { handler(); });
    }
    const Observable& AsObservable() const { return *this; }

private:
    SubscribeFunction subscribe;
};

template <typename Source, typename T> Observable<T> ObservableOperators<Source, T>::Skip(int count) const {
    return Observable<T>([source = Self(), count](typename Observable<T>::Handler handler) {
        return source.Subscribe([handler = std::move(handler), remaining = count](const T& value) mutable {
            if (remaining > 0) {
                --remaining;
                return;
            }
            handler(value);
        });
    });
}

template <typename Source, typename T> Observable<Pair<T>> ObservableOperators<Source, T>::Pairwise() const {
    return Observable<Pair<T>>([source = Self()](typename Observable<Pair<T>>::Handler handler) {
        return source.Subscribe(
            [handler = std::move(handler), last = std::optional<T>()](const T& value) mutable {
                // Swapped before the call so that a value raised again from inside pairs with this one.
                std::optional<T> previous = std::exchange(last, value);
                if (previous) {
                    handler(Pair<T>{std::move(*previous), value});
                }
            });
    });
}

template <typename Source, typename T>
Observable<T> ObservableOperators<Source, T>::Where(std::function<bool(const T&)> predicate) const {
    return Observable<T>(
        [source = Self(), predicate = std::move(predicate)](typename Observable<T>::Handler handler) {
            return source.Subscribe([handler = std::move(handler), predicate](const T& value) {
                if (predicate(value)) {
                    handler(value);
                }
            });
        });
}

template <typename Source, typename T>
template <typename Selector>
Observable<std::decay_t<std::invoke_result_t<Selector&, const T&>>>
ObservableOperators<Source, T>::Select(Selector selector) const {
    using Result = std::decay_t<std::invoke_result_t<Selector&, const T&>>;
    return Observable<Result>(
        [source = Self(), selector = std::move(selector)](typename Observable<Result>::Handler handler) {
            return source.Subscribe([handler = std::move(handler), selector](const T& value) mutable {
                handler(selector(value));
            });
        });
}

} // namespace engine
