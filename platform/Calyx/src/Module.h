#pragma once

#include "Listeners.h"
#include "Organisation.h"
#include "Platform.h"
#include "Results.h"

namespace Orvex::sim {

/// What the simulated modules share: their listeners, and the way a request is sent.
class ModuleCore
{
public:
    explicit ModuleCore(Platform& platform) : m_platform(platform) {}
    virtual ~ModuleCore() = default;

    virtual IORVEXFuncBase& Interface() = 0;
    /// At the entity's UnInit(): a module with threads of its own ends them here.
    virtual void Stop() {}

    int Deliver(ORVEXCBMessage& msg) { return m_listeners.Deliver(msg); }

protected:
    /// A request that the site only acknowledges.
    int Send(Request request)
    {
        return Send<ORVEXCBMessage>(std::move(request), [](ORVEXCBMessage&) {});
    }

    /// A request whose answer the site fills. `site` runs before this returns, under the site's lock, unless
    /// a script or the missing login fails the request first; it may set the answer's m_retVal.
    template <class Answer, class Site>
    int Send(Request request, Site site) // NOLINT(performance-unnecessary-value-param): it is moved
    {
        return m_platform.Submit(*this, std::move(request), tevo::MakeRef<Answer>(),
                                 [&site](ORVEXCBMessage& answer) { site(static_cast<Answer&>(answer)); });
    }

    /// A request for one camera. The site refuses it with 9, as a platform does, when no tree holds the
    /// camera; `site` fills the answer to the others.
    template <class Answer, class Site>
    int SendFor(std::string_view cameraId, Request request, Site site)
    {
        return Send<Answer>(std::move(request), [&](Answer& answer) {
            if (!RefuseUnknownCamera(m_platform, cameraId, answer))
                site(answer);
        });
    }

    /// The same for a request that the site only acknowledges.
    int SendFor(std::string_view cameraId, Request request)
    {
        return SendFor<ORVEXCBMessage>(cameraId, std::move(request), [](ORVEXCBMessage&) {});
    }

    Platform& m_platform;
    Listeners m_listeners;
};

template <class Base, orvex_func_mdl_e kId>
class Module : public Base, public ModuleCore
{
public:
    using ModuleCore::ModuleCore;

    IORVEXFuncBase& Interface() override { return *this; }
    orvex_func_mdl_e GetFuncType() override { return kId; }

    int AddCallbackInfo(fORVEXCallback pFun, void* pUser) override
    {
        m_listeners.Add(pFun, pUser);
        return 0;
    }

    int DelCallbackInfo(fORVEXCallback pFun, void* pUser) override
    {
        return m_listeners.Remove(pFun, pUser) ? 0 : -1;
    }
};

/// An answer together with the storage behind its pointers, which is freed with it.
template <class Answer, class Storage = std::string>
struct Owning : Answer
{
    Storage storage;
};

std::unique_ptr<ModuleCore> MakeAlarm(Platform& platform);
std::unique_ptr<ModuleCore> MakeAlarmBusiness(Platform& platform);
std::unique_ptr<ModuleCore> MakeBay(Platform& platform);
std::unique_ptr<ModuleCore> MakeCall(Platform& platform);
std::unique_ptr<ModuleCore> MakeExtraM(Platform& platform);
std::unique_ptr<ModuleCore> MakeGeneral(Platform& platform);
std::unique_ptr<ModuleCore> MakeIntelligent(Platform& platform);
std::unique_ptr<ModuleCore> MakePec(Platform& platform);
std::unique_ptr<ModuleCore> MakePlayback(Platform& platform);
std::unique_ptr<ModuleCore> MakePrison(Platform& platform);
std::unique_ptr<ModuleCore> MakePtz(Platform& platform);
std::unique_ptr<ModuleCore> MakeReal(Platform& platform);
std::unique_ptr<ModuleCore> MakeTalk(Platform& platform);
std::unique_ptr<ModuleCore> MakeTvWall(Platform& platform);

} // namespace Orvex::sim
