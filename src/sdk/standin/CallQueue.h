#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/Guarded.h"
#include "engine/Object.h"
#include "engine/Slot.h"
#include "sdk/PlatformTypes.h"

namespace varnok {

/// Works the SDK's calls off one by one, so that each answers once, in a later frame and in call order.
class CallQueue : public Object {
public:
    /// `work` has not begun, and begins when the calls before it have answered.
    template <class Value>
    void Ask(std::string_view name, Task<SdkAnswer<Value>> work, std::type_identity_t<SdkCallback<Value>> done) {
        called(name);
        Enqueue(Answer(TakeScriptedCode(name), std::move(work), std::move(done)));
    }

    /// For a test: the next call of that name does no work, and answers with `code` alone.
    void Script(const std::string& name, int code) { scripted[name].push_back(code); }
    /// Tells of every call by the name of its function, as it is made.
    Signal<std::string_view> called;

private:
    template <class Value>
    static Routine Answer(std::optional<int> scriptedCode, Task<SdkAnswer<Value>> work, SdkCallback<Value> done) {
        SdkAnswer<Value> answer;
        answer.result.code = scriptedCode.value_or(SdkCode::kRefused);
        try {
            if (!scriptedCode) {
                answer = co_await work;
            }
        } catch (const std::exception& failure) {
            ReportError(failure.what());
        }
        if (done) {
            Guarded([&] { done(answer); });
        }
    }

    std::optional<int> TakeScriptedCode(std::string_view name);
    void Enqueue(Routine call);
    Routine WorkOff();

    std::deque<Routine> calls;
    RoutineHandle worker;
    std::map<std::string, std::deque<int>, std::less<>> scripted;
};

} // namespace varnok
