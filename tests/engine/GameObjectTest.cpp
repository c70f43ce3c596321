/*
 * Checks when the engine calls the hooks of a component, and in which order, by stepping frames
 * and comparing a journal with the exact list expected. Small components local to a test act on
 * other objects from inside their own Update or Start, which exercises changes made while the
 * engine is walking its components. AddComponent runs Awake and OnEnable at once on an active
 * object; Start, the updates and deferred destruction belong to Step. The later tests cover fixed
 * steps, phase handlers and scene loading, where a counter or a list plays the same part.
 */
#include "engine/core/Engine.h"
#include "engine/core/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Records every hook it receives into a shared journal.
class Recorder : public Component {
public:
    // The extra AddComponent arguments end up here. The journal is a reference, and OnDisable and
    // OnDestroy write to it too, so it has to outlive the component.
    Recorder(std::vector<std::string>& journal, std::string tag) : journal(journal), tag(std::move(tag)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal.push_back(tag + "." + hook); }
    std::vector<std::string>& journal;
    std::string tag;
};

class CountsFixedSteps : public Component {
public:
    int steps = 0;

protected:
    void FixedUpdate() override { ++steps; }
};

} // namespace

TEST(GameObject, HooksRunInOrderWithStartBeforeTheFirstUpdate) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& object = engine.world().CreateObject("a");
    object.AddComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    engine.Step(0.01f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));

    journal.clear();
    // A second activation brings OnEnable again, but neither Awake nor Start.
    object.SetActive(false);
    object.SetActive(true);
    engine.Step(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}));
}

TEST(GameObject, ComponentsOfAnInactiveObjectWaitForItsFirstActivation) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& parent = engine.world().CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = engine.world().CreateObject("child", &parent.transform());
    child.AddComponent<Recorder>(journal, "child");
    // A frame passes and still not even Awake has run: the child is active itself, but its parent
    // is not.
    engine.Step(0.01f);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
}

TEST(GameObject, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still reports
    Engine engine;

    // Added before the Recorder, so the request to destroy is made ahead of the parent's first
    // recorded Update, and the frame is still finished for parent and child.
    class DestroysOnUpdate : public Component {
    protected:
        void Update() override { engine().world().Destroy(gameObject()); }
    };
    GameObject& parent = engine.world().CreateObject("parent");
    parent.AddComponent<DestroysOnUpdate>();
    parent.AddComponent<Recorder>(journal, "parent");
    GameObject& child = engine.world().CreateObject("child", &parent.transform());
    child.AddComponent<Recorder>(journal, "child");
    // Taken before the step because the child reference dangles after it; being a weak pointer, it
    // keeps nothing alive.
    auto childLifetime = child.Lifetime();

    engine.Step(0.01f);
    // Update and LateUpdate of this frame still ran, then both were disabled and destroyed.
    std::vector<std::string> expected{
        "parent.Awake",     "parent.OnEnable", "child.Awake",      "child.OnEnable",    "parent.Start",
        "child.Start",      "parent.Update",   "child.Update",     "parent.LateUpdate", "child.LateUpdate",
        "parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"};
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(childLifetime.expired());
    EXPECT_EQ(engine.world().ObjectCount(), 0u);
}

TEST(GameObject, AComponentDisabledBeforeItsFirstFrameStartsWhenEnabled) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still reports
    Engine engine;
    auto& recorder = engine.world().CreateObject("a").AddComponent<Recorder>(journal, "a");
    // Awake and OnEnable have already run in AddComponent, so only Start is still owed, and it
    // waits for a frame in which the component is enabled.
    recorder.SetEnabled(false);
    engine.Step(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    recorder.SetEnabled(true);
    engine.Step(0.01f);
    EXPECT_EQ(journal.back(), "a.LateUpdate");
    // The journal now reads Awake, OnEnable, OnDisable, OnEnable, Start, Update, LateUpdate, which
    // puts Start at index 4.
    EXPECT_EQ(journal[4], "a.Start");
}

TEST(GameObject, UpdatesRunInTheOrderComponentsWereAddedWhenEverTheyStarted) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& late = engine.world().CreateObject("late");
    late.SetActive(false);
    // Added while inactive, this one still takes its place ahead of early, though early starts a
    // whole frame sooner.
    late.AddComponent<Recorder>(journal, "late");
    engine.world().CreateObject("early").AddComponent<Recorder>(journal, "early");
    engine.Step(0.01f);
    late.SetActive(true);
    journal.clear();
    engine.Step(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Start", "late.Update", "early.Update", "late.LateUpdate",
                                                 "early.LateUpdate"}))
        << "added first, the late starter updates first";

    journal.clear();
    late.SetActive(false);
    engine.Step(0.01f);
    late.SetActive(true);
    engine.Step(0.01f);
    // The first frame has early alone; the second has late back in front, without a second Start.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.OnDisable", "early.Update", "early.LateUpdate",
                                                 "late.OnEnable", "late.Update", "early.Update",
                                                 "late.LateUpdate", "early.LateUpdate"}));
}

