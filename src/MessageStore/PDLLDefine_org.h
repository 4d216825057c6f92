#pragma once

#include "MessageStore/PDLLDefine.h"

#include <orvex/define/org.h>
#include <orvex/define/person.h>

#include <string>
#include <vector>

// The notices about the organisation, its devices and its persons.

struct PDLLDeviceChangeInfo : tevo::DMessage
{
    using DMessage::DMessage;

    orvex_change_type_e changeType{};
    std::string szMsgInfo; // items separated by ',', of fields separated by '$'
};

struct PDLLOrgDevChangeInfoNew : tevo::DMessage
{
    using DMessage::DMessage;

    orvex_org_change_type_e orgchangeType{};
    std::string strOrgCode; // codes joined by '|'
};

struct PDLLAreaChangeInfo : tevo::DMessage
{
    using DMessage::DMessage;
};

struct PDLLRelationChangeInfo : tevo::DMessage
{
    using DMessage::DMessage;
};

struct PDLLDeviceStatusInfo : tevo::DMessage
{
    using DMessage::DMessage;

    orvex_dev_status_e nStatus = ORVEX_DEV_STATUS_ONLINE;
    char szDevId[64] = {};
};

struct PDLLNVRChnStatusInfo : tevo::DMessage
{
    using DMessage::DMessage;

    orvex_dev_status_e nStatus = ORVEX_DEV_STATUS_ONLINE;
    char szChnId[64] = {};
};

template <class Record>
struct PDLLListChangeInfo : tevo::DMessage
{
    using DMessage::DMessage;

    orvex_zepht_change_type_e nChangeType{};
    std::vector<Record> records;
};

using PDLLOrgChangeInfo = PDLLListChangeInfo<Org_Info_t>;
using PDLLPersonChangeInfo = PDLLListChangeInfo<Person_Info_t>;
