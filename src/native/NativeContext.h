#pragma once

#include "native/NativeSettings.h"
#include "native/NativeThread.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <string>

namespace native {

// What the overlay of a full-screen ad should show: visible with a title for `seconds` (real time), or
// hidden.
struct AdOverlayCommand {
    bool visible = false;
    std::string title;
    double seconds = 0.0;
};

// What the parts of the substitute native side share: the lock over their state, the settings of the
// last init, the random source, the thread they answer from and the ways out of the native side.
class NativeContext {
public:
    // `send` delivers one message to "NativeInternalObject"; `overlay` hands a command to the main thread.
    // Both may be called from the native thread.
    using Sender = std::function<void(const std::string& method, const std::string& payload)>;
    using OverlaySink = std::function<void(const AdOverlayCommand&)>;

    NativeContext(Sender send, OverlaySink overlay) : send(std::move(send)), overlay(std::move(overlay)) {}

    // Runs `action` on the native thread after `seconds` of real time, holding `mutex`.
    void After(double seconds, std::function<void()> action);
    // As After, without the lock: for calls into the game's objects, which may call back into the native
    // side.
    void AfterUnlocked(double seconds, std::function<void()> action) {
        thread.Post(seconds, std::move(action));
    }
    // Sends `method` with `payload` from the native thread after `seconds`.
    void Reply(double seconds, std::string method, std::string payload);
    // From the native thread only (inside an action of After).
    void Send(const std::string& method, const std::string& payload) const { send(method, payload); }
    void Overlay(const AdOverlayCommand& command) const { overlay(command); }
    // Why a request fails: a State code (0: it does not) and its message.
    struct Refusal {
        std::int32_t code = 0;
        std::string msg;
    };
    // Works out a request's success payload when its answer is due, or sets the refusal.
    using Answer = std::function<std::string(Refusal& refusal)>;
    // Answers the request `method` after `responseDelay`, on the native thread: `success` with the payload,
    // or `fail` with the State of the refusal (a simulated failure, the SDK not started, or the answer's).
    void AnswerLater(const char* method, const char* success, const char* fail, Answer answer);

    // A draw from 0 (included) to 1 (excluded).
    double Draw();
    // `digits` random lower-case hexadecimal digits, for ids and tokens.
    std::string RandomHex(int digits);
    // Ends the native thread; never while holding `mutex`.
    void Stop() { thread.Stop(); }

    std::mutex mutex;
    NativeSettings settings;
    std::mt19937 random{1};
    bool hasActivity = false;
    bool initialized = false;

private:
    Sender send;
    OverlaySink overlay;
    NativeThread thread; // last: its actions use everything above
};

} // namespace native
