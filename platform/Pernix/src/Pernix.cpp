#include <Pernix/Pernix.h>

#include "Site.h"

#include <Pernix/Simulation.h>
#include <tevo/Immortal.h>
#include <tevo/Text.h>

#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr int kFailed = -1;

template <class Function>
struct Callback
{
    Function pFun = nullptr;
    void* pUser = nullptr;
};

struct Service
{
    std::mutex mutex; // never held while a callback runs
    bool bStarted = false;
    Callback<fEASPTSUpdateCallBack> onServers;
    Callback<fEASPictureCallBack> onCarPass;
    std::unique_ptr<Pernix::sim::Site> pSite;

    std::optional<std::vector<std::string>> calls; // while a test has taken over
    int nNextRegistration = 0;

    void Log(std::string call)
    {
        if (calls)
            calls->push_back(std::move(call));
    }
};

template <class User>
auto WithService(User use)
{
    auto& service = tevo::Immortal<Service>();
    const std::lock_guard lock(service.mutex);
    return use(service);
}

} // namespace

int EAS_SetMsgPTSUpdateCallBack(fEASPTSUpdateCallBack pFun, void* pUser)
{
    WithService([&](Service& service) { service.onServers = {pFun, pUser}; });
    return 0;
}

// The simulated service has nothing to say about itself.
int EAS_SetMsgServiceCallBack(fEASServiceCallBack, void*)
{
    return 0;
}

int EAS_SetPictureCallBack(fEASPictureCallBack pFun, void* pUser)
{
    WithService([&](Service& service) { service.onCarPass = {pFun, pUser}; });
    return 0;
}

int EAS_Init(SDK_Config* pConfig)
{
    return WithService([&](Service& service) {
        service.Log(tevo::Format("EAS_Init(%d, %d, '%c')", pConfig->pcsRefreshTime, pConfig->ptsRefreshTime,
                                 pConfig->logLevel));
        return std::exchange(service.bStarted, true) ? kFailed : 0;
    });
}

int EAS_Clean()
{
    std::unique_ptr<Pernix::sim::Site> pSite; // goes after the lock, which its thread may be waiting for
    return WithService([&](Service& service) {
        service.Log("EAS_Clean()");
        service.onServers = {};
        service.onCarPass = {};
        pSite = std::move(service.pSite);
        return std::exchange(service.bStarted, false) ? 0 : kFailed;
    });
}

int EAS_RegisterPCS(const char* szIp, int nPort, int nClientId)
{
    return WithService([&](Service& service) {
        service.Log(tevo::Format("EAS_RegisterPCS(%s, %d, %d)", szIp, nPort, nClientId));
        const int nResult = service.bStarted ? std::exchange(service.nNextRegistration, 0) : kFailed;
        if (nResult == 0 && !service.calls && !service.pSite)
            service.pSite = std::make_unique<Pernix::sim::Site>();
        return nResult;
    });
}

int EAS_AddPTS(PtsInfo* pServers)
{
    WithService([&](Service& service) { service.Log(tevo::Format("EAS_AddPTS(%d)", pServers->_serverId)); });
    return 0;
}

int EAS_DeletePTS(int nServerId)
{
    WithService([&](Service& service) { service.Log(tevo::Format("EAS_DeletePTS(%d)", nServerId)); });
    return 0;
}

namespace Pernix::sim {

void TakeOver()
{
    std::unique_ptr<Site> pSite; // as in EAS_Clean()
    WithService([&](Service& service) {
        service.calls.emplace();
        pSite = std::move(service.pSite);
    });
}

void HandBack()
{
    WithService([](Service& service) { service.calls.reset(); });
}

std::vector<std::string> TakeCalls()
{
    return WithService([](Service& service) { return std::exchange(service.calls.value(), {}); });
}

void FailNextRegistration(int nResult)
{
    WithService([&](Service& service) { service.nNextRegistration = nResult; });
}

void AnnounceServers(int nOperation, std::vector<PtsInfo> servers)
{
    const auto [pFun, pUser] = WithService([](Service& service) { return service.onServers; });
    if (pFun)
        pFun(nOperation, servers.data(), static_cast<int>(servers.size()), pUser);
}

void SendCarPass(EAS_CarPass pass, int nLength)
{
    const auto [pFun, pUser] = WithService([](Service& service) { return service.onCarPass; });
    if (pFun)
        pFun(0, &pass, nLength, pUser);
}

} // namespace Pernix::sim
