/*
 * Checks calls made by class and method name across an interop boundary, with C++ classes playing
 * the other side. StaticCalls finds the registered StaticClass, boxes the arguments in order and
 * passes them as a span; the typed calls then unbox the reply or raise. Objects can be passed
 * along too and called back from another thread, and their results reach the test through a
 * MainThreadQueue that has to be drained.
 */
#include "engine/interop/StaticCalls.h"

#include "engine/core/MainThreadQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A stand-in for a class on the other side: records each call and answers from a table of replies.
class RecordingClass : public StaticClass {
public:
    InteropValue CallStatic(const std::string& method, std::span<const InteropValue> args) override {
        // Thrown before the call is recorded, so `calls` holds only methods this class accepts.
        if (method == "missing") {
            throw NoSuchMethod("com.example.Bridge", method);
        }
        // The span only views the caller's arguments, so they are copied to be compared after the
        // call has returned.
        calls.push_back({method, std::vector<InteropValue>(args.begin(), args.end())});
        if (method == "getText") {
            return "answer";
        }
        if (method == "getNull") {
            return nullptr;
        }
        if (method == "isReady") {
            return true;
        }
        if (method == "getNumber") {
            return 7;
        }
        // Other methods are accepted as well and answer with an empty value, of kind Null.
        return {};
    }

    struct Call {
        std::string method;
        std::vector<InteropValue> args;
    };
    std::vector<Call> calls;
};

class StaticCallsTest : public ::testing::Test {
protected:
    void SetUp() override { calls.Register("com.example.Bridge", bridge); }

    StaticCalls calls;
    std::shared_ptr<RecordingClass> bridge = std::make_shared<RecordingClass>();
};

TEST_F(StaticCallsTest, ACallReachesTheRegisteredClassWithItsArgumentsBoxedInOrder) {
    const std::vector<std::uint8_t> image{1, 2, 3};
    // The absent optional must arrive as a null in its own position; if it were left out, the
    // later arguments would shift.
    calls.CallStatic("com.example.Bridge", "share", "link", std::optional<std::string>(), 5, 0.25f, false,
                     image);

    ASSERT_EQ(bridge->calls.size(), 1u);
    EXPECT_EQ(bridge->calls[0].method, "share");
    EXPECT_THAT(bridge->calls[0].args,
                ElementsAre(InteropValue("link"), InteropValue(), InteropValue(5), InteropValue(0.25f),
                            InteropValue(false), InteropValue(image)));
}

TEST_F(StaticCallsTest, TextAndBoolRepliesAreReadAndANullTextIsAbsent) {
    EXPECT_EQ(calls.CallStaticString("com.example.Bridge", "getText"), "answer");
    EXPECT_EQ(calls.CallStaticString("com.example.Bridge", "getNull"), std::nullopt);
    EXPECT_TRUE(calls.CallStaticBool("com.example.Bridge", "isReady"));
}

TEST_F(StaticCallsTest, AReplyOfAnotherKindRaises) {
    // Replies are not converted between kinds: an int does not become text, and a null raises for
    // a bool although it means an absent value for text.
    EXPECT_THAT([&] { calls.CallStaticString("com.example.Bridge", "getNumber"); },
                ::testing::ThrowsMessage<Error>(HasSubstr("getNumber answered int")));
    EXPECT_THROW(calls.CallStaticBool("com.example.Bridge", "getNull"), Error);
}

TEST_F(StaticCallsTest, CallingAnUnregisteredClassOrAnUnknownMethodRaises) {
    EXPECT_THAT([&] { calls.CallStatic("com.example.Other", "init"); },
                ::testing::ThrowsMessage<Error>(HasSubstr("no class \"com.example.Other\" is registered")));
    // Here the class is found and raises the error itself, whereas the call above fails in the
    // lookup.
    EXPECT_THAT([&] { calls.CallStatic("com.example.Bridge", "missing"); },
                ::testing::ThrowsMessage<Error>(HasSubstr("has no static method \"missing\"")));

    calls.Unregister("com.example.Bridge");
    EXPECT_THROW(calls.CallStaticBool("com.example.Bridge", "isReady"), Error);
}

