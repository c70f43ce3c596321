/*
 * Drives the Google UMP consent component through a recording native class and checks what crosses
 * over in both directions. Outgoing calls land in the recording class's call list. Answers start
 * from the listener object that doInit or showPrivacyOptionsForm handed over, arrive on another
 * thread and reach the stored actions at the next engine step. The actions write to a journal, so
 * one comparison covers order, arguments and thread. The closing test uses the installed native
 * substitute instead and runs the consent flow from end to end.
 */
#include "sdk/base/KovalinthSDKGoogleUMP.h"
#include "sdk/bridge/KovalinthSDKBridgeAndroid.h"

#include "native/NativeSide.h"

#include "SdkTestSupport.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

using engine::InteropValue;
using sdk::KovalinthSDKGoogleUMP;
using sdktest::RecordingClass;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The consent component on an engine whose consent class records its calls.
class ConsentTest : public ::testing::Test {
protected:
    // The component already exists when this body runs, because the member initialisers, `consent`
    // among them, come first. The native classes are registered after its creation, which works
    // because the operations look for them when called.
    ConsentTest() {
        engine.Interop().Register(KovalinthSDKGoogleUMP::className, consentClass);
        engine.Interop().Register(sdk::KovalinthSDKBridgeAndroid::defaultPlayerClassName, player);
        player->replies["currentActivity"] = InteropValue(activity);
    }

    // Actions that note their name, their arguments and whether they ran on this (the main) thread.
    KovalinthSDKGoogleUMP::Action Note(std::string name) {
        // `name` is copied because the parameter ends with this call, while the action lives on in
        // the component.
        return [this, name] { journal.push_back(name + Where()); };
    }
    KovalinthSDKGoogleUMP::FailAction NoteFailure(std::string name) {
        return [this, name](std::int32_t code, const std::string& message) {
            journal.push_back(name + " " + std::to_string(code) + " " + message + Where());
        };
    }
    // The suffix appears only off the main thread, so an expected entry such as "first" also
    // asserts where the action ran.
    std::string Where() const { return std::this_thread::get_id() == mainThread ? "" : " (other thread)"; }
    // The listener object handed over by the `index`th call of `method`.
    std::shared_ptr<engine::InteropObject> Listener(const std::string& method, size_t index = 0) {
        // The index drops only on a matching method, because && stops before it otherwise. With
        // index 1 and two doInit calls, the first compares 1 with 0 and leaves 0, and the second
        // is returned. Argument 0 is the activity and argument 1 the listener.
        for (const RecordingClass::Call& call : consentClass->calls)
            if (call.method == method && index-- == 0)
                return call.args.at(1).AsObject();
        // Reached when fewer than index + 1 such calls were recorded, so a test has to make the
        // call before it asks for the listener.
        return nullptr;
    }
    // Calls the listener's method from a thread of its own, as the native side does.
    static void CallFromAnotherThread(const std::shared_ptr<engine::InteropObject>& listener,
                                      const std::string& method, std::vector<InteropValue> args = {}) {
        // Joining ends the call before the test goes on, so arrival order equals source order and
        // the captured references stay valid. An exception leaving this thread would terminate the
        // process, so calls expected to throw are made directly on the test's thread.
        std::thread([&] { listener->Invoke(method, args); }).join();
    }

    engine::LogCapture log;
    std::thread::id mainThread = std::this_thread::get_id();
    std::shared_ptr<RecordingClass> consentClass = std::make_shared<RecordingClass>();
    std::shared_ptr<RecordingClass> player = std::make_shared<RecordingClass>();
    std::shared_ptr<sdktest::NullActivity> activity = std::make_shared<sdktest::NullActivity>();
    std::vector<std::string> journal;
    // Declared after the journal and the recording classes, so it is destroyed before them and
    // anything its world still holds goes while they exist.
    engine::Engine engine;
    // Must stay below `engine`, which it is created from. Once a test destroys the game object,
    // this reference dangles and may not be used again.
    KovalinthSDKGoogleUMP& consent = KovalinthSDKGoogleUMP::instance(engine);
};

} // namespace

TEST_F(ConsentTest, TheSharedComponentLivesOnItsOwnRootAndASecondOneGoesAtTheEndOfTheFrame) {
    EXPECT_EQ(consent.gameObject().Name(), "KovalinthSDKGoogleUMP");
    EXPECT_EQ(&KovalinthSDKGoogleUMP::instance(engine), &consent);
    engine::GameObject& other = engine.world().CreateObject("Other");
    other.AddComponent<KovalinthSDKGoogleUMP>();
    // A weak handle is taken before the step because `other` itself cannot be asked anything once
    // the object is destroyed.
    const std::weak_ptr<const void> otherAlive = other.Lifetime();
    engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(otherAlive.expired());
    EXPECT_EQ(KovalinthSDKGoogleUMP::Existing(), &consent);
    engine.world().DestroyImmediate(consent.gameObject());
    EXPECT_EQ(KovalinthSDKGoogleUMP::Existing(), nullptr);
}

