#pragma once

#include "native/NativeClass.h"
#include "native/NativeContext.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace native {

// The substitute's game account: automatic and typed logins, linked kinds of login, transfer codes and
// sign-out. Every asynchronous request is answered by exactly one of its two callbacks after
// `responseDelay`; requests before a successful init fail. Every method runs holding the context's lock.
class NativeAccount {
public:
    explicit NativeAccount(NativeContext& context) : context(context) {}

    // Adds the account methods to the bridge class.
    void Register(NativeClass& bridgeClass);

    bool LoggedIn() const { return loggedIn; }
    std::int64_t AccountId() const { return accountId; }

private:
    using Answer = NativeContext::Answer;
    using Refusal = NativeContext::Refusal;
    // Adds a request answered by `success` with the payload or by `fail` with a State; `answer` reads the
    // arguments at the call and gives what works out the payload when it is due.
    void Request(NativeClass& bridgeClass, const char* method,
                 std::initializer_list<engine::InteropKind> parameters, const char* success, const char* fail,
                 std::function<Answer(NativeClass::Args)> answer);
    std::string Login(const std::string& type);
    std::string UserInfo() const;
    void EnsureAccount();

    NativeContext& context;
    bool loggedIn = false;
    bool created = false;
    std::int64_t accountId = 0;
    std::string loginType;
    std::string sessionToken;
    std::set<std::string> linked; // kinds of login linked to the account
    std::string transferCode;     // the last generated one
};

} // namespace native
