/*
 * Follows a message from SendMessage to a component's OnMessage, a template from its registration
 * to a built and injected object, and a subscription that is tied to an object's life. Messages
 * wait for Engine::Step, which runs their handlers on the stepping thread. Templates are
 * registered under a name with a build function, and Instantiate makes an object of them in a
 * world.
 */
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injection.h"
#include "engine/log/Log.h"
#include "engine/reactive/ObjectLifetime.h"
#include "engine/reactive/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <thread>

using namespace engine;

namespace {

class Receiver : public Component {
public:
    std::vector<std::string> received;
    std::thread::id thread;

    bool OnMessage(const std::string& method, const std::string& argument) override {
        // False says that this component did not take the message; when no component takes it, the
        // engine logs that.
        if (method != "onReward")
            return false;
        received.push_back(argument);
        thread = std::this_thread::get_id();
        return true;
    }
};

struct Score {
    int value = 7;
};

// Reads its dependency in Awake: it must be injected before.
class NeedsScore : public Component {
public:
    // Stays -1 if Awake never ran and becomes -2 if it ran before the injection, so a failing test
    // shows which of the two happened.
    int seen = -1;
    void Inject(DiContainer& container) override { score = &container.Resolve<Score>(); }

protected:
    void Awake() override { seen = score ? score->value : -2; }

private:
    Score* score = nullptr;
};

} // namespace

TEST(Messages, AMessageFromAnotherThreadArrivesOnTheMainThreadInOrder) {
    Engine engine;
    auto& receiver = engine.world().CreateObject("NativeInternalObject").AddComponent<Receiver>();
    std::thread sender([&] {
        engine.SendMessage("NativeInternalObject", "onReward", "first");
        engine.SendMessage("NativeInternalObject", "onReward", "second");
    });
    // Joined before the check, so both messages have surely been sent, and an empty list means
    // that they wait for the step.
    sender.join();
    EXPECT_TRUE(receiver.received.empty());
    engine.Step(0.016f);
    EXPECT_EQ(receiver.received, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(receiver.thread, std::this_thread::get_id());
}

TEST(Messages, AMessageNobodyHandlesIsLogged) {
    Engine engine;
    engine.world().CreateObject("NativeInternalObject").AddComponent<Receiver>();
    LogCapture log;
    engine.SendMessage("NativeInternalObject", "unknownMethod", "{}");
    engine.SendMessage("Nobody", "onReward", "{}");
    engine.Step(0.016f);
    EXPECT_TRUE(log.ContainsSubstring("no component handles it"));
    EXPECT_TRUE(log.ContainsSubstring("no active object has that name"));
}

TEST(Templates, ACopyIsInjectedBeforeItsComponentsWake) {
    Engine engine;
    DiContainer container;
    Score score;
    container.BindInstance(score);
    engine.Prefabs().Register({"Coin1", [](GameObject& root) {
                                   root.AddComponent<NeedsScore>();
                                   engine::GameObject& child =
                                       root.world().CreateObject("Shine", &root.transform());
                                   child.AddComponent<NeedsScore>();
                               }});
    GameObject& coin = Instantiate(container, engine.world(), engine.Prefabs().Get("Coin1"));
    EXPECT_EQ(coin.Name(), "Coin1");
    EXPECT_TRUE(coin.ActiveSelf());
    // The root and its child carry one component each, so the injection has to reach below the
    // root before either of them wakes.
    for (NeedsScore* component : coin.GetComponentsInChildren<NeedsScore>())
        EXPECT_EQ(component->seen, 7);
    // A name that was not registered raises an error instead of giving back an empty template.
    EXPECT_THROW(engine.Prefabs().Get("Coin2"), Error);
}

TEST(Templates, ARectangleTemplateIsMadeWithARectangleTransform) {
    Engine engine;
    DiContainer container;
    // Row differs from Coin in its two trailing flags and gets a RectTransform; with the defaults
    // an object keeps the plain transform.
    engine.Prefabs().Register({"Row", [](GameObject&) {}, true, true});
    engine.Prefabs().Register({"Coin", [](GameObject&) {}});
    GameObject& row = Instantiate(container, engine.world(), engine.Prefabs().Get("Row"));
    GameObject& coin = Instantiate(container, engine.world(), engine.Prefabs().Get("Coin"));
    EXPECT_NE(dynamic_cast<RectTransform*>(&row.transform()), nullptr);
    EXPECT_EQ(dynamic_cast<RectTransform*>(&coin.transform()), nullptr);
}

TEST(Templates, ASubscriptionAddedToAnObjectEndsWithIt) {
    Engine engine;
    ReactiveProperty<int> money{0};
    int calls = 0;
    GameObject& view = engine.world().CreateObject("MoneyView");
    AddTo(money.Subscribe([&](int) { ++calls; }), view);
    money.SetValue(1);
    engine.world().DestroyImmediate(view);
    // Must not be counted. The two calls are the current value 0, reported on subscribing, and the
    // 1 set while the view still existed.
    money.SetValue(2);
    EXPECT_EQ(calls, 2);
}
