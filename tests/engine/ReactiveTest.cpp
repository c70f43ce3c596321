/*
 * Pins down when subscribers are called, in what order, and what happens when a handler changes
 * the source in the middle of a delivery. A property holds a value and hands it to a new
 * subscriber at once, while a command holds nothing; tests that care only about later changes
 * therefore put Skip(1) on the property. Delivery is synchronous: handlers write to local
 * variables, which are compared as soon as the raising call returns. The collection tests share a
 * fixture that turns events into text, so one list shows both their content and their order.
 */
#include "engine/reactive/Disposable.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

enum class Colour { Red, Green };

// Stands for a plain struct held in a property. Its member-wise equality lets the tests compare
// received values, and makes a second {3, 4} count as unchanged.
struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// ---- ReactiveProperty over the kinds of value the game keeps ------------------------------------------

template <typename T> struct Values;
// Each specialisation gives two values that must differ: if A equalled B, setting b after a would
// be no change and the expected a, b, a could not arrive.
template <> struct Values<int> {
    static int A() { return 1; }
    static int B() { return 2; }
};
template <> struct Values<float> {
    static float A() { return 0.5f; }
    static float B() { return 1.5f; }
};
template <> struct Values<bool> {
    static bool A() { return false; }
    static bool B() { return true; }
};
template <> struct Values<std::string> {
    static std::string A() { return "a"; }
    static std::string B() { return "b"; }
};
template <> struct Values<Colour> {
    static Colour A() { return Colour::Red; }
    static Colour B() { return Colour::Green; }
};
template <> struct Values<Point> {
    static Point A() { return {1, 2}; }
    static Point B() { return {3, 4}; }
};

// The fixture is empty; it exists so that the typed tests run once for each type in the list. A
// type added there also needs a Values specialisation and an equality operator.
template <typename T> class ReactivePropertyOf : public ::testing::Test {};
using PropertyTypes = ::testing::Types<int, float, bool, std::string, Colour, Point>;
TYPED_TEST_SUITE(ReactivePropertyOf, PropertyTypes);

TYPED_TEST(ReactivePropertyOf, GivesTheCurrentValueOnSubscribeThenOnlyChanges) {
    const TypeParam a = Values<TypeParam>::A();
    const TypeParam b = Values<TypeParam>::B();
    ReactiveProperty<TypeParam> property(a);
    std::vector<TypeParam> received;
    property.Subscribe([&](const TypeParam& value) { received.push_back(value); });

    // Subscribing has already delivered a, so this set is dropped as unchanged. The next ones
    // deliver b, drop the repeated b and deliver a, which leaves a, b, a.
    property.SetValue(a);
    property.SetValue(b);
    property.SetValue(b);
    property.SetValue(a);

    EXPECT_EQ(received, (std::vector<TypeParam>{a, b, a}));
    EXPECT_EQ(property.Value(), a);
}

TYPED_TEST(ReactivePropertyOf, ForcedNotifyDeliversAnUnchangedValue) {
    const TypeParam a = Values<TypeParam>::A();
    ReactiveProperty<TypeParam> property(a);
    int deliveries = 0;
    property.Subscribe([&](const TypeParam&) { ++deliveries; });

    property.SetValueAndForceNotify(a);

    // One delivery comes from subscribing and one from the forced set, although the value stayed
    // the same.
    EXPECT_EQ(deliveries, 2);
}

TEST(ReactiveProperty, DefaultsToTheValueTypesDefaultAndReadsImplicitly) {
    ReactiveProperty<int> count;
    EXPECT_EQ(count.Value(), 0);
    count.SetValue(7);
    const int read = count;
    EXPECT_EQ(read, 7);
}

TEST(ReactiveProperty, NotifiesSubscribersInSubscriptionOrder) {
    ReactiveProperty<int> property(0);
    std::vector<std::string> calls;
    // Skip(1) swallows the value handed over on subscribe, so calls holds only what SetValue(1)
    // causes.
    property.Skip(1).Subscribe([&](int) { calls.push_back("first"); });
    property.Skip(1).Subscribe([&](int) { calls.push_back("second"); });
    property.SetValue(1);
    EXPECT_THAT(calls, ElementsAre("first", "second"));
}

// ---- Subscriptions and their handles -----------------------------------------------------------------

