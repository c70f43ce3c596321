#pragma once

#include "engine/reactive/Observable.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace game {

// One subscriber of a DropSubscriptionAfter stream: hands every item on and ends the subscription to the
// source right after the first item that matches.
template <typename T> class DropSubscriptionOperatorObserver {
public:
    DropSubscriptionOperatorObserver(typename engine::Observable<T>::Handler observer,
                                     std::function<bool(const T&)> predicate)
        : observer(std::move(observer)), predicate(std::move(predicate)) {}

    void OnNext(const T& value) {
        if (done)
            return;
        observer(value);
        if (predicate(value))
            End();
    }
    // Keeps the subscription to the source; ends it at once when an item already matched while subscribing.
    void Hold(engine::Disposable subscription) {
        source = std::move(subscription);
        if (done)
            source.Dispose();
    }
    void End() {
        done = true;
        source.Dispose();
    }

private:
    typename engine::Observable<T>::Handler observer;
    std::function<bool(const T&)> predicate;
    engine::Disposable source;
    bool done = false;
};

// The stream of a source up to and including its first item for which the predicate holds.
template <typename T> class DropSubscriptionAfterObservableOperator {
public:
    DropSubscriptionAfterObservableOperator(engine::Observable<T> source,
                                            std::function<bool(const T&)> predicate)
        : source(std::move(source)), predicate(std::move(predicate)) {}

    engine::Disposable Subscribe(typename engine::Observable<T>::Handler handler) const {
        auto observer = std::make_shared<DropSubscriptionOperatorObserver<T>>(std::move(handler), predicate);
        observer->Hold(source.Subscribe([observer](const T& value) { observer->OnNext(value); }));
        return engine::Disposable([observer] { observer->End(); });
    }

    engine::Observable<T> AsObservable() const {
        return engine::Observable<T>([self = *this](typename engine::Observable<T>::Handler handler) {
            return self.Subscribe(std::move(handler));
        });
    }

private:
    engine::Observable<T> source;
    std::function<bool(const T&)> predicate;
};

namespace detail {
template <typename Stream> struct StreamItem;
template <typename T> struct StreamItem<engine::Observable<T>> { using type = T; };
} // namespace detail

// The game's own stream operators.
class ReactiveExtensions {
public:
    // Every item of `source` up to and including the first one for which `predicate` holds; the subscriber
    // then gets nothing more (and no completion). `source` is any stream: a command, a property, an
    // observable.
    template <typename Source, typename Predicate>
    static auto DropSubscriptionAfter(const Source& source, Predicate predicate) {
        auto stream = source.AsObservable();
        using T = typename detail::StreamItem<std::remove_cvref_t<decltype(stream)>>::type;
        return DropSubscriptionAfterObservableOperator<T>(std::move(stream),
                                                          std::function<bool(const T&)>(std::move(predicate)))
            .AsObservable();
    }
};

} // namespace game
