#include "Platform.h"

#include <tevo/Immortal.h>

namespace Orvex {
namespace {

// The entities are shared with their Control handles, so that a test can still read the request log after the
// library has released one.
struct LiveEntities
{
    std::mutex mutex;
    std::map<IORVEXEntity*, std::shared_ptr<sim::Platform>> owners;
};

thread_local IORVEXEntity* t_pLastCreated = nullptr;
thread_local bool t_bFailNext = false;
thread_local std::optional<orvex_func_mdl_e> t_omitFromNext;

} // namespace

IORVEXEntity* ORVEXFactory::CreateSDKEntity(ORVEX_CreateParam_t*, sdk_entity_type_e)
{
    if (std::exchange(t_bFailNext, false))
        return nullptr;
    const auto pPlatform = std::make_shared<sim::Platform>(std::exchange(t_omitFromNext, std::nullopt));

    auto& live = tevo::Immortal<LiveEntities>();
    const std::lock_guard lock(live.mutex);
    live.owners[pPlatform.get()] = pPlatform;
    return t_pLastCreated = pPlatform.get();
}

void ORVEXFactory::ReleaseSDKEntity(IORVEXEntity* pEntity, sdk_entity_type_e)
{
    auto& live = tevo::Immortal<LiveEntities>();
    std::unique_lock lock(live.mutex);
    const auto released = live.owners.extract(pEntity);
    lock.unlock(); // the entity is destroyed outside the lock
}

std::shared_ptr<sim::Control> sim::Control::LastCreated()
{
    auto& live = tevo::Immortal<LiveEntities>();
    const std::lock_guard lock(live.mutex);
    const auto found = live.owners.find(t_pLastCreated);
    return found == live.owners.end() ? nullptr : found->second;
}

void sim::Control::FailNextEntity()
{
    t_bFailNext = true;
}

void sim::Control::OmitModuleFromNextEntity(orvex_func_mdl_e id)
{
    t_omitFromNext = id;
}

} // namespace Orvex