TEST(GameObject, AComponentWithItsUpdateTurnedOffIsPassedOverUntilTurnedOnAgainInItsPlace) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still reports
    Engine engine;

    class Idler : public Recorder {
    public:
        using Recorder::Recorder;
        void Updating(bool value) { SetUpdating(value); }
    };
    class Waker : public Component {
    public:
        Idler* sleeper = nullptr;

    protected:
        void Update() override {
            // std::exchange empties the pointer, so the wake-up happens once; otherwise the second
            // frame would undo the Updating(false) between the two steps.
            if (sleeper)
                std::exchange(sleeper, nullptr)->Updating(true);
        }
    };
    auto& waker = engine.world().CreateObject("waker").AddComponent<Waker>();
    auto& idler = engine.world().CreateObject("idler").AddComponent<Idler>(journal, "idler");
    // Turning Update off here, before the component has started, must not cost it its place
    // between waker and after.
    idler.Updating(false); // before its first frame
    engine.world().CreateObject("after").AddComponent<Recorder>(journal, "after");
    engine.Step(0.01f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "idler.Update"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "idler.LateUpdate"), 1) << "only Update is off";

    journal.clear();
    // The waker runs earlier in the same pass, so idler.Update is due in this very frame, and
    // ahead of after.Update.
    waker.sleeper = &idler; // turned on by a component that updates before it
    engine.Step(0.01f);
    idler.Updating(false);
    engine.Step(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"idler.Update", "after.Update", "idler.LateUpdate",
                                                 "after.LateUpdate", "after.Update", "idler.LateUpdate",
                                                 "after.LateUpdate"}));
}

TEST(GameObject, AComponentDestroyedDuringAnUpdatePassIsNotCalledAgain) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still reports
    Engine engine;

    class DestroysOnUpdate : public Component {
    public:
        GameObject* victim = nullptr;

    protected:
        // Taking the pointer out as it is used keeps the second frame from destroying through a
        // dangling pointer.
        void Update() override {
            if (victim)
                engine().world().DestroyImmediate(*std::exchange(victim, nullptr));
        }
    };
    auto& destroyer = engine.world().CreateObject("destroyer").AddComponent<DestroysOnUpdate>();
    GameObject& victim = engine.world().CreateObject("victim");
    victim.AddComponent<Recorder>(journal, "victim");
    engine.world().CreateObject("bystander").AddComponent<Recorder>(journal, "bystander");
    engine.Step(0.01f);
    // Set only after one full frame, so all three have started and the destruction falls inside an
    // ordinary Update pass, just before the victim's turn.
    destroyer.victim = &victim;
    journal.clear();
    engine.Step(0.01f);
    // The second frame shows that the gap left by the victim neither brings it back nor makes the
    // pass skip the bystander.
    engine.Step(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"victim.OnDisable", "victim.OnDestroy", "bystander.Update",
                                                 "bystander.LateUpdate", "bystander.Update",
                                                 "bystander.LateUpdate"}));
}

TEST(GameObject, AStartThatDestroysAnObjectWaitingToStartLeavesItUnstarted) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still reports
    Engine engine;

    class DestroysOnStart : public Component {
    public:
        GameObject* victim = nullptr;

    protected:
        // Dereferences without a check, so victim must be set before the first step runs Start.
        void Start() override { engine().world().DestroyImmediate(*victim); }
    };
    auto& destroyer = engine.world().CreateObject("destroyer").AddComponent<DestroysOnStart>();
    GameObject& victim = engine.world().CreateObject("victim");
    victim.AddComponent<Recorder>(journal, "victim");
    engine.world().CreateObject("bystander").AddComponent<Recorder>(journal, "bystander");
    destroyer.victim = &victim;
    // Drops the Awake and OnEnable entries; all three components are still waiting for Start.
    journal.clear();
    engine.Step(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"victim.OnDisable", "victim.OnDestroy", "bystander.Start",
                                                 "bystander.Update", "bystander.LateUpdate"}));
}

