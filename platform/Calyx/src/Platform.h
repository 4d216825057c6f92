#pragma once

#include "Scheduler.h"

#include <Calyx/Entity.h>
#include <Calyx/Simulation.h>

#include <atomic>
#include <deque>
#include <map>
#include <typeindex>

namespace Orvex::sim {

class ModuleCore;

/// The simulated entity: turns requests into answers, as the scripts or the built-in site decide.
class Platform final : public IORVEXEntity, public Control
{
public:
    explicit Platform(std::optional<orvex_func_mdl_e> omitted);
    ~Platform() override;

    /// For the control functions of the features.
    static Platform& Of(Control& control) { return static_cast<Platform&>(control); }

    int Init() override;
    int UnInit() override;
    IORVEXFuncBase* GetFuncMdl(orvex_func_mdl_e id) override;
    int SetConfig(orvex_config_deviceid_type_e form, orvex_config_alarm_e alarms,
                  orvex_config_devid_lookup_e lookup) override;
    int SetDevInfoCompressType(int nKind) override;
    int GetSequence() override;
    int SetORVEXParam(ORVEX_Param_t* pParam) override;

    void Script(const std::string& operation, Reaction reaction, int nTimes) override;
    void ClearScripts() override;
    void SetPolicy(std::function<Reaction(const Request&)> policy) override;
    void ReleaseHeld() override;
    void StartRecording() override;
    std::vector<Request> Requests(const std::string& operation) override;
    std::vector<Request> WaitForRequests(const std::string& operation, size_t nCount) override;
    void Notify(orvex_func_mdl_e module, tevo::DRef<ORVEXCBMessage> pMsg) override;
    int Deliver(orvex_func_mdl_e module, ORVEXCBMessage& msg) override;
    void DropLogin() override;
    void Flush() override;
    int NextSequence() const override;

    /// Behind ModuleCore::Send(). A request without a sequence is given a fresh one.
    int Submit(ModuleCore& module, Request request, tevo::DRef<ORVEXCBMessage> pAnswer,
               const std::function<void(ORVEXCBMessage&)>& site);
    /// Logs an operation that sends nothing, and returns 0, or what a script of it says: the result of
    /// Fail(), or -1 for Refuse().
    int Record(const std::string& operation, Args args);
    /// Runs a job on the platform's thread, without the site's lock.
    void Post(Scheduler::Job job, std::chrono::nanoseconds delay = {});

    template <class T>
    T& ModuleAs(orvex_func_mdl_e id)
    {
        return static_cast<T&>(*m_modules.at(id));
    }

    /// The site's lock. It is never held while a callback runs.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(m_mutex); }

    // Under the site's lock:

    /// From a site function: runs the job on the platform's thread after the answer has been delivered.
    void AfterAnswer(Scheduler::Job job, std::chrono::nanoseconds delay = {});

    /// The site's one T, made on first use: the state that a feature keeps between requests.
    template <class T>
    T& State()
    {
        std::shared_ptr<void>& pState = m_states[typeid(T)];
        if (!pState)
            pState = std::make_shared<T>();
        return *static_cast<T*>(pState.get());
    }

    /// The name of the user who is logged in.
    std::optional<std::string>& User() { return m_user; }

private:
    struct Scripted
    {
        Reaction reaction;
        int nTimes;
    };
    struct FollowUp
    {
        Scheduler::Job job;
        std::chrono::nanoseconds delay;
    };

    Reaction ReactionTo(const Request& request);
    void Log(const Request& request);

    std::map<orvex_func_mdl_e, std::unique_ptr<ModuleCore>> m_modules; // fixed after construction
    std::atomic<unsigned int> m_nSequences{0};

    std::recursive_mutex m_mutex;
    bool m_bRunning = false;
    std::optional<std::string> m_user;
    std::map<std::type_index, std::shared_ptr<void>> m_states;
    std::vector<FollowUp> m_followUps;
    std::map<std::string, std::deque<Scripted>> m_scripts;
    std::function<Reaction(const Request&)> m_policy;
    std::vector<Scheduler::Job> m_held;
    std::optional<std::vector<Request>> m_log;
    std::condition_variable_any m_logged;

    // A request waits for its early answer, so that must not queue behind a picture monitor's callback, which
    // may be waiting for the requester.
    Scheduler m_earlyAnswers;
    Scheduler m_scheduler;
};

} // namespace Orvex::sim
