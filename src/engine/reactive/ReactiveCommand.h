#pragma once

#include "engine/reactive/Observable.h"
#include "engine/reactive/SubscriberList.h"

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

// An event stream: `Execute` hands the value to every current subscriber in subscription order and
// keeps nothing, so late subscribers receive nothing. `ReactiveCommand<>` carries no value.
//
// An `Execute` from inside a handler is delivered to everyone first; the interrupted delivery then
// goes on with its own value, so no event is lost.
template <typename T = Unit> class ReactiveCommand : public ObservableOperators<ReactiveCommand<T>, T> {
public:
    using Handler = std::function<void(const T&)>;

    ReactiveCommand() : subscribers(std::make_shared<detail::SubscriberList<T>>()) {}
    ~ReactiveCommand() { subscribers->EndAll(); }
    ReactiveCommand(const ReactiveCommand&) = delete;
    ReactiveCommand& operator=(const ReactiveCommand&) = delete;

    // Takes its own copy, so a handler may change or destroy whatever the value came from.
    void Execute(T value) { detail::SubscriberList<T>::Deliver(subscribers, value, false); }
    void Execute() requires std::same_as<T, Unit> { Execute(Unit{}); }

    Disposable Subscribe(Handler handler) const {
        return detail::SubscriberList<T>::Add(subscribers, std::move(handler));
    }
    Disposable Subscribe(std::function<void()> handler) const requires std::same_as<T, Unit> {
        return AsObservable().Subscribe(std::move(handler));
    }

    Observable<T> AsObservable() const {
        return Observable<T>([weak = std::weak_ptr<detail::SubscriberList<T>>(subscribers)](Handler handler) {
            auto alive = weak.lock();
            return alive ? detail::SubscriberList<T>::Add(std::move(alive), std::move(handler))
                         : Disposable();
        });
    }

private:
    std::shared_ptr<detail::SubscriberList<T>> subscribers;
};

} // namespace engine