TEST(Disposable, EndsTheSubscriptionOnceAndLaterDisposesDoNothing) {
    ReactiveCommand<int> command;
    std::vector<int> received;
    Disposable subscription = command.Subscribe([&](int value) { received.push_back(value); });
    command.Execute(1);
    subscription.Dispose();
    // A second Dispose must be a no-op, since a handle may be disposed by hand and again by
    // something else that holds it.
    subscription.Dispose();
    command.Execute(2);
    EXPECT_THAT(received, ElementsAre(1));
}

TEST(Disposable, DroppingTheHandleKeepsTheSubscription) {
    ReactiveCommand<int> command;
    int received = 0;
    {
        // The destructor of the handle does not unsubscribe. Ending a subscription takes an
        // explicit Dispose or a bag, so a handler must not refer to anything that dies before its
        // source unless one of these is used.
        Disposable dropped = command.Subscribe([&](int value) { received = value; });
    }
    command.Execute(5);
    EXPECT_EQ(received, 5);
}

TEST(Disposable, MovingHandsOverTheSubscription) {
    ReactiveCommand<int> command;
    int deliveries = 0;
    Disposable first = command.Subscribe([&](int) { ++deliveries; });
    Disposable second = std::move(first);
    // The moved-from handle no longer owns anything, so disposing it must leave the subscription
    // alive. Value 1 is delivered, second then ends it, and value 2 is not, giving one delivery.
    first.Dispose();
    command.Execute(1);
    second.Dispose();
    command.Execute(2);
    EXPECT_EQ(deliveries, 1);
}

TEST(Disposable, DisposingAfterTheSourceDiedIsHarmless) {
    Disposable subscription;
    {
        ReactiveProperty<int> property(1);
        // The handle is declared outside the block and outlives the property, so its Dispose has
        // to cope with a source that is already gone.
        subscription = property.Subscribe([](int) {});
    }
    subscription.Dispose();
}

TEST(DisposableBag, DisposesEverythingItHoldsAndLaterAdditionsAtOnce) {
    ReactiveCommand<int> command;
    int deliveries = 0;
    DisposableBag bag;
    bag.Add(command.Subscribe([&](int) { ++deliveries; }));
    command.Subscribe([&](int) { ++deliveries; }).AddTo(bag);
    command.Execute(1);
    EXPECT_EQ(deliveries, 2);

    bag.Dispose();
    command.Execute(2);
    EXPECT_EQ(deliveries, 2);

    // A disposed bag does not become usable again: it ends whatever is added to it straight away,
    // so value 3 leaves the count at 2. This covers subscriptions made after their owner has shut
    // down.
    bag.Add(command.Subscribe([&](int) { ++deliveries; }));
    command.Execute(3);
    EXPECT_EQ(deliveries, 2);
    EXPECT_TRUE(bag.IsDisposed());
}

TEST(DisposableBag, DisposesItsSubscriptionsWhenItDies) {
    ReactiveCommand<int> command;
    int deliveries = 0;
    {
        // Unlike a lone handle, a bag ends its subscriptions in its destructor, which ties them to
        // the scope or object that holds the bag.
        DisposableBag bag;
        bag.Add(command.Subscribe([&](int) { ++deliveries; }));
    }
    command.Execute(1);
    EXPECT_EQ(deliveries, 0);
}

TEST(ReactiveProperty, DyingEndsEverySubscriptionAndItsStreamsDeliverNothingMore) {
    auto property = std::make_unique<ReactiveProperty<int>>(1);
    // The stream outlives the property it came from. Subscribing to it afterwards must still
    // return a handle that can be disposed, and must not deliver the old value 1.
    Observable<int> stream = property->AsObservable();
    property.reset();
    bool called = false;
    Disposable late = stream.Subscribe([&](int) { called = true; });
    late.Dispose();
    EXPECT_FALSE(called);
}

// ---- Delivery while handlers change the subscriber list ----------------------------------------------

TEST(ReactiveCommand, ASubscriberThatUnsubscribesItselfDuringDeliveryStopsAndOthersStillReceive) {
    ReactiveCommand<int> command;
    std::vector<std::string> calls;
    // Declared before the subscription so that the handler can reach its own handle by reference.
    // This works because a command calls nothing during Subscribe; a property would run the
    // handler before the handle was assigned.
    Disposable self;
    self = command.Subscribe([&](int value) {
        calls.push_back("self " + std::to_string(value));
        self.Dispose();
    });
    command.Subscribe([&](int value) { calls.push_back("other " + std::to_string(value)); });

    // Removing the current subscriber in the middle of the pass must not make the pass skip the
    // next one, hence "other 1" right after "self 1".
    command.Execute(1);
    command.Execute(2);

    EXPECT_THAT(calls, ElementsAre("self 1", "other 1", "other 2"));
}

