#include "MessageStore/PictureService.h"

#include "Common/Text.h"

#include <orvex/ORVEX_Core_Error.h>
#include <tevo/Contain.h>
#include <tevo/Immortal.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {

constexpr SDK_Config kConfig{5, 5, '0'};

// The client's thread never takes this mutex at a count of 0, when EAS_Clean() waits for that thread: it gets
// here only from inside a delivery, and a use is counted until its deliveries have ended.
std::mutex g_pcsMutex;
int g_pcsModule = 0;

std::atomic<bool> g_bRegistered{false};

struct Uses
{
    std::mutex mutex; // after g_pcsMutex
    std::condition_variable delivered;
    std::vector<PictureService*> byAge;
};

} // namespace

PictureService::PictureService(Receiver receiver) : m_receiver(std::move(receiver))
{
    const std::lock_guard lock(g_pcsMutex);
    {
        auto& uses = tevo::Immortal<Uses>();
        const std::lock_guard usesLock(uses.mutex);
        uses.byAge.push_back(this);
    }
    if (g_pcsModule++ > 0)
        return;

    EAS_SetMsgPTSUpdateCallBack(mPTSUpDataCallBack, nullptr);
    EAS_SetMsgServiceCallBack(mServerCallBack, nullptr);
    EAS_SetPictureCallBack(mPicCallBack, nullptr);
    SDK_Config config = kConfig;
    tevo::Contain("the start of the picture service", [&] { EAS_Init(&config); });
}

PictureService::~PictureService()
{
    {
        auto& uses = tevo::Immortal<Uses>();
        std::unique_lock usesLock(uses.mutex);
        uses.byAge.erase(std::find(uses.byAge.begin(), uses.byAge.end(), this));
        uses.delivered.wait(usesLock, [this] { return m_nDeliveries == 0; });
    }

    const std::lock_guard lock(g_pcsMutex);
    if (--g_pcsModule > 0)
        return;
    g_bRegistered = false;
    tevo::Contain("the end of the picture service", [] {
        TEVO_LOG_INFO("UnInit After BreakPcs");
        EAS_Clean();
    });
}

bool PictureService::IsValidIpAndPort(const char* ip, int port)
{
    const auto isByte = [](const std::string& part) {
        return part.find_first_not_of("0123456789") == std::string::npos && tevo::ToInt(part) <= UINT8_MAX;
    };
    const std::vector<std::string> parts = Split(ip, '.');
    return parts.size() == 4 && std::all_of(parts.begin(), parts.end(), isByte) && port >= 0 &&
           port <= UINT16_MAX;
}

int PictureService::Connect2Pcs(const char* ip, int port)
{
    if (!IsValidIpAndPort(ip, port))
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    const int nRet = EAS_RegisterPCS(ip, port, EAS_ANY_CLIENT_ID);
    TEVO_LOG_INFO("EAS_RegisterPCS():IP = %s, port = %d, nRet= %d ", ip, port, nRet);
    if (nRet == ORVEX_RET_SUCCESS)
        g_bRegistered = true;
    return nRet;
}

bool PictureService::IsRegistered()
{
    return g_bRegistered;
}

template <class Delivery>
void PictureService::Deliver(Delivery delivery)
{
    auto& uses = tevo::Immortal<Uses>();
    std::unique_lock lock(uses.mutex);
    if (uses.byAge.empty())
        return;
    PictureService& newest = *uses.byAge.back();
    ++newest.m_nDeliveries;
    lock.unlock();

    tevo::Contain("the picture service", [&] { delivery(newest.m_receiver); });

    lock.lock();
    if (--newest.m_nDeliveries == 0)
        uses.delivered.notify_all();
}

void PictureService::mPTSUpDataCallBack(int op, PtsInfo* list, int num, void*)
{
    const int nCount = list ? std::max(num, 0) : 0;
    Deliver([&](const Receiver& receiver) { receiver.onServers(op, {list, list + nCount}); });

    if (op == EAS_PTS_ADDED && nCount > 0)
        EAS_AddPTS(list);
    else if (op == EAS_PTS_REMOVED && nCount > 0)
        EAS_DeletePTS(list->_serverId);
}

int PictureService::mPicCallBack(int, void* record, int length, void*)
{
    TEVO_LOG_INFO("[ORVEX]CPDLLMessageQueue::mPicCallBack()=====================");
    if (record && length >= static_cast<int>(sizeof(EAS_CarPass)))
        Deliver([&](const Receiver& receiver) { receiver.onCarPass(*static_cast<EAS_CarPass*>(record)); });
    return 0;
}
