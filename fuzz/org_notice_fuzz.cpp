// The texts of the change notices, which the library splits into items, fields and database ids.

#include <Calyx/OrgMessages.h>
#include <Calyx/PersonMessages.h>
#include <Calyx/Simulation.h>
#include <orvex/ORVEX_Core.h>
#include <tevo/Immortal.h>

#include <cstdlib>

namespace {

constexpr int kTimeoutMs = 60000;

void Require(bool bCondition)
{
    if (!bCondition)
        std::abort();
}

int32_t OnDeviceChange(int32_t, uint32_t, const char* szFirst, const char* szSecond, const char* szThird,
                       void*)
{
    for (const char* szField : {szFirst, szSecond, szThird})
        Require(!std::strpbrk(szField, ",$"));
    return 0;
}

struct Client
{
    Client()
    {
        Require(ORVEX_Create(ORVEX_CORE_SDK_SERVER, h) == 0);
        platform = Orvex::sim::Control::LastCreated();
        Login_Info_t login{};
        tevo::CopyText(login.szUsername, "demo");
        tevo::CopyText(login.szPassword, "demo");
        Require(ORVEX_Login(h, &login, kTimeoutMs) == 0);
        ORVEX_SetORVEXDeviceChangeCallback(h, OnDeviceChange, nullptr);
    }

    int32_t h = -1;
    std::shared_ptr<Orvex::sim::Control> platform;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    using namespace Orvex;
    const Client& client = tevo::Immortal<Client>();
    const std::string text(pData, pData + nSize);

    for (const group_change_type_e code : {GROUP_CHANGE_ADD_DEV, GROUP_CHANGE_MODIFY_DEV}) {
        const auto pNotice = sim::MakeNotice<OrgChangeMsg>(ORVEX_CMD_GROUP_CHANGE);
        pNotice->nChangeCode = code;
        text.copy(pNotice->szMsg, sizeof pNotice->szMsg); // a long text leaves no terminator
        client.platform->Deliver(ORVEX_FUNC_GENERAL, *pNotice);
    }
    for (const int nType : {ZEPHT_GROUP_CHANGE_ORG_DELETED, ZEPHT_GROUP_CHANGE_PERSON_DELETED}) {
        const auto pNotice = sim::MakeNotice<ZephtGroupChangeMsg>(ORVEX_CMD_ZEPHT_GROUP_CHANGE);
        pNotice->nChangeType = nType;
        pNotice->strChange = text;
        client.platform->Deliver(ORVEX_FUNC_GENERAL, *pNotice);
    }

    // Brings back what was deleted, and returns only when the worker has handled the notices.
    int32_t nCount = 0;
    Require(ORVEX_LoadAllPersonInfo(client.h, nCount, kTimeoutMs) == 0);
    Require(ORVEX_LoadOrgInfoByType(client.h, ORVEX_CORE_ORG_NODE_TYPE_DEPARTMENT, nCount, kTimeoutMs) == 0);
    return 0;
}