TEST(ReactiveCommand, ASubscriberDisposedByAnEarlierOneDuringDeliveryMissesTheValue) {
    ReactiveCommand<int> command;
    std::vector<std::string> calls;
    Disposable later;
    command.Subscribe([&](int) {
        calls.push_back("earlier");
        // The later subscriber was present when the delivery of 1 began, yet it must not be
        // called: being disposed takes effect at once, not from the next value on.
        later.Dispose();
    });
    later = command.Subscribe([&](int) { calls.push_back("later"); });
    command.Execute(1);
    EXPECT_THAT(calls, ElementsAre("earlier"));
}

TEST(ReactiveCommand, ASubscriberAddedDuringDeliveryGetsOnlyLaterValues) {
    ReactiveCommand<int> command;
    std::vector<int> lateValues;
    DisposableBag bag;
    bool added = false;
    command.Subscribe([&](int) {
        // Without the flag, the delivery of 2 would add another subscriber. The one added while 1
        // is being delivered is not part of that pass, so it receives only 2.
        if (!added) {
            added = true;
            command.Subscribe([&](int value) { lateValues.push_back(value); }).AddTo(bag);
        }
    });
    command.Execute(1);
    command.Execute(2);
    EXPECT_THAT(lateValues, ElementsAre(2));
}

TEST(ReactiveProperty, ASubscriberAddedDuringDeliveryGetsTheCurrentValueOnceAtSubscribe) {
    ReactiveProperty<int> property(0);
    std::vector<int> lateValues;
    property.Skip(1).Subscribe([&](int) {
        // The inner Subscribe delivers 1 immediately, which fills lateValues and keeps this branch
        // from running again. The pass in progress must not hand the new subscriber 1 a second
        // time, so the result is 1, 2 and not 1, 1, 2.
        if (lateValues.empty()) {
            property.Subscribe([&](int value) { lateValues.push_back(value); });
        }
    });
    property.SetValue(1);
    property.SetValue(2);
    EXPECT_THAT(lateValues, ElementsAre(1, 2));
}

TEST(ReactiveCommand, ARaiseDuringDeliveryIsDeliveredToAllFirstThenTheInterruptedDeliveryGoesOn) {
    ReactiveCommand<int> command;
    std::vector<std::string> calls;
    command.Subscribe([&](int value) {
        calls.push_back("a" + std::to_string(value));
        if (value == 1) {
            // The nested raise runs to its end before this call returns: a1, then a2 and b2, and
            // only then b1. A command treats each raise as a separate event, so the second
            // subscriber still gets 1, although after 2.
            command.Execute(2);
        }
    });
    command.Subscribe([&](int value) { calls.push_back("b" + std::to_string(value)); });

    command.Execute(1);

    EXPECT_THAT(calls, ElementsAre("a1", "a2", "b2", "b1"));
}

TEST(ReactiveProperty, ASetDuringDeliveryReachesEveryoneAndNoSubscriberEndsOnAStaleValue) {
    ReactiveProperty<int> property(0);
    std::vector<std::string> calls;
    std::optional<int> lastSeenBySecond;
    property.Skip(1).Subscribe([&](int value) {
        calls.push_back("a" + std::to_string(value));
        if (value == 1) {
            // Here a property differs from a command. The nested set gives 2 to both subscribers,
            // and the outer delivery of 1 then stops; if it went on, the second subscriber would
            // get b1 last and be left with a value the property no longer holds.
            property.SetValue(2);
        }
    });
    property.Skip(1).Subscribe([&](int value) {
        calls.push_back("b" + std::to_string(value));
        lastSeenBySecond = value;
    });

    property.SetValue(1);

    EXPECT_THAT(calls, ElementsAre("a1", "a2", "b2"));
    EXPECT_EQ(lastSeenBySecond, 2);
    EXPECT_EQ(property.Value(), 2);
}

TEST(ReactiveProperty, AHandlerSeesTheValueItWasCalledWithEvenAfterSettingAnother) {
    ReactiveProperty<std::string> property("start");
    std::vector<std::string> seen;
    property.Skip(1).Subscribe([&](const std::string& value) {
        if (value == "one") {
            property.SetValue("two");
        }
        // The argument is a reference, so it must not refer to the property's own storage, which
        // holds "two" by now. The nested call pushes "two" first, and the outer one then pushes
        // the "one" it was called with.
        seen.push_back(value);
    });
    property.SetValue("one");
    EXPECT_THAT(seen, ElementsAre("two", "one"));
}

