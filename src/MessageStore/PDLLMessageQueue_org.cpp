#include "MessageStore/PDLLMessageQueue.h"

#include "Common/Text.h"

#include <array>

namespace {

/// The first three '$' fields of an item. When it has fewer, the reading starts over at its first.
std::array<std::string, 3> FieldsOf(std::string_view item)
{
    const std::vector<std::string> fields = Split(item, '$');
    return {fields[0], fields[1 % fields.size()], fields[2 % fields.size()]};
}

bool ListsDevices(orvex_change_type_e type)
{
    return type == ORVEX_CORE_CHANGE_ADD_DEV || type == ORVEX_CORE_CHANGE_MODIFY_DEV ||
           type == ORVEX_CORE_CHANGE_DEL_DEV;
}

} // namespace

void CPDLLMessageQueue::RegisterOrgHandlers()
{
    RegisterHandler(PDLL_MSG_DEVICE_CHANGE, &CPDLLMessageQueue::OnOrvexCallBackDeviceChange);
    RegisterHandler(PDLL_MSG_ORG_DEV_CHANGE, &CPDLLMessageQueue::OnOrvexCallBackOrgDevChangeNew);
    RegisterHandler(PDLL_MSG_AREA_CHANGE, &CPDLLMessageQueue::OnOrvexCallBackAreaChange);
    RegisterHandler(PDLL_MSG_RELATION_CHANGE, &CPDLLMessageQueue::OnOrvexCallBackRelationChange);
    RegisterHandler(PDLL_MSG_DEVICE_STATUS, &CPDLLMessageQueue::OnOrvexCallBackDevStatus);
    RegisterHandler(PDLL_MSG_NVR_CHNL_STATUS, &CPDLLMessageQueue::OnOrvexCallBackNvrChnlStatus);
    RegisterHandler(PDLL_MSG_CHNL_ID_BY_SITE_CODE, &CPDLLMessageQueue::WakeWaiter);
    RegisterHandler(PDLL_MSG_ORG_CHANGE, &CPDLLMessageQueue::OnORVEXCallbackOrgChange);
    RegisterHandler(PDLL_MSG_PERSON_CHANGE, &CPDLLMessageQueue::OnORVEXCallbackPersonChange);
}

void CPDLLMessageQueue::OnOrvexCallBackDeviceChange(PDLLDeviceChangeInfo& msg)
{
    if (!ListsDevices(msg.changeType)) {
        // No wait for the logout's answer: only this thread could handle it.
        if (msg.changeType == ORVEX_CORE_CHANGE_LOCK_USER)
            m_owner.Logout(0);
        m_pDeviceChangeCB.Fire(m_nPDLLHandle, msg.changeType, "", "", "");
        return;
    }

    const std::vector<std::string> items = Split(msg.szMsgInfo, ',');
    for (const std::string& item : items) {
        if (item.empty() && &item != &items.back())
            return; // an empty item before a comma ends the list
        const auto [first, second, third] = FieldsOf(item);
        if (msg.changeType == ORVEX_CORE_CHANGE_MODIFY_DEV)
            m_pDeviceChangeCB.Fire(m_nPDLLHandle, msg.changeType, first.c_str(), third.c_str(),
                                   second.c_str());
        else
            m_pDeviceChangeCB.Fire(m_nPDLLHandle, msg.changeType, first.c_str(), second.c_str(), "");
    }
}

void CPDLLMessageQueue::OnOrvexCallBackOrgDevChangeNew(PDLLOrgDevChangeInfoNew& msg)
{
    m_pOrgDevChangeNewCB.Fire(m_nPDLLHandle, msg.orgchangeType, msg.strOrgCode.c_str());
}

void CPDLLMessageQueue::OnOrvexCallBackAreaChange(PDLLAreaChangeInfo&)
{
    m_pAreaChangeCB.Fire(m_nPDLLHandle);
}

void CPDLLMessageQueue::OnOrvexCallBackRelationChange(PDLLRelationChangeInfo&)
{
    m_pRelationChangeCB.Fire(m_nPDLLHandle);
}

void CPDLLMessageQueue::OnOrvexCallBackDevStatus(PDLLDeviceStatusInfo& msg)
{
    m_pDevStatusCB.Fire(m_nPDLLHandle, msg.szDevId, msg.nStatus);
}

void CPDLLMessageQueue::OnOrvexCallBackNvrChnlStatus(PDLLNVRChnStatusInfo& msg)
{
    m_pNVRChnlStatusCB.Fire(m_nPDLLHandle, msg.szChnId, msg.nStatus);
}

void CPDLLMessageQueue::OnORVEXCallbackOrgChange(PDLLOrgChangeInfo& msg)
{
    m_pOrgChangeCB.Fire(m_nPDLLHandle, msg.nChangeType, static_cast<uint32_t>(msg.records.size()),
                        msg.records.data());
}

void CPDLLMessageQueue::OnORVEXCallbackPersonChange(PDLLPersonChangeInfo& msg)
{
    m_pPersonChangeCB.Fire(m_nPDLLHandle, msg.nChangeType, static_cast<uint32_t>(msg.records.size()),
                           msg.records.data());
}
