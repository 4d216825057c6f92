/*
 * Takes each request through one path, Submit(): log it, choose a reaction, let the site function
 * fill the answer, and queue the delivery. A script for the operation decides the reaction first,
 * then the policy. The recursive mutex guards scripts, log, user and held answers, while the
 * answers themselves are delivered by scheduler jobs. Init() must come first, as requests are
 * refused with -1 until then and again after UnInit().
 */
#include "Platform.h"

#include "Module.h"

#include <algorithm>
#include <climits>

namespace Orvex::sim {
namespace {

constexpr std::chrono::seconds kPatience{60};

bool NeedsLogin(orvex_cmd_e command)
{
    return command != ORVEX_CMD_LOGIN && command != ORVEX_CMD_LOGIN_WITH_ENCRYPTION &&
           command != ORVEX_CMD_RECONNECT_TO_CMS;
}

} // namespace

Platform::Platform(std::optional<orvex_func_mdl_e> omitted)
{
    for (const auto make :
         {MakeGeneral, MakeReal, MakePrison, MakeTalk, MakePlayback, MakePtz, MakeAlarm, MakeTvWall, MakeBay,
          MakeExtraM, MakeCall, MakeAlarmBusiness, MakePec, MakeIntelligent}) {
        std::unique_ptr<ModuleCore> pModule = make(*this);
        // A module tells its id only once it is made, so the omitted one is made too and dropped
        // here. An empty optional differs from every id and keeps them all.
        if (const orvex_func_mdl_e id = pModule->Interface().GetFuncType(); id != omitted)
            m_modules[id] = std::move(pModule);
    }
}

Platform::~Platform()
{
    UnInit();
}

int Platform::Init()
{
    const auto lock = Lock();
    m_bRunning = true;
    return 0;
}

int Platform::UnInit()
{
    {
        const auto lock = Lock();
        if (!std::exchange(m_bRunning, false))
            return 0;
        m_held.clear();
    }
    // The lock is given up by now, so that a callback still running can send a request and get its
    // refusal.
    m_scheduler.Stop();
    m_earlyAnswers.Stop();
    for (const auto& [id, pModule] : m_modules)
        pModule->Stop();
    return 0;
}

IORVEXFuncBase* Platform::GetFuncMdl(orvex_func_mdl_e id)
{
    const auto found = m_modules.find(id);
    return found == m_modules.end() ? nullptr : &found->second->Interface();
}

int Platform::SetConfig(orvex_config_deviceid_type_e form, orvex_config_alarm_e alarms,
                        orvex_config_devid_lookup_e lookup)
{
    return Record("SetConfig", {form, alarms, lookup});
}

int Platform::SetDevInfoCompressType(int nKind)
{
    return Record("SetDevInfoCompressType", {nKind});
}

int Platform::GetSequence()
{
    // Stays within 1 to INT_MAX: a count of 2147483646 gives 2147483647, and the next one gives 1.
    // Zero never comes out, as Submit() takes it for a missing sequence.
    return static_cast<int>(m_nSequences++ % INT_MAX) + 1;
}

int Platform::NextSequence() const
{
    return static_cast<int>(m_nSequences % INT_MAX) + 1;
}

int Platform::SetORVEXParam(ORVEX_Param_t* pParam)
{
    return Record("SetORVEXParam", {pParam->szUserIdFlag});
}

int Platform::Submit(ModuleCore& module, Request request, tevo::DRef<ORVEXCBMessage> pAnswer,
                     const std::function<void(ORVEXCBMessage&)>& site)
{
    using Timing = Reaction::Timing;

    if (request.sequence == 0)
        request.sequence = GetSequence();
    pAnswer->m_cmd = request.command;
    pAnswer->m_sequence = request.sequence;

    auto lock = Lock();
    Log(request);
    // Taken before the check for a running platform, so a request refused for that uses up a turn
    // of its script too.
    const Reaction reaction = ReactionTo(request);
    if (!m_bRunning || reaction.timing == Timing::Refused)
        return -1;
    if (reaction.timing == Timing::Never)
        return request.sequence;

    // A scripted result wins over the missing login, and both leave the site function out.
    if (reaction.result)
        pAnswer->m_retVal = *reaction.result;
    else if (!m_user && NeedsLogin(request.command))
        pAnswer->m_retVal = kNoConnection;
    else
        site(*pAnswer);
    std::vector<FollowUp> followUps = std::exchange(m_followUps, {});
    // Comes last, so that a script can change a failed answer as well as a filled one.
    if (reaction.edit)
        reaction.edit(*pAnswer);

    // The job keeps the answer and what is to follow it. Follow-ups are posted after the last
    // copy, so their delays count from there, and those of a held answer wait for its release.
    Scheduler::Job delivery = [this, &module, pAnswer = std::move(pAnswer), nCopies = reaction.copies,
                               followUps = std::move(followUps)] {
        for (int i = 0; i < nCopies; ++i)
            module.Deliver(*pAnswer);
        for (const FollowUp& followUp : followUps)
            Post(followUp.job, followUp.delay);
    };
    if (reaction.timing == Timing::Held) {
        m_held.push_back(std::move(delivery));
    } else if (reaction.timing == Timing::Early) {
        // This thread waits for the delivery, whose callback may need the lock on another thread.
        lock.unlock();
        (m_scheduler.IsCurrentThread() ? m_scheduler : m_earlyAnswers).PostAndWait(delivery);
    } else {
        // Under the lock, so that answers leave in the order in which the site gave them.
        Post(std::move(delivery), reaction.delay);
    }
    return request.sequence;
}

Reaction Platform::ReactionTo(const Request& request)
{
    const auto found = m_scripts.find(request.operation);
    if (found == m_scripts.end())
        return m_policy ? m_policy(request) : Reaction();

    std::deque<Scripted>& scripts = found->second;
    Reaction reaction = scripts.front().reaction;
    // A script for 2 turns counts down to 1 and stays, then to 0 and makes room for the next one.
    // kAlways is not counted, so scripts queued behind it are not reached.
    if (scripts.front().nTimes != kAlways && --scripts.front().nTimes <= 0)
        scripts.pop_front();
    // An empty queue must go, since front() above and the count in Record() take an entry to mean
    // a script.
    if (scripts.empty())
        m_scripts.erase(found);
    return reaction;
}

void Platform::Log(const Request& request)
{
    if (m_log) {
        m_log->push_back(request);
        m_logged.notify_all();
    }
}

int Platform::Record(const std::string& operation, Args args)
{
    const auto lock = Lock();
    const Request request{operation, ORVEX_CMD_UNKNOWN, std::move(args)};
    Log(request);
    // The policy is for requests; only a script of its own changes what such an operation gives.
    if (m_scripts.count(operation) == 0)
        return 0;
    const Reaction reaction = ReactionTo(request);
    return reaction.timing == Reaction::Timing::Refused ? -1 : reaction.result.value_or(0);
}

void Platform::Post(Scheduler::Job job, std::chrono::nanoseconds delay)
{
    m_scheduler.Post(std::move(job), delay);
}

void Platform::AfterAnswer(Scheduler::Job job, std::chrono::nanoseconds delay)
{
    m_followUps.push_back({std::move(job), delay});
}

void Platform::Script(const std::string& operation, Reaction reaction, int nTimes)
{
    const auto lock = Lock();
    m_scripts[operation].push_back({std::move(reaction), nTimes});
}

void Platform::ClearScripts()
{
    const auto lock = Lock();
    m_scripts.clear();
}

void Platform::SetPolicy(std::function<Reaction(const Request&)> policy)
{
    const auto lock = Lock();
    m_policy = std::move(policy);
}

void Platform::ReleaseHeld()
{
    const auto lock = Lock();
    for (Scheduler::Job& delivery : std::exchange(m_held, {}))
        Post(std::move(delivery));
}

void Platform::StartRecording()
{
    const auto lock = Lock();
    m_log.emplace();
}

std::vector<Request> Platform::Requests(const std::string& operation)
{
    const auto lock = Lock();
    std::vector<Request> requests;
    // value() throws when StartRecording() has not been called.
    std::copy_if(m_log.value().begin(), m_log.value().end(), std::back_inserter(requests),
                 [&](const Request& request) { return operation.empty() || request.operation == operation; });
    return requests;
}

std::vector<Request> Platform::WaitForRequests(const std::string& operation, size_t nCount)
{
    auto lock = Lock();
    // The wait gives up one level of the recursive mutex, so a caller that holds the lock already
    // would keep other threads from logging the request.
    if (!m_logged.wait_for(lock, kPatience, [&] { return Requests(operation).size() >= nCount; }))
        throw std::runtime_error("the platform waited in vain for the request " + operation);
    return Requests(operation);
}

void Platform::Notify(orvex_func_mdl_e module, tevo::DRef<ORVEXCBMessage> pMsg)
{
    Post([this, module, pMsg = std::move(pMsg)] { Deliver(module, *pMsg); });
}

int Platform::Deliver(orvex_func_mdl_e module, ORVEXCBMessage& msg)
{
    return m_modules.at(module)->Deliver(msg);
}

void Platform::DropLogin()
{
    const auto lock = Lock();
    // From here on, unscripted requests that need a login fail with kNoConnection, even before the
    // notice has been delivered.
    m_user.reset();
    Notify(ORVEX_FUNC_GENERAL, MakeNotice(ORVEX_CMD_CMS_CLOSE));
}

void Platform::Flush()
{
    m_scheduler.PostAndWait([] {});
}

} // namespace Orvex::sim