TEST(ReactiveProperty, ASetFromTheFirstDeliveryOnSubscribeReachesTheNewSubscriberToo) {
    ReactiveProperty<int> property(0);
    std::vector<int> received;
    property.Subscribe([&](int value) {
        received.push_back(value);
        // The subscriber has to be registered before its first value is delivered, otherwise the
        // set made here would miss it. The check on 0 ends the recursion after 1.
        if (value == 0) {
            property.SetValue(1);
        }
    });
    EXPECT_THAT(received, ElementsAre(0, 1));
}

TEST(ReactiveCommand, DestroyingTheSourceDuringDeliveryStopsItSafely) {
    auto command = std::make_unique<ReactiveCommand<int>>();
    std::vector<std::string> calls;
    command->Subscribe([&](int) {
        calls.push_back("first");
        // Destroys the command while its Execute is still on the call stack. The delivery must not
        // touch the dead object afterwards, and the second subscriber is not called.
        command.reset();
    });
    command->Subscribe([&](int) { calls.push_back("second"); });
    command->Execute(1);
    EXPECT_THAT(calls, ElementsAre("first"));
}

TEST(ReactiveCommand, AHandlerErrorReachesTheRaiserAndTheCommandStaysUsable) {
    ReactiveCommand<int> command;
    std::vector<int> received;
    Disposable failing = command.Subscribe([](int value) {
        if (value == 1) {
            throw std::runtime_error("handler failed");
        }
    });
    command.Subscribe([&](int value) { received.push_back(value); });

    // The exception leaves Execute before the second subscriber is reached, so 1 is missing from
    // received. The command must come out of the interrupted delivery in a state where 2 is
    // delivered normally.
    EXPECT_THROW(command.Execute(1), std::runtime_error);
    failing.Dispose();
    command.Execute(2);

    EXPECT_THAT(received, ElementsAre(2));
}

TEST(ReactiveProperty, ASubscriberThatThrowsOnItsFirstValueIsNotLeftSubscribed) {
    ReactiveProperty<int> property(0);
    int calls = 0;
    // When the first delivery throws, Subscribe returns no handle, so the caller would have no
    // means to end the subscription. Subscribe must remove it itself; otherwise SetValue(1) would
    // throw again and raise calls to 2.
    EXPECT_THROW(property.Subscribe([&](int) {
        ++calls;
        throw std::runtime_error("no");
    }),
                 std::runtime_error);
    property.SetValue(1);
    EXPECT_EQ(calls, 1);
}

// ---- Commands ----------------------------------------------------------------------------------------

TEST(ReactiveCommand, KeepsNoValueSoLateSubscribersReceiveNothing) {
    ReactiveCommand<std::string> command;
    // Nobody is subscribed yet, and the value is not kept for those who come later.
    command.Execute("lost");
    std::vector<std::string> received;
    command.Subscribe([&](const std::string& value) { received.push_back(value); });
    command.Execute("kept");
    EXPECT_THAT(received, ElementsAre("kept"));
}

TEST(ReactiveCommand, WithoutAValueDeliversToParameterlessHandlers) {
    ReactiveCommand<> command;
    int calls = 0;
    command.Subscribe([&] { ++calls; });
    // The command and the stream taken from it reach the same source, so one Execute calls both
    // handlers.
    command.AsObservable().Subscribe([&] { ++calls; });
    command.Execute();
    EXPECT_EQ(calls, 2);
}

// ---- Operators ---------------------------------------------------------------------------------------

TEST(Observable, SkipDropsAPropertysCurrentValue) {
    ReactiveProperty<int> chapter(3);
    std::vector<int> received;
    chapter.Skip(1).Subscribe([&](int value) { received.push_back(value); });
    chapter.SetValue(4);
    EXPECT_THAT(received, ElementsAre(4));
}

TEST(Observable, SkipCountsPerSubscriber) {
    ReactiveCommand<int> command;
    // The count belongs to the subscription, not to the shared stream. The first subscriber skips
    // 1; the second joins after that and skips 2, so it starts with 3.
    Observable<int> skipped = command.Skip(1);
    std::vector<std::string> received;
    skipped.Subscribe([&](int value) { received.push_back("a" + std::to_string(value)); });
    command.Execute(1);
    skipped.Subscribe([&](int value) { received.push_back("b" + std::to_string(value)); });
    command.Execute(2);
    command.Execute(3);
    EXPECT_THAT(received, ElementsAre("a2", "a3", "b3"));
}