TEST_F(ConsentTest, AComponentAlreadyInTheWorldBecomesTheSharedOne) {
    // The fixture has already made a shared component, which must go before another one can take
    // its place.
    engine.world().DestroyImmediate(consent.gameObject());
    engine::GameObject& scene = engine.world().CreateObject("Scene");
    // The component sits on a child object, not on a root, so getting this same address back shows
    // that no new root object was made for it.
    KovalinthSDKGoogleUMP& placed =
        engine.world().CreateObject("Consent", &scene.transform()).AddComponent<KovalinthSDKGoogleUMP>();
    EXPECT_EQ(&KovalinthSDKGoogleUMP::instance(engine), &placed);
}

TEST_F(ConsentTest, EachOperationLogsAndCallsItsNativeMethod) {
    consent.SetForceTesting(true);
    consent.SetDebugGeography(false);
    consent.SetEuropean(true);
    consent.AddTestDeviceHashedId("hash");
    // Replies have to be in place before the getters run, since those return the native answer
    // directly.
    consentClass->replies["getUMPParameters"] = "params";
    consentClass->replies["isPrivacyOptionsRequired"] = true;
    EXPECT_EQ(consent.GetUMPParameters(), "params");
    EXPECT_TRUE(consent.isPrivacyOptionsRequired());
    // Even with three null actions a listener object is handed over, as the check on argument 1
    // below shows.
    consent.DoInit(nullptr, nullptr, nullptr);
    consent.ShowPrivacyOptionsForm(nullptr, nullptr);
    EXPECT_THAT(consentClass->Methods(),
                ElementsAre("setForceTesting", "setDebugGeography", "setEuropean", "addTestDeviceHashedId",
                            "getUMPParameters", "isPrivacyOptionsRequired", "doInit",
                            "showPrivacyOptionsForm"));
    EXPECT_EQ(consentClass->calls[0].args.at(0), InteropValue(true));
    // Index 3 follows from the order asserted above, where addTestDeviceHashedId is the fourth
    // call.
    EXPECT_EQ(consentClass->calls[3].args.at(0), InteropValue("hash"));
    for (const char* method : {"doInit", "showPrivacyOptionsForm"}) {
        const auto call = std::find_if(consentClass->calls.begin(), consentClass->calls.end(),
                                       [&](const RecordingClass::Call& c) { return c.method == method; });
        EXPECT_EQ(call->args.at(0).AsObject(), activity) << "the activity is read at each call";
        EXPECT_NE(call->args.at(1).AsObject(), nullptr);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "call android method setEuropean;"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "call android method doInit;"));
}

TEST_F(ConsentTest, AMissingNativeClassIsLoggedAndGivesTheDefaults) {
    // Taking the class away after the component was created makes each later call fail by itself:
    // the getters fall back to false and nullopt, and the setter returns without throwing.
    engine.Interop().Unregister(KovalinthSDKGoogleUMP::className);
    EXPECT_FALSE(consent.isPrivacyOptionsRequired());
    EXPECT_EQ(consent.GetUMPParameters(), std::nullopt);
    EXPECT_NO_THROW(consent.SetEuropean(true));
    EXPECT_TRUE(log.ContainsSubstring("KovalinthSDKGoogleUMP: isPrivacyOptionsRequired failed"));
    EXPECT_TRUE(log.ContainsSubstring("KovalinthSDKGoogleUMP: getUMPParameters failed"));
}

TEST_F(ConsentTest, AMissingActivityIsLoggedAndTheActionsAreStillStored) {
    // Without the player class there is no activity to pass, so doInit fails before it reaches the
    // consent class. The action is kept all the same.
    engine.Interop().Unregister(sdk::KovalinthSDKBridgeAndroid::defaultPlayerClassName);
    consent.DoInit(Note("first"), nullptr, nullptr);
    EXPECT_TRUE(log.ContainsSubstring("KovalinthSDKGoogleUMP: doInit failed"));
    EXPECT_THAT(consentClass->calls, IsEmpty());
    EXPECT_TRUE(consent.initFirstAction);
}

TEST_F(ConsentTest, ListenerCallsFromAnotherThreadRunTheActionsOnTheMainThreadAtTheNextDrain) {
    consent.DoInit(Note("first"), Note("second"), NoteFailure("initFail"));
    consent.ShowPrivacyOptionsForm(Note("dismissed"), NoteFailure("privacyFail"));
    const auto init = Listener("doInit");
    const auto privacy = Listener("showPrivacyOptionsForm");
    using Init = KovalinthSDKGoogleUMP::GoogleUMPInitListener;
    using Privacy = KovalinthSDKGoogleUMP::GoogleUMPPrivacyListener;
    // The second action is triggered before the first, so the journal can match only if it follows
    // arrival order and not the order of DoInit's parameters.
    CallFromAnotherThread(init, Init::secondMethod);
    CallFromAnotherThread(init, Init::firstMethod);
    CallFromAnotherThread(init, Init::failureMethod, {std::int32_t{3}, "no form"});
    // A null message reaches the action as empty text, which leaves the entry "privacyFail 2 "
    // with its trailing space.
    CallFromAnotherThread(privacy, Privacy::failureMethod, {std::int32_t{2}, InteropValue()});
    CallFromAnotherThread(privacy, Privacy::dismissedMethod);
    EXPECT_THAT(journal, IsEmpty()) << "the proxies only queue";
    engine.Step(1.0f / 60.0f);
    // Answers from both listeners come out in one common order, and no entry carries the
    // other-thread suffix.
    EXPECT_THAT(journal, ElementsAre("second", "first", "initFail 3 no form", "privacyFail 2 ", "dismissed"));
}

