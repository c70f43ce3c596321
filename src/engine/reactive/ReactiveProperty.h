#pragma once

#include "engine/reactive/Observable.h"
#include "engine/reactive/SubscriberList.h"

#include <memory>
#include <utility>

namespace engine {

// An observable value: each new subscriber receives the current value at once, later subscribers are
// notified only when a set changes the value (compared with ==). Destroying the property ends every
// subscription.
//
// A set from inside a handler delivers the newer value to every subscriber at once; the delivery it
// interrupted then stops, so the last value each subscriber receives is always the current one.
template <typename T> class ReactiveProperty : public ObservableOperators<ReactiveProperty<T>, T> {
public:
    using Handler = std::function<void(const T&)>;

    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : state(std::make_shared<State>(std::move(initial))) {}
    ~ReactiveProperty() { state->subscribers.EndAll(); }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return state->value; }
    operator const T&() const { return state->value; }

    void SetValue(T value) {
        if (state->value == value) {
            return;
        }
        state->value = std::move(value);
        Publish();
    }
    // Sets and notifies even when the value is unchanged.
    void SetValueAndForceNotify(T value) {
        state->value = std::move(value);
        Publish();
    }

    Disposable Subscribe(Handler handler) const { return Attach(state, std::move(handler)); }

    Observable<T> AsObservable() const {
        return Observable<T>([weak = std::weak_ptr<State>(state)](Handler handler) {
            auto alive = weak.lock();
            return alive ? Attach(std::move(alive), std::move(handler)) : Disposable();
        });
    }

private:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}
        T value;
        detail::SubscriberList<T> subscribers;
    };

    static std::shared_ptr<detail::SubscriberList<T>> Subscribers(const std::shared_ptr<State>& state) {
        return std::shared_ptr<detail::SubscriberList<T>>(state, &state->subscribers);
    }

    static Disposable Attach(std::shared_ptr<State> state, Handler handler) {
        // A copy, so that a handler that sets the property does not see its own argument change.
        const T current = state->value;
        return detail::SubscriberList<T>::Add(Subscribers(state), std::move(handler), &current);
    }

    void Publish() {
        const T current = state->value;
        detail::SubscriberList<T>::Deliver(Subscribers(state), current, true);
    }

    std::shared_ptr<State> state;
};

} // namespace engine