TEST(Observable, PairwiseGivesThePreviousAndCurrentValues) {
    ReactiveProperty<float> income(0.0f);
    std::vector<Pair<float>> received;
    income.Pairwise().Subscribe([&](const Pair<float>& pair) { received.push_back(pair); });
    // A pair needs two values. The 0 handed over on subscribe serves as the first previous value,
    // so this single set already gives {0, 5}.
    income.SetValue(5.0f);
    income.SetValue(12.0f);
    EXPECT_THAT(received, ElementsAre(Pair<float>{0.0f, 5.0f}, Pair<float>{5.0f, 12.0f}));
}

TEST(Observable, WhereAndSelectFilterAndTurnValuesAndChain) {
    ReactiveCommand<int> command;
    std::vector<std::string> received;
    // The order of the operators matters: Where lets 2, 4 and 6 through, so Skip drops "#2".
    // Placed ahead of Where, Skip(1) would drop 1 instead and "#2" would arrive.
    command.Where([](int value) { return value % 2 == 0; })
        .Select([](int value) { return "#" + std::to_string(value); })
        .Skip(1)
        .Subscribe([&](const std::string& value) { received.push_back(value); });
    for (int value = 1; value <= 6; ++value) {
        command.Execute(value);
    }
    EXPECT_THAT(received, ElementsAre("#4", "#6"));
}

TEST(Observable, DisposingAnOperatorsSubscriptionEndsItAtTheSource) {
    ReactiveCommand<int> command;
    int received = 0;
    Disposable subscription = command.Where([](int) { return true; }).Subscribe([&](int) { ++received; });
    subscription.Dispose();
    command.Execute(1);
    EXPECT_EQ(received, 0);
}

// ---- ReactiveCollection ------------------------------------------------------------------------------

// Records every event of a collection as text, in the order they arrive.
class ReactiveCollectionEvents : public ::testing::Test {
protected:
    // Subscribes before any item is added. The count stream sends nothing on subscribe, so events
    // is still empty when a test body starts.
    void SetUp() override {
        list.ObserveAdd()
            .Subscribe([this](const CollectionAddEvent<std::string>& e) {
                events.push_back("add " + std::to_string(e.index) + " " + e.value);
            })
            .AddTo(bag);
        list.ObserveRemove()
            .Subscribe([this](const CollectionRemoveEvent<std::string>& e) {
                events.push_back("remove " + std::to_string(e.index) + " " + e.value);
            })
            .AddTo(bag);
        list.ObserveReplace()
            .Subscribe([this](const CollectionReplaceEvent<std::string>& e) {
                events.push_back("replace " + std::to_string(e.index) + " " + e.oldValue + ">" + e.newValue);
            })
            .AddTo(bag);
        list.ObserveMove()
            .Subscribe([this](const CollectionMoveEvent<std::string>& e) {
                events.push_back("move " + std::to_string(e.oldIndex) + ">" + std::to_string(e.newIndex) +
                                 " " + e.value);
            })
            .AddTo(bag);
        list.ObserveReset().Subscribe([this] { events.push_back("reset"); }).AddTo(bag);
        list.ObserveCountChanged()
            .Subscribe([this](int count) { events.push_back("count " + std::to_string(count)); })
            .AddTo(bag);
    }

    std::vector<std::string> Items() const { return {list.begin(), list.end()}; }

    ReactiveCollection<std::string> list;
    std::vector<std::string> events;
    // Declared last so that it is destroyed first, ending the subscriptions while the list and the
    // events their handlers write to still exist.
    DisposableBag bag;
};