TEST_F(ConsentTest, ASecondDoInitReplacesTheActionsAlsoForTheFirstProxy) {
    consent.DoInit(Note("old first"), Note("old second"), NoteFailure("old fail"));
    consent.DoInit(Note("new first"), Note("new second"), NoteFailure("new fail"));
    // Index 0 picks the listener of the first DoInit. It still runs "new first", because the
    // actions belong to the component and not to the listener that was handed over.
    CallFromAnotherThread(Listener("doInit", 0), KovalinthSDKGoogleUMP::GoogleUMPInitListener::firstMethod);
    engine.Step(1.0f / 60.0f);
    EXPECT_THAT(journal, ElementsAre("new first"));
}

TEST_F(ConsentTest, ProxiesRefuseWhatTheirInterfaceDoesNotHave) {
    consent.DoInit(Note("first"), nullptr, NoteFailure("fail"));
    const auto init = Listener("doInit");
    EXPECT_THROW(init->Invoke("onSomethingElse", {}), engine::Error);
    // One text argument where the failure method takes a number and a message.
    const std::vector<InteropValue> wrong{InteropValue("3")};
    EXPECT_THROW(init->Invoke(KovalinthSDKGoogleUMP::GoogleUMPInitListener::failureMethod, wrong),
                 engine::Error);
    const std::vector<InteropValue> extra{InteropValue(1)};
    EXPECT_THROW(init->Invoke(KovalinthSDKGoogleUMP::GoogleUMPInitListener::firstMethod, extra),
                 engine::Error);
    // The step would run anything queued, so an empty journal afterwards shows that the refused
    // calls left nothing behind.
    engine.Step(1.0f / 60.0f);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(ConsentTest, AnAnswerAfterTheComponentIsGoneIsDropped) {
    consent.DoInit(Note("first"), nullptr, nullptr);
    CallFromAnotherThread(Listener("doInit"), KovalinthSDKGoogleUMP::GoogleUMPInitListener::firstMethod);
    // The answer is already queued when the component goes, so it has to be dropped at the drain
    // and not on arrival.
    engine.world().DestroyImmediate(consent.gameObject());
    engine.Step(1.0f / 60.0f);
    EXPECT_THAT(journal, IsEmpty());
}

TEST(ConsentWithTheSubstitute, TheConsentFlowAndThePrivacyFormAnswerOnTheMainThread) {
    engine::Engine engine;
    native::NativeSide::Install(engine);
    KovalinthSDKGoogleUMP& consent = KovalinthSDKGoogleUMP::instance(engine);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> journal;
    auto note = [&](std::string name) {
        // `name` is copied because it ends with the outer call, while the journal and the thread
        // id are locals of the test and can be captured by reference.
        return [&, name] {
            journal.push_back(name + (std::this_thread::get_id() == mainThread ? "" : " elsewhere"));
        };
    };
    auto noteFailure = [&](std::string name) {
        return [&, name](std::int32_t code, const std::string&) {
            journal.push_back(name + " " + std::to_string(code));
        };
    };
    consent.DoInit(note("updated"), note("ready"), noteFailure("failed"));
    // The answers need no fixed number of frames, so the engine runs until both have arrived.
    ASSERT_TRUE(sdktest::RunUntil(engine, [&] { return journal.size() >= 2; }));
    EXPECT_THAT(journal, ElementsAre("updated", "ready"));

    // Cleared so that the sizes awaited below count the privacy form's answers alone.
    journal.clear();
    EXPECT_FALSE(consent.isPrivacyOptionsRequired());
    // While no options are required, the form answers with failure code 2. After SetEuropean(true)
    // the same request ends in "dismissed".
    consent.ShowPrivacyOptionsForm(note("dismissed"), noteFailure("form failed"));
    ASSERT_TRUE(sdktest::RunUntil(engine, [&] { return !journal.empty(); }));
    consent.SetEuropean(true);
    EXPECT_TRUE(consent.isPrivacyOptionsRequired());
    consent.ShowPrivacyOptionsForm(note("dismissed"), noteFailure("form failed"));
    // The failure entry is still in the journal, so the second answer brings the size to 2.
    ASSERT_TRUE(sdktest::RunUntil(engine, [&] { return journal.size() >= 2; }));
    EXPECT_THAT(journal, ElementsAre("form failed 2", "dismissed"));
    EXPECT_NE(consent.GetUMPParameters()->find("\"european\":true"), std::string::npos);
}
