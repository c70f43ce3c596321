/*
 * Specifies the life cycle of the dependency container: bind, build, resolve, tear down. Binding
 * only records; Build makes the singles and then runs their initialise hooks, and Teardown or the
 * destructor runs the dispose hooks backwards. Small services write each step into a shared
 * journal, so the tests can compare the exact order of events. Other tests cover lookup by
 * interface and id, and the errors for missing, ambiguous, cyclic and late bindings.
 */
#include "engine/di/DiContainer.h"

#include "engine/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Shared by all tests here and emptied in SetUp. Tests also clear it midway to leave out the steps
// that only prepare the case.
std::vector<std::string> journal;

// A service with both hooks that writes what happens to it into `journal`.
template <int N> class Service : public IInitializable, public IDisposableService {
public:
    // The number makes each Service<N> a type of its own, so several can be bound side by side and
    // told apart in the journal.
    Service() { journal.push_back("make " + std::to_string(N)); }
    void Initialize() override { journal.push_back("init " + std::to_string(N)); }
    void Dispose() override { journal.push_back("dispose " + std::to_string(N)); }
};

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class ICounter {
public:
    virtual ~ICounter() = default;
    virtual int Next() = 0;
};

// Two interfaces, so that the second base sits at an offset inside the object.
class Greeter : public IGreeter, public ICounter {
public:
    std::string Greet() const override { return "hello"; }
    int Next() override { return ++count; }

private:
    int count = 0;
};

struct Settings {
    int volume = 3;
};

// Made with the container; takes what it needs from it.
class Player {
public:
    explicit Player(DiContainer& container)
        : settings(container.Resolve<Settings>()), greeter(container.Resolve<IGreeter>()) {}
    // Both are references to objects the player does not own, so these must outlive it.
    Settings& settings;
    IGreeter& greeter;
};

// Two singles whose constructors need each other.
struct CycleB;
struct CycleA {
    explicit CycleA(DiContainer& container);
};
struct CycleB {
    explicit CycleB(DiContainer& container) { container.Resolve<CycleA>(); }
};
// Defined only here because CycleB is still incomplete where CycleA is declared.
CycleA::CycleA(DiContainer& container) {
    container.Resolve<CycleB>();
}

class DiContainerTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
};

TEST_F(DiContainerTest, BuildMakesTheSinglesInBindingOrderThenRunsTheirInitialiseHooksInThatOrder) {
    DiContainer container;
    container.BindSingle<Service<1>>();
    container.BindSingle<Service<2>>();
    container.BindSingle<Service<3>>();
    // Binding alone constructs nothing.
    EXPECT_TRUE(journal.empty());

    container.Build();

    // All constructors run before the first hook, so an Initialize can count on every single
    // already existing.
    EXPECT_THAT(journal, ElementsAre("make 1", "make 2", "make 3", "init 1", "init 2", "init 3"));
}

TEST_F(DiContainerTest, TeardownRunsTheDisposeHooksInReverseBindingOrderOnce) {
    {
        DiContainer container;
        container.BindSingle<Service<1>>();
        container.BindSingle<Service<2>>();
        container.Build();
        journal.clear();

        container.Teardown();
        // The second call must add nothing, and neither may the destructor at the end of the
        // block, which the check after it covers.
        container.Teardown();
        EXPECT_THAT(journal, ElementsAre("dispose 2", "dispose 1"));
    }
    EXPECT_THAT(journal, ElementsAre("dispose 2", "dispose 1"));
}

TEST_F(DiContainerTest, TheDestructorTearsDownWhenNobodyDid) {
    {
        DiContainer container;
        container.BindSingle<Service<1>>();
        container.BindSingle<Service<2>>();
        container.Build();
        journal.clear();
    }
    EXPECT_THAT(journal, ElementsAre("dispose 2", "dispose 1"));
}

TEST_F(DiContainerTest, InstanceBindingsAreNotOwnedAndGetNoHooks) {
    // Declared before the container so that it outlives it; the container keeps only a reference
    // to this very object.
    Service<7> outside;
    journal.clear();
    {
        DiContainer container;
        container.BindInstance(outside);
        container.Build();
        EXPECT_EQ(&container.Resolve<Service<7>>(), &outside);
    }
    // Service<7> has both hooks, so an empty journal after build and destruction shows that
    // neither ran.
    EXPECT_TRUE(journal.empty());
}

TEST_F(DiContainerTest, ASingleIsOneObjectUnderItselfAndEachListedInterface) {
    DiContainer container;
    container.BindSingle<Greeter, IGreeter, ICounter>();
    container.Build();

    Greeter& greeter = container.Resolve<Greeter>();
    EXPECT_EQ(&container.Resolve<IGreeter>(), static_cast<IGreeter*>(&greeter));
    // ICounter is the second base and sits at another address than the Greeter itself. The
    // container must hand out the adjusted pointer, or calls through the interface would go wrong.
    EXPECT_EQ(&container.Resolve<ICounter>(), static_cast<ICounter*>(&greeter));
    EXPECT_EQ(container.Resolve<ICounter>().Next(), 1);
    // The count goes on from 1 to 2 because both calls reach the same object.
    EXPECT_EQ(greeter.Next(), 2);
}