TEST_F(StaticCallsTest, ALaterRegistrationReplacesTheEarlierOne) {
    auto replacement = std::make_shared<RecordingClass>();
    calls.Register("com.example.Bridge", replacement);
    calls.CallStatic("com.example.Bridge", "onResume");
    EXPECT_TRUE(bridge->calls.empty());
    EXPECT_EQ(replacement->calls.size(), 1u);
    // A null class is refused at registration, before a call could reach it.
    EXPECT_THROW(calls.Register("com.example.Bridge", nullptr), Error);
}

// A callback proxy: the other side calls it from its own thread; it only queues work for the main thread.
class ListenerProxy : public InteropObject {
public:
    explicit ListenerProxy(MainThreadQueue& queue) : queue(queue) {}
    InteropValue Invoke(const std::string& method, std::span<const InteropValue> args) override {
        // The text is built now because the span is valid only during the call, and the queued
        // work holds its own copy. That work also captures `this` as a plain pointer, so the proxy
        // must live until the queue is drained.
        std::string text = method + (args.empty() ? "" : " " + std::to_string(args[0].AsInt()));
        queue.Enqueue([this, text] { received.push_back(text); });
        return {};
    }
    std::vector<std::string> received;

private:
    MainThreadQueue& queue;
};

// Calls the object it is given back from a thread of its own, as the other side of the bridge does.
class ThreadedHelper : public StaticClass {
public:
    InteropValue CallStatic(const std::string& method, std::span<const InteropValue> args) override {
        if (method != "doInit") {
            throw NoSuchMethod("com.example.Helper", method);
        }
        std::shared_ptr<InteropObject> listener = args[0].AsObject();
        // Joining the temporary thread makes both callbacks finish before this method returns, so
        // the queue's content is settled when the test looks at it.
        std::jthread([listener] {
            listener->Invoke("onConsentReady", {});
            const InteropValue code[] = {InteropValue(3)};
            listener->Invoke("onConsentFailed", code);
        }).join();
        return {};
    }
};

TEST(StaticCalls, AnObjectArgumentCanBeCalledBackFromTheOtherSidesThread) {
    MainThreadQueue queue;
    StaticCalls calls;
    calls.Register("com.example.Helper", std::make_shared<ThreadedHelper>());
    auto listener = std::make_shared<ListenerProxy>(queue);

    calls.CallStatic("com.example.Helper", "doInit", listener);
    // The callbacks have only queued their work; Drain then runs it on the test's thread in the
    // order it was queued.
    EXPECT_TRUE(listener->received.empty());
    queue.Drain();

    EXPECT_THAT(listener->received, ElementsAre("onConsentReady", "onConsentFailed 3"));
}

TEST(InteropValue, BoxesEachKindAndReadingAnotherKindRaises) {
    EXPECT_EQ(InteropValue().Kind(), InteropKind::Null);
    // A string literal converts to bool more readily than to std::string, so its kind is worth
    // pinning down.
    EXPECT_EQ(InteropValue("text").Kind(), InteropKind::Text);
    EXPECT_EQ(InteropValue(std::optional<std::string>()).Kind(), InteropKind::Null);
    EXPECT_EQ(InteropValue(std::optional<std::string>("x")).AsText(), "x");
    EXPECT_EQ(InteropValue(12).AsInt(), 12);
    EXPECT_EQ(InteropValue(1.5f).AsFloat(), 1.5f);
    EXPECT_TRUE(InteropValue(true).AsBool());
    EXPECT_EQ(InteropValue(std::vector<std::uint8_t>{9}).AsBytes(), std::vector<std::uint8_t>{9});
    EXPECT_EQ(InteropValue().AsOptionalText(), std::nullopt);

    EXPECT_THAT([] { InteropValue(1).AsText(); },
                ::testing::ThrowsMessage<Error>(HasSubstr("expected text, got int")));
    // Text holding a digit is not parsed into a number, and AsOptionalText takes null or text but
    // not a bool.
    EXPECT_THROW(InteropValue("1").AsInt(), Error);
    EXPECT_THROW(InteropValue(true).AsOptionalText(), Error);
}

} // namespace
} // namespace engine
