/*
 * Runs delayed work on the native thread under the shared mutex and turns its results into
 * messages; Reply and AnswerLater both go through After.
 */
#include "native/NativeContext.h"

#include "engine/json/JsonUtility.h"

namespace native {

void NativeContext::After(double seconds, std::function<void()> action) {
    thread.Post(seconds, [this, action = std::move(action)] {
        std::lock_guard lock(mutex);
        action();
    });
}

void NativeContext::Reply(double seconds, std::string method, std::string payload) {
    After(seconds,
          [this, method = std::move(method), payload = std::move(payload)] { Send(method, payload); });
}

// The three names are kept as pointers, so they must outlive the delay, as string literals do.
void NativeContext::AnswerLater(const char* method, const char* success, const char* fail, Answer answer) {
    After(settings.responseDelay, [this, method, success, fail, answer = std::move(answer)] {
        Refusal refusal;
        std::string payload;
        // Tested when the answer is due: with the default delays, a request made together with
        // init is due at 0.3 seconds, before init ends at 0.5, and gets code 1. A simulated
        // failure comes first.
        if (settings.Fails(method))
            refusal = {9, "simulated failure"};
        else if (!initialized)
            refusal = {1, "the SDK is not initialized"};
        else
            payload = answer(refusal);
        if (refusal.code == 0)
            Send(success, payload);
        else
            Send(fail, engine::JsonUtility::detail::Dump({{"code", refusal.code}, {"msg", refusal.msg}}));
    });
}

double NativeContext::Draw() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random);
}

// Draws from the same generator as Draw, so each digit shifts the later draws.
std::string NativeContext::RandomHex(int digits) {
    constexpr const char* alphabet = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < digits; ++i)
        text += alphabet[random() % 16];
    return text;
}

} // namespace native