TEST(GameObject, FindsComponentsByTypeAndChildrenByName) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& root = engine.world().CreateObject("root");
    GameObject& panel = engine.world().CreateObject("Panel", &root.transform());
    GameObject& label = engine.world().CreateObject("Label", &panel.transform());
    label.AddComponent<Recorder>(journal, "label");

    // A name is matched against direct children only; deeper ones need the path, so a bare "Label"
    // finds nothing from root.
    EXPECT_EQ(root.FindChild("Panel"), &panel);
    EXPECT_EQ(root.FindChild("Panel/Label"), &label);
    EXPECT_EQ(root.FindChild("Label"), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponent<Recorder>(), nullptr);
    // The label is still active itself, but below an inactive panel it counts as inactive; passing
    // true includes such objects.
    panel.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(engine.world().Find("Label"), nullptr) << "Find sees active objects only";
}

TEST(FrameLoop, ALongFrameRunsTheFixedStepsItCoversUpToTheMaximumDelta) {
    struct Case {
        float frame;
        float timeScale;
        int steps;
    };
    // The expected counts fit a fixed step of 0.02 s: a frame of 0.1 at scale 0.5 covers 0.05, so
    // two steps with 0.01 left over. The two-second frame gets 16 steps rather than 100, since its
    // delta is first capped at a value between 0.32 and 0.34.
    for (Case c : {Case{0.02f, 1.0f, 1}, Case{0.1f, 1.0f, 5}, Case{0.1f, 0.5f, 2}, Case{0.1f, 0.0f, 0},
                   Case{2.0f, 1.0f, 16}}) {
        Engine engine;
        engine.SetTimeScale(c.timeScale);
        auto& counter = engine.world().CreateObject("physics").AddComponent<CountsFixedSteps>();
        // The extra 0.1 ms keeps rounding from leaving a frame just short of a whole step.
        engine.Step(c.frame + 1e-4f);
        EXPECT_EQ(counter.steps, c.steps) << "frame " << c.frame << " at scale " << c.timeScale;
        // The cap shortens the simulated time only; the unscaled delta still reports the full
        // frame.
        EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime, c.frame + 1e-4f);
    }
}

TEST(FrameLoop, PhasesRunInFrameOrder) {
    std::vector<std::string> order;
    Engine engine;
    class Hooks : public Component {
    public:
        explicit Hooks(std::vector<std::string>& order) : order(order) {}

    protected:
        void Update() override { order.push_back("Update"); }
        void LateUpdate() override { order.push_back("LateUpdate"); }
        void FixedUpdate() override { order.push_back("FixedUpdate"); }

    private:
        std::vector<std::string>& order;
    };
    engine.world().CreateObject("a").AddComponent<Hooks>(order);
    for (auto [phase, name] :
         {std::pair{FramePhase::Input, "Input"}, std::pair{FramePhase::FixedStep, "FixedStep"},
          std::pair{FramePhase::Update, "UpdatePhase"}, std::pair{FramePhase::LateUpdate, "LateUpdatePhase"},
          std::pair{FramePhase::Render, "Render"}, std::pair{FramePhase::EndOfFrame, "EndOfFrame"}})
        engine.AddPhaseHandler(phase, [&order, name = std::string(name)] { order.push_back(name); });
    // Just over one fixed step of 0.02, so FixedUpdate and its phase occur exactly once.
    engine.Step(0.021f);
    EXPECT_EQ(order, (std::vector<std::string>{"Input", "FixedUpdate", "FixedStep", "Update", "UpdatePhase",
                                               "LateUpdate", "LateUpdatePhase", "Render", "EndOfFrame"}));
}

TEST(Scenes, LoadingASceneReplacesTheLoadedOneAndKeepsSurvivors) {
    Engine engine;
    engine.Scenes().Register("Boot", [](Engine& e) {
        GameObject& keeper = e.world().CreateObject("Keeper");
        e.world().DontDestroyOnLoad(keeper);
        e.world().CreateObject("Loading");
    });
    engine.Scenes().Register("Main", [](Engine& e) { e.world().CreateObject("Board"); });
    // Boot leaves two objects, one of them marked to survive; Main then has to remove Loading and
    // keep Keeper.
    engine.Scenes().LoadScene("Boot");
    auto load = engine.Scenes().LoadSceneAsync("Main");

    std::vector<float> progress;
    // The load advances as frames are stepped and is done after exactly SceneManager::loadFrames
    // of them, with progress never falling on the way.
    while (!load->isDone) {
        engine.Step(0.016f);
        progress.push_back(load->progress);
    }
    EXPECT_EQ(progress.size(), static_cast<size_t>(SceneManager::loadFrames));
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_NE(engine.world().Find("Keeper"), nullptr);
    EXPECT_EQ(engine.world().Find("Loading"), nullptr);
    EXPECT_NE(engine.world().Find("Board"), nullptr);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Main");
    // An unregistered name fails in the call itself, before a frame is stepped, not through the
    // returned load.
    EXPECT_THROW(engine.Scenes().LoadSceneAsync("Nowhere"), engine::Error);
}
