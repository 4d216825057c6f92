#include "Common/Text.h"
#include "Intake/CommandTable.h"

#include <Calyx/PersonMessages.h>

namespace intake {
namespace {

tagDetailSingleOrgInfo Convert(const Orvex::OrgRecord& source)
{
    tagDetailSingleOrgInfo org{};
    CopyText(org.dbId, source.dbId);
    CopyText(org.szCode, source.szCode);
    CopyText(org.szName, source.szName);
    CopyText(org.szSN, source.szSN);
    CopyText(org.szType, source.szType);
    CopyText(org.szGpsX, source.szGpsX);
    CopyText(org.szGpsY, source.szGpsY);
    CopyText(org.szMemo, source.szMemo);
    org.domainId = source.domainId;
    org.state = source.state;
    return org;
}

tagSinglePersonInfo Convert(const Orvex::PersonRecord& source)
{
    tagSinglePersonInfo person{};
    CopyText(person.szDbID, source.szDbID);
    CopyText(person.szCode, source.szCode);
    CopyText(person.szName, source.szName);
    CopyText(person.szDeptCode, source.szDeptCode);
    CopyText(person.szSN, source.szSN);
    CopyText(person.szType, source.szType);
    CopyText(person.szOffice, source.szOffice);
    CopyText(person.szMobileNum, source.szMobileNum);
    CopyText(person.szVirtualNum, source.szVirtualNum);
    CopyText(person.szState, source.szState);
    return person;
}

DeptArea_Relation_t Convert(const Orvex::DeptAreaRecord& source)
{
    DeptArea_Relation_t relation{};
    CopyText(relation.szDeptCode, source.szDeptCode);
    CopyText(relation.szAreaCode, source.szAreaCode);
    return relation;
}

template <class Source>
auto Convert(const std::vector<Source>& sources)
{
    std::vector<decltype(Convert(sources.front()))> list;
    list.reserve(sources.size());
    for (const Source& source : sources)
        list.push_back(Convert(source));
    return list;
}

/// One record for each of the comma-separated database ids, empty but for that id.
template <class Record, size_t N>
std::vector<Record> RecordsOfIds(std::string_view ids, char (Record::*idField)[N])
{
    std::vector<Record> list;
    for (const std::string& id : Split(ids, ','))
        CopyText(list.emplace_back().*idField, id);
    return list;
}

void OnListOfKind(Context& context, const Orvex::GetGroupByTypeMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS) {
        const auto kind = static_cast<orvex_org_node_e>(msg.nNodeType);
        if (kind == ORVEX_CORE_ORG_NODE_TYPE_PERSION)
            context.store.SetPersonInfo(Convert(msg.vecPerson));
        else if (kind == ORVEX_CORE_ORG_NODE_TYPE_DEPAREAREL)
            context.store.SetDetAreaRelation(Convert(msg.vecRelation));
        else
            context.store.ReplaceOrgInfo(kind, Convert(msg.vecOrg));
    }
    PlainAck(context, msg);
}

/// The application gets the records without their database ids.
template <class Message, class Record>
void PushChange(Context& context, pdll_msg_type_e id, orvex_zepht_change_type_e type,
                const std::vector<Record>& list)
{
    const auto pChange = tevo::MakeRef<Message>(id);
    pChange->nChangeType = type;
    pChange->records.assign(list.begin(), list.end());
    Push(context, pChange);
}

void ChangeOrgs(Context& context, orvex_zepht_change_type_e type, const Orvex::ZephtGroupChangeMsg& msg)
{
    OrgCache::List list;
    if (type == ZEPHT_GROUP_CHANGE_ORG_DELETED) {
        list = RecordsOfIds(msg.strChange, &tagDetailSingleOrgInfo::dbId);
        context.store.DeleteOrgInfo(list);
    } else {
        list = Convert(msg.vecOrg);
        if (type == ZEPHT_GROUP_CHANGE_ORG_CHANGED)
            context.store.ChangeOrgInfo(list);
        else if (!list.empty())
            context.store.SetOrgInfo(static_cast<orvex_org_node_e>(tevo::ToInt(ViewOf(list.front().szType))),
                                     list);
    }
    PushChange<PDLLOrgChangeInfo>(context, PDLL_MSG_ORG_CHANGE, type, list);
}

int ChangePersons(Context& context, orvex_zepht_change_type_e type, const Orvex::ZephtGroupChangeMsg& msg)
{
    PersonCache::List list = type == ZEPHT_GROUP_CHANGE_PERSON_DELETED
                                 ? RecordsOfIds(msg.strChange, &tagSinglePersonInfo::szDbID)
                                 : Convert(msg.vecPerson);
    if (type == ZEPHT_GROUP_CHANGE_PERSON_ADDED)
        context.store.SetPersonInfo(list);
    else if (const int nRet = context.store.ChangePersonInfo(type, list); nRet != ORVEX_RET_SUCCESS)
        return nRet;
    PushChange<PDLLPersonChangeInfo>(context, PDLL_MSG_PERSON_CHANGE, type, list);
    return ORVEX_RET_SUCCESS;
}

int OnListChange(Context& context, const Orvex::ZephtGroupChangeMsg& msg)
{
    const auto type = static_cast<orvex_zepht_change_type_e>(msg.nChangeType);
    if (type >= ZEPHT_GROUP_CHANGE_PERSON_ADDED && type <= ZEPHT_GROUP_CHANGE_PERSON_DELETED)
        return ChangePersons(context, type, msg);
    if (type >= ZEPHT_GROUP_CHANGE_ORG_ADDED && type <= ZEPHT_GROUP_CHANGE_ORG_DELETED)
        ChangeOrgs(context, type, msg);
    return ORVEX_RET_SUCCESS;
}

} // namespace

void AddPersonCommands(CommandTable& table)
{
    table.Add({Orvex::ORVEX_CMD_GET_GROUP_BY_TYPE}, OnListOfKind);
    table.Add({Orvex::ORVEX_CMD_ZEPHT_GROUP_CHANGE}, OnListChange);
}

} // namespace intake