TEST_F(DiContainerTest, ASingleWithAContainerConstructorResolvesWhatWasBoundBefore) {
    Settings settings;
    DiContainer container;
    container.BindInstance(settings);
    container.BindSingle<Greeter, IGreeter>();
    container.BindSingle<Player>();
    container.Build();

    Player& player = container.Resolve<Player>();
    EXPECT_EQ(&player.settings, &settings);
    EXPECT_EQ(player.greeter.Greet(), "hello");
}

TEST_F(DiContainerTest, ASingleNeededByAnEarlierConstructorIsMadeThenButInitialisedInBindingOrder) {
    struct Early : IInitializable {
        explicit Early(DiContainer& container) {
            journal.push_back("make early");
            // Service<2> is bound later and does not exist yet, so this call makes it during
            // Early's constructor. Build must not make it again when its turn comes.
            container.Resolve<Service<2>>();
        }
        void Initialize() override { journal.push_back("init early"); }
    };
    DiContainer container;
    container.BindSingle<Early>();
    container.BindSingle<Service<2>>();
    container.Build();
    // Early's hook runs before that of the service it depends on, so a constructor or an early
    // Initialize may receive a service that is made but not yet initialised.
    EXPECT_THAT(journal, ElementsAre("make early", "make 2", "init early", "init 2"));
}

TEST_F(DiContainerTest, IdsSeparateBindingsOfOneType) {
    Settings trash;
    Settings first;
    Settings second;
    DiContainer container;
    container.BindInstance(trash, "Trash");
    container.BindInstance(first);
    container.BindInstance(second);
    container.Build();

    EXPECT_EQ(&container.Resolve<Settings>("Trash"), &trash);
    // Without an id only the two plain bindings match, in binding order; "Trash" is left out here
    // and in the count of the error below.
    EXPECT_THAT(container.ResolveAll<Settings>(), ElementsAre(&first, &second));
    EXPECT_THAT(
        [&] { container.Resolve<Settings>(); },
        ::testing::ThrowsMessage<Error>(HasSubstr("2 bindings of engine::(anonymous namespace)::Settings")));
    EXPECT_THROW(container.Resolve<Settings>("Other"), Error);
}

TEST_F(DiContainerTest, ResolvingAnUnboundTypeRaisesAnErrorThatNamesItAndSaysToBindIt) {
    DiContainer container;
    container.Build();
    EXPECT_THAT([&] { container.Resolve<Greeter>(); },
                ::testing::ThrowsMessage<Error>(
                    AllOf(HasSubstr("engine::(anonymous namespace)::Greeter"), HasSubstr("bind it"))));
    // Three ways to ask for something unbound: Resolve throws, TryResolve gives null and
    // ResolveAll gives an empty list.
    EXPECT_EQ(container.TryResolve<Greeter>(), nullptr);
    EXPECT_TRUE(container.ResolveAll<Greeter>().empty());
}

TEST_F(DiContainerTest, ABindingWithAnIdIsNotFoundWithoutIt) {
    Settings trash;
    DiContainer container;
    container.BindInstance(trash, "Trash");
    // No Build has run here, so lookups are already answered while bindings are still being added.
    EXPECT_EQ(container.TryResolve<Settings>(), nullptr);
    EXPECT_THROW(container.Resolve<Settings>(), Error);
}

TEST_F(DiContainerTest, ACycleOfConstructorsRaisesInsteadOfRecursing) {
    DiContainer container;
    container.BindSingle<CycleA>();
    container.BindSingle<CycleB>();
    // Making CycleA asks for CycleB, whose constructor asks for the unfinished CycleA. The
    // container must notice that a single is still being made, or the calls would recurse until
    // the stack runs out.
    EXPECT_THAT([&] { container.Build(); }, ::testing::ThrowsMessage<Error>(HasSubstr("cycle")));
}

TEST_F(DiContainerTest, BindingAfterBuildAndBuildingTwiceRaise) {
    Settings settings;
    DiContainer container;
    // Even an empty build closes the container for further bindings.
    container.Build();
    EXPECT_THROW(container.BindInstance(settings), Error);
    EXPECT_THROW(container.BindSingle<Greeter>(), Error);
    EXPECT_THROW(container.Build(), Error);
}

TEST_F(DiContainerTest, AFailingDisposeHookIsLoggedAndTheOthersStillRun) {
    struct Failing : IDisposableService {
        void Dispose() override { throw std::runtime_error("disk gone"); }
    };
    LogCapture log;
    DiContainer container;
    container.BindSingle<Service<1>>();
    // Bound last and therefore disposed first, so its exception comes before the hook of
    // Service<1>, which must still run. Teardown itself does not throw; the exception's text ends
    // up in the log.
    container.BindSingle<Failing>();
    container.Build();
    journal.clear();

    container.Teardown();

    EXPECT_THAT(journal, ElementsAre("dispose 1"));
    EXPECT_TRUE(log.ContainsSubstring("disk gone"));
}

} // namespace
} // namespace engine
