#pragma once

#include <Calyx/FuncBase.h>
#include <tevo/Text.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

/// The scripting interface of the simulated platform, for tests and benchmarks.
namespace Orvex::sim {

/// One argument of a request, as text, so that a whole call compares in one line: `Args{"1000001", 3, true}`.
struct Arg
{
    template <class T>
    Arg(const T& value)
    {
        if constexpr (std::is_floating_point_v<T>)
            text = tevo::Format("%g", static_cast<double>(value));
        else if constexpr (std::is_enum_v<T>)
            text = std::to_string(static_cast<long long>(value));
        else if constexpr (std::is_integral_v<T>)
            text = std::to_string(value);
        else
            text = tevo::TextOf(value);
    }

    friend bool operator==(const Arg& a, const Arg& b) { return a.text == b.text; }
    friend bool operator!=(const Arg& a, const Arg& b) { return a.text != b.text; }
    friend std::ostream& operator<<(std::ostream& out, const Arg& arg)
    {
        return out << '"' << arg.text << '"';
    }

    std::string text;
};

/// In the order of the operation's parameters; a record is given field by field.
struct Args : std::vector<Arg>
{
    Args() = default;
    Args(std::initializer_list<Arg> args) : vector(args) {}
};

struct Request
{
    std::string operation;                   ///< the name of the module's operation
    orvex_cmd_e command = ORVEX_CMD_UNKNOWN; ///< of its answer
    Args args = {};
    int sequence = 0;
};

/// What the platform does with one request. By default the built-in site answers it, once and soon.
struct Reaction
{
    enum class Timing
    {
        Refused,
        Never,
        Soon,
        Early,
        Held,
    };

    Timing timing = Timing::Soon;
    std::chrono::milliseconds delay{};
    int copies = 1;
    std::optional<int> result;                 ///< when set, the site does not see the request
    std::function<void(ORVEXCBMessage&)> edit; ///< changes the answer after the site has filled it
};

/// The operation returns -1.
Reaction Refuse();
/// The request is lost: the site does not see it and no answer comes.
Reaction StaySilent();
/// A blank answer with this result; the site does not see the request.
Reaction Fail(int nResult);
/// The answer has been delivered by the time the operation returns.
Reaction AnswerEarly();
/// The answer waits for Control::ReleaseHeld().
Reaction Hold();
Reaction AnswerAfter(std::chrono::milliseconds delay);
Reaction AnswerTwice();

/// The site's answer, changed by `edit`.
template <class Answer>
Reaction AnswerWith(std::function<void(Answer&)> edit)
{
    Reaction reaction;
    reaction.edit = [edit = std::move(edit)](ORVEXCBMessage& msg) { edit(dynamic_cast<Answer&>(msg)); };
    return reaction;
}

template <class Message = ORVEXCBMessage>
tevo::DRef<Message> MakeNotice(orvex_cmd_e command)
{
    auto pMsg = tevo::MakeRef<Message>();
    pMsg->m_cmd = command;
    pMsg->m_msgType = ORVEX_MSG_NOTIFY;
    return pMsg;
}

/// Controls the platform of one entity. Any thread may use it, also after the entity has been released.
class Control
{
public:
    static constexpr int kAlways = -1;

    /// Of the entity that this thread created last: call it right after ORVEX_Create().
    static std::shared_ptr<Control> LastCreated();
    /// These two affect the next entity that this thread creates.
    static void FailNextEntity();
    static void OmitModuleFromNextEntity(orvex_func_mdl_e id);

    virtual ~Control() = default;

    /// For the next nTimes requests of this operation, after those scripted before. An operation that sends
    /// nothing, such as the fetch of an audio send function, gives the result of Fail(), or -1 for Refuse().
    virtual void Script(const std::string& operation, Reaction reaction, int nTimes = 1) = 0;
    virtual void ClearScripts() = 0;
    /// Decides on every request that has no script. Called on the requesting thread, one call at a time.
    virtual void SetPolicy(std::function<Reaction(const Request&)> policy) = 0;
    /// Sends the held answers, oldest first.
    virtual void ReleaseHeld() = 0;

    /// The request log is off until this is called.
    virtual void StartRecording() = 0;
    /// The logged requests of one operation, or all of them.
    virtual std::vector<Request> Requests(const std::string& operation = {}) = 0;
    /// The same once there are nCount of them. Throws when they do not come.
    virtual std::vector<Request> WaitForRequests(const std::string& operation, size_t nCount = 1) = 0;

    /// Sends a message of a module on the platform's thread.
    virtual void Notify(orvex_func_mdl_e module, tevo::DRef<ORVEXCBMessage> pMsg) = 0;
    /// Delivers it on the calling thread, which thereby acts as one more thread of the platform. Gives the
    /// result of the last callback.
    virtual int Deliver(orvex_func_mdl_e module, ORVEXCBMessage& msg) = 0;
    /// The central server closes the login.
    virtual void DropLogin() = 0;
    /// Returns when everything that was due has been delivered.
    virtual void Flush() = 0;
    /// The sequence that the next request will be given, unless another request takes it first. With
    /// Deliver(), a test sends an answer under a sequence that no request has had yet.
    virtual int NextSequence() const = 0;
};

} // namespace Orvex::sim
