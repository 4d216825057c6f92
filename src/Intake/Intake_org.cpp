#include "Common/ResultOf.h"
#include "Common/Text.h"
#include "DataMgr/GroupData.h"
#include "Intake/CommandTable.h"

#include <Calyx/OrgMessages.h>

namespace intake {
namespace {

void OnGroupAnswer(Context& context, const Orvex::ORVEXCBMessage& msg)
{
    if (msg.m_msgType != Orvex::ORVEX_MSG_NOTIFY)
        GenericAck(context, msg);
}

void OnTree(Context& context, const Orvex::GetAllOrgMsg& msg)
{
    const auto pAck = WithHeader(PDLL_MSG_CALLBACK, msg);
    if (msg.m_retVal == ORVEX_RET_SUCCESS && msg.m_struLoadOrgGroup) {
        // A failed copy must be answered here: the request's own answer follows, and that reports success.
        pAck->m_nRet = ResultOf("the copy of the tree", [&] {
            context.groupData.SetLoadOrgGroupInfo(*msg.m_struLoadOrgGroup);
            return ORVEX_RET_SUCCESS;
        });
    }
    Push(context, pAck);
    context.requests.RequestAlarmImagePath();
}

void PushDeviceChange(Context& context, orvex_change_type_e type, std::string items = {})
{
    const auto pChange = tevo::MakeRef<PDLLDeviceChangeInfo>(PDLL_MSG_DEVICE_CHANGE);
    pChange->changeType = type;
    pChange->szMsgInfo = std::move(items);
    Push(context, pChange);
}

void PushOrgDevChange(Context& context, orvex_org_change_type_e type, std::string codes = {})
{
    const auto pChange = tevo::MakeRef<PDLLOrgDevChangeInfoNew>(PDLL_MSG_ORG_DEV_CHANGE);
    pChange->orgchangeType = type;
    pChange->strOrgCode = std::move(codes);
    Push(context, pChange);
}

void Append(std::string& list, char separator, const std::string& item)
{
    if (!list.empty())
        list += separator;
    list += item;
}

void OnGroupChange(Context& context, const Orvex::OrgChangeMsg& msg)
{
    TEVO_LOG_INFO("ORVEX_CMD_GROUP_CHANGE pOrvexMsg->nChangeCode=%d", msg.nChangeCode);
    const auto type = static_cast<orvex_change_type_e>(msg.nChangeCode);
    switch (msg.nChangeCode) {
    case Orvex::GROUP_CHANGE_ADD_DEV:
    case Orvex::GROUP_CHANGE_MODIFY_DEV:
    case Orvex::GROUP_CHANGE_DEL_DEV:
        return PushDeviceChange(context, type, TextOf(msg.szMsg));
    case Orvex::GROUP_CHANGE_ADD_ORG:
    case Orvex::GROUP_CHANGE_MODIFY_ORG:
    case Orvex::GROUP_CHANGE_DELETE_ORG:
    case Orvex::GROUP_CHANGE_LOCK_USER:
        return PushDeviceChange(context, type);
    case Orvex::GROUP_CHANGE_MODIFY_USER:
        TEVO_LOG_INFO(" pOrvexMsg->nChangeCode == Orvex::GROUP_CHANGE_MODIFY_USER ");
        return PushDeviceChange(context, ORVEX_CORE_CHANGE_ROLE_ORG);
    }
    TEVO_LOG_INFO("ORVEX_CMD_GROUP_CHANGE  pOrvexMsg->nChangeCode=%d  break;", msg.nChangeCode);
}

std::string JoinCodes(const std::vector<std::string>& codes)
{
    std::string list;
    for (const std::string& code : codes) {
        if (!code.empty())
            Append(list, '|', code);
    }
    return list;
}

void OnAddOrg(Context& context, const Orvex::AddOrgMsg& msg)
{
    PushOrgDevChange(context, ORVEX_CORE_ORG_CHANGE_ADD_ORG, JoinCodes(msg.m_struAddOrg.vecOrgCodeId));
    PushDeviceChange(context, ORVEX_CORE_CHANGE_ADD_ORG);
}

void OnModifyOrg(Context& context, const Orvex::ModifyOrgMsg& msg)
{
    PushOrgDevChange(context, ORVEX_CORE_ORG_CHANGE_MODIFY_ORG, JoinCodes(msg.m_struModifyOrg.vecOrgCodeId));
    PushDeviceChange(context, ORVEX_CORE_CHANGE_MODIFY_ORG);
}

void OnDeleteOrg(Context& context, const Orvex::DeleteOrgMsg& msg)
{
    PushOrgDevChange(context, ORVEX_CORE_ORG_CHANGE_DELETE_ORG,
                     JoinCodes(msg.m_struDeleteOrg.vecDeleteOrgId));
    PushDeviceChange(context, ORVEX_CORE_CHANGE_DELETE_ORG);
}

std::string ListMemberships(const Orvex::tagOperatorDevice& devices)
{
    std::string items;
    for (const auto& [deviceId, orgIds] : devices.mapDeviceIdToOrgId) {
        for (const std::string& orgId : orgIds)
            Append(items, ',', tevo::Format("%s$%s", orgId.c_str(), deviceId.c_str()));
    }
    return items;
}

void OnAddDevice(Context& context, const Orvex::AddDeviceMsg& msg)
{
    PushOrgDevChange(context, ORVEX_CORE_ORG_CHANGE_ADD_DEV);

    std::map<std::string, std::vector<std::string>> devicesByOrg;
    for (const auto& [deviceId, orgIds] : msg.m_struAddDevice.mapDeviceIdToOrgId) {
        for (const std::string& orgId : orgIds)
            devicesByOrg[orgId].push_back(deviceId);
    }
    for (const auto& [orgId, deviceIds] : devicesByOrg)
        context.groupData.AddDeviceIdtoOrg(orgId, deviceIds);

    PushDeviceChange(context, ORVEX_CORE_CHANGE_ADD_DEV, ListMemberships(msg.m_struAddDevice));
}

void OnDeleteDevice(Context& context, const Orvex::DeleteDeviceMsg& msg)
{
    PushOrgDevChange(context, ORVEX_CORE_ORG_CHANGE_DEL_DEV);
    PushDeviceChange(context, ORVEX_CORE_CHANGE_DEL_DEV, ListMemberships(msg.m_struDeleteDevice));
}

void OnModifyDevice(Context& context, const Orvex::ModifyDeviceMsg& msg)
{
    std::string items;
    for (const Orvex::tagModifyDeviceEx& move : msg.m_struModifyDevice.vec_ModifyDevice) {
        Append(items, ',',
               tevo::Format("%s$%s$%s", move.strDeviceId.c_str(), move.szNewCodeId.c_str(),
                            move.szOldCodeId.c_str()));
    }
    PushOrgDevChange(context, ORVEX_CORE_ORG_CHANGE_MODIFY_DEV);
    PushDeviceChange(context, ORVEX_CORE_CHANGE_MODIFY_DEV, std::move(items));
}

template <orvex_org_change_type_e kType>
void OnBareChange(Context& context, const Orvex::ORVEXCBMessage&)
{
    PushOrgDevChange(context, kType);
}

void OnAreaChange(Context& context, const Orvex::ORVEXCBMessage&)
{
    Push(context, tevo::MakeRef<PDLLAreaChangeInfo>(PDLL_MSG_AREA_CHANGE));
}

void OnRelationChange(Context& context, const Orvex::ORVEXCBMessage&)
{
    Push(context, tevo::MakeRef<PDLLRelationChangeInfo>(PDLL_MSG_RELATION_CHANGE));
}

} // namespace

void AddOrgCommands(CommandTable& table)
{
    using namespace Orvex;
    table.Add({ORVEX_CMD_GET_GROUP}, OnGroupAnswer);
    table.Add({ORVEX_CMD_MESSAGE_GET_ALL_ORG_TREE}, OnTree);
    table.Add({ORVEX_CMD_GET_DEVICE_LIST, ORVEX_CMD_GET_DEVICES_INFO}, GenericAck);

    table.Add({ORVEX_CMD_GROUP_CHANGE}, OnGroupChange);
    table.Add({ORVEX_CMD_MESSAGE_ADD_ORG}, OnAddOrg);
    table.Add({ORVEX_CMD_MESSAGE_MODIFY_ORG}, OnModifyOrg);
    table.Add({ORVEX_CMD_MESSAGE_DELETE_ORG}, OnDeleteOrg);
    table.Add({ORVEX_CMD_MESSAGE_ADD_DEVICE}, OnAddDevice);
    table.Add({ORVEX_CMD_MESSAGE_MODIFY_DEVICE}, OnModifyDevice);
    table.Add({ORVEX_CMD_MESSAGE_DELETE_DEVICE}, OnDeleteDevice);
    table.Add({ORVEX_CMD_MESSAGE_USER_ROLE_CHANGED}, OnBareChange<ORVEX_CORE_ORG_CHANGE_USER_ROLE>);
    table.Add({ORVEX_CMD_MESSAGE_ROLE_ORG_CHANGED}, OnBareChange<ORVEX_CORE_ORG_CHANGE_ROLE_ORG>);
    table.Add({ORVEX_CMD_MESSAGE_LOGIC_ORG_CHANGED}, OnBareChange<ORVEX_CORE_ORG_CHANGE_LOGIC_ORG>);
    table.Add({ORVEX_CMD_MESSAGE_CHANNEL_RIGHT_CHANGED}, OnBareChange<ORVEX_CORE_ORG_CHANGE_CHANNEL_RIGHT>);
    table.Add({ORVEX_CMD_MESSAGE_CODEINFO_CHANGED}, OnBareChange<ORVEX_CORE_ORG_CHANGE_CODEINFO>);
    table.Add({ORVEX_CMD_EXTRA_M_NOTIFY_AREA_CHANGE}, OnAreaChange);
    table.Add({ORVEX_CMD_EXTRA_M_NOTIFY_RELATION_CHANGE}, OnRelationChange);
}

} // namespace intake