TEST_F(ReactiveCollectionEvents, AddAndInsertAnnounceTheItemThenTheCount) {
    list.Add("a");
    list.Add("c");
    // An insert is announced as an add at the given index; the shift of "c" from 1 to 2 gets no
    // event of its own.
    list.Insert(1, "b");
    EXPECT_THAT(events, ElementsAre("add 0 a", "count 1", "add 1 c", "count 2", "add 1 b", "count 3"));
    EXPECT_THAT(Items(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[2], "c");
}

TEST_F(ReactiveCollectionEvents, RemovingAnnouncesTheItemWithItsFormerIndex) {
    list.Add("a");
    list.Add("b");
    list.Add("c");
    events.clear();
    list.RemoveAt(1);
    // Removing "b" has moved "c" from index 2 to 1, so 1 is the index announced. The failed Remove
    // that follows returns false and raises no event.
    EXPECT_TRUE(list.Remove("c"));
    EXPECT_FALSE(list.Remove("missing"));
    EXPECT_THAT(events, ElementsAre("remove 1 b", "count 2", "remove 1 c", "count 1"));
    EXPECT_THAT(Items(), ElementsAre("a"));
}

TEST_F(ReactiveCollectionEvents, SetReplacesAndAnnouncesEvenAnEqualItem) {
    list.Add("a");
    events.clear();
    list.Set(0, "b");
    // Unlike a property, the collection does not compare the old item with the new one, so this
    // gives "b>b".
    list.Set(0, "b");
    EXPECT_THAT(events, ElementsAre("replace 0 a>b", "replace 0 b>b"));
}

TEST_F(ReactiveCollectionEvents, MovePutsTheItemAtTheNewIndexEitherWay) {
    for (const char* item : {"a", "b", "c", "d"}) {
        list.Add(item);
    }
    events.clear();
    // The new index is the item's position once the move is done: taking "a" out leaves b, c, d,
    // and putting it at 2 gives b, c, a, d. The size stays the same, so no count event follows.
    list.Move(0, 2);
    EXPECT_THAT(Items(), ElementsAre("b", "c", "a", "d"));
    list.Move(3, 0);
    EXPECT_THAT(Items(), ElementsAre("d", "b", "c", "a"));
    EXPECT_THAT(events, ElementsAre("move 0>2 a", "move 3>0 d"));
}

TEST_F(ReactiveCollectionEvents, ClearAnnouncesAResetAndTheCountOnlyWhenItChanged) {
    list.Clear();
    list.Add("a");
    events.clear();
    // Clearing gives a single reset rather than a remove for each item, so an observer that
    // mirrors the list has to handle resets as well as removes.
    list.Clear();
    EXPECT_THAT(events, ElementsAre("reset", "count 0"));
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ReactiveCollectionEvents, AnIndexOutOfRangeRaisesAndChangesNothing) {
    list.Add("a");
    events.clear();
    EXPECT_THROW(list.Insert(2, "x"), Error);
    EXPECT_THROW(list.RemoveAt(1), Error);
    EXPECT_THROW(list.Set(-1, "x"), Error);
    EXPECT_THROW(list.Move(0, 1), Error);
    EXPECT_THROW(static_cast<void>(list[1]), Error);
    // Each failed call must check its index before touching the list or announcing anything, so
    // observers hear nothing of it.
    EXPECT_TRUE(events.empty());
    EXPECT_THAT(Items(), ElementsAre("a"));
}

// Bool gets its own test because std::vector<bool> packs its elements and returns proxy objects
// instead of references, which can break code written for other element types.
TEST(ReactiveCollection, OfBoolsReadsReplacesAndIterates) {
    ReactiveCollection<bool> boosts;
    for (int i = 0; i < 3; ++i) {
        boosts.Add(false);
    }
    std::vector<CollectionReplaceEvent<bool>> replaced;
    boosts.ObserveReplace().Subscribe([&](const CollectionReplaceEvent<bool>& e) { replaced.push_back(e); });
    boosts.Set(0, true);
    EXPECT_TRUE(boosts[0]);
    EXPECT_THAT(std::vector<bool>(boosts.begin(), boosts.end()), ElementsAre(true, false, false));
    EXPECT_THAT(replaced, ElementsAre(CollectionReplaceEvent<bool>{0, false, true}));
}

TEST(ReactiveCollection, AHandlerThatChangesTheListSeesEachEventWithTheIndicesOfItsTime) {
    ReactiveCollection<int> list;
    std::vector<std::string> adds;
    list.ObserveAdd().Subscribe([&](const CollectionAddEvent<int>& e) {
        adds.push_back(std::to_string(e.index) + ":" + std::to_string(e.value));
        if (e.value == 1) {
            // Runs inside the announcement of 1. The nested event carries 0 and fails the check
            // above, which ends the recursion. The 1 now sits at index 1, but its event keeps
            // index 0, which was right when it was raised.
            list.Insert(0, 0);
        }
    });
    list.Add(1);
    EXPECT_THAT(adds, ElementsAre("0:1", "0:0"));
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[1], 1);
}

} // namespace
} // namespace engine
