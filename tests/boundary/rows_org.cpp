#include "boundary/Table.h"

#include <Calyx/SimOrganisation.h>

namespace {

constexpr const char* kBuilding = "001001";

void TreeRows(const Caller& call)
{
    int32_t nLength = 0;
    char szXml[kRoom];
    call(ORVEX_SetSaveGroupFilePath, BeforeHandle(call.site.Path("trees").c_str()));
    call(ORVEX_SetCompressType, ORVEX_CORE_GET_DEVINFO_BY_COMPRESSED);
    call(ORVEX_ClearDGroupInfo);
    call(ORVEX_LoadDGroupInfo, nLength, kPatience);
    call(ORVEX_GetDGroupStr, BeforeHandle(szXml), nLength, kPatience);
    call(ORVEX_GetDevicesInfoLen, nLength);
    call(ORVEX_GetDevicesInfoStr, szXml, nLength);
    call(ORVEX_GetDeviceListLen, nLength, kPatience);
    call(ORVEX_GetDeviceListStr, szXml, nLength, kPatience);

    auto layer = With(&Load_Dep_Info_t::szCoding, kBuilding);
    call(ORVEX_LoadDGroupInfoLayered, BeforeHandle(&layer), nLength, kPatience);
    call(ORVEX_GetDGroupLayeredStr, BeforeHandle(szXml), nLength, kBuilding, kPatience);

    int32_t nSeq = 0;
    call(ORVEX_AsyncLoadDGroupInfo, Optional(kIgnore), nullptr, kPatience);
    call(ORVEX_AsyncLoadDGroupInfoWithSeq, nSeq, Optional(kIgnore), nullptr, kPatience);

    call(ORVEX_SetORVEXDeviceChangeCallback, kIgnore, nullptr);
    call(ORVEX_SetORVEXOrgDevChangeNewCallback, kIgnore, nullptr);
    call(ORVEX_SetORVEXAreaChangeCallback, kIgnore, nullptr);
    call(ORVEX_SetORVEXRelationChangeCallback, kIgnore, nullptr);
}

void DepartmentRows(const Caller& call)
{
    Dep_Info_t departments[kEntries];
    Device_Info_Ex_t devices[kEntries];
    Enc_Channel_Info_t cameras[kEntries];
    Enc_Channel_Info_Ex_t camerasEx[kEntries];
    auto counts = With(&Get_Dep_Count_Info_t::szCoding, kBuilding);
    call(ORVEX_GetDGroupRootInfo, BeforeHandle(departments));
    call(ORVEX_GetDGroupCount, BeforeHandle(&counts));

    Get_Dep_Info_t members{"001001", counts.nDepCount, departments, counts.nDeviceCount, devices};
    call.Using(members.pDepInfo).Using(members.pDeviceInfo)(ORVEX_GetDGroupInfo, BeforeHandle(&members));

    Get_Dep_Info_Ex_t all{"001001", counts.nDepCount,     departments, counts.nDeviceCount,
                          devices,  counts.nChannelCount, camerasEx};
    const Caller withArrays = call.Using(all.pDepInfo).Using(all.pDeviceInfo).Using(all.pEncChannelnfo);
    withArrays(ORVEX_GetDGroupInfoEx, BeforeHandle(&all));

    Get_Dep_Channel_Info_t channels{"001001", counts.nChannelCount, cameras};
    call.Using(channels.pEncChannelnfo)(ORVEX_GetDepChannelInfo, BeforeHandle(&channels));
}

// The built-in tree has no logic organisation, so these rows add one.
void LogicRows(const Caller& call)
{
    call.BadHandleGiving(true).Giving(false)(ORVEX_HasLogicOrg);

    Orvex::tagLoadOrgGroupInfo tree = sim::BuiltInOrganisation();
    Orvex::tagAllOrgInfo& logic = sim::AddDepartment(tree.vecOrgGroupInfo, "L", "Patrols");
    sim::AddDepartment(logic.vecAllOrgInfo, "L1", "Night");
    logic.vecOwnerChannelId = {kCamera};
    sim::SetOrganisation(*call.site.platform, tree);
    call.site.LoadOrganisation();

    char szCoding[] = "L";
    char szId[64];
    Dep_Info_Ex_t department{};
    int32_t nCount = 0;
    call.BadHandleGiving(true).Giving(true)(ORVEX_HasLogicOrg);
    call(ORVEX_GetLogicRootDepInfo, BeforeHandle(&department));
    call(ORVEX_GetLogicSubDepInfoByIndex, szCoding, 0, &department);
    call(ORVEX_GetLogicDepNodeNum, szCoding, ORVEX_CORE_NODE_CHANNEL, &nCount);
    call(ORVEX_GetLogicID, szCoding, 0, true, szId);
}

void ChannelRows(const Caller& call)
{
    Enc_Channel_Info_t cameras[kEntries];
    Enc_Channel_Info_Ex_t camerasEx[kEntries];
    AlarmIn_Channel_Info_t inputs[kEntries];
    Get_Channel_Info_t plain{"1000001", kEntries, cameras};
    Get_Channel_Info_Ex_t extended{"1000001", kEntries, camerasEx};
    Get_AlarmInChannel_Info_t alarmInputs{"1000001", kEntries, inputs};
    int32_t nCount = 0;
    call(ORVEX_GetEncChannelCount, BeforeHandle(kRecorder), nCount);
    call.Using(plain.pEncChannelnfo)(ORVEX_GetChannelInfo, BeforeHandle(&plain));
    call.Using(extended.pEncChannelnfo)(ORVEX_GetChannelInfoEx, BeforeHandle(&extended));
    call.Using(alarmInputs.pAlarmInChannelnfo)(ORVEX_GetAlarmInChannelInfo, BeforeHandle(&alarmInputs));

    std::string strCamera = kCamera;
    char szId[64];
    orvex_dev_status_e status{};
    orvex_dev_unit_type_e unit{};
    auto multicast = With(&CamStream_Tnfo_t::camid, "1000002$1$0$0");
    call(ORVEX_GetChannelInfoById, kCamera, camerasEx);
    call(ORVEX_GetChannelStatus, kCamera, status);
    call(ORVEX_GetChnlType, BeforeHandle(strCamera.data()), &unit);
    call(ORVEX_GetDevIdByChnId, strCamera.data(), szId);
    call(ORVEX_GetChnlIdBySn, "SN1000001-1-0", szId);
    call(ORVEX_GetChnlIDByChnlName, "Entrance", szId);
    call(ORVEX_GetCameraIdbyDevInfo, BeforeHandle("192.0.2.1"), 37000, 0, szId, ORVEX_DEV_UNIT_ENC);
    call(ORVEX_GetCamStreamInfo, &multicast);
}

void DeviceRows(const Caller& call)
{
    int32_t nValue = 0;
    Device_Info_Ex_t device{};
    orvex_dev_type_e type{};
    Get_Dev_StreamType_Info_t streamType{};
    Config_Emap_Addr_Info_t map{};
    call(ORVEX_GetDeviceInfoById, kCamera, nValue);
    call(ORVEX_GetDeviceInfoExById, kRecorder, &device);
    call(ORVEX_GetDeviceTypeByDevId, kRecorder, type);
    call(ORVEX_GetDevStreamType, BeforeHandle(&streamType));
    call(ORVEX_GetDeviceInfoFromService, kRecorder, &device, kPatience);
    call(ORVEX_GetMapAddrInfo, map, kPatience);

    Single_ChnlId_Info_t ids[kEntries];
    ChnlIdBySiteCode_Info_t channels{0, 0, ids};
    call(ORVEX_QueryChnlIdBySiteCode, 1, channels.nChnlIdCount, kPatience);
    call.Using(channels.pSingleChnlIdInfo)(ORVEX_GetChnlIdBySiteCode, 1, &channels);

    call(ORVEX_SetORVEXDeviceStatusCallback, Optional(kIgnore), nullptr);
    call(ORVEX_SetORVEXNVRChnlStatusCallback, Optional(kIgnore), nullptr);
    call(ORVEX_QueryNVRChnlStatus, kRecorder, kPatience);
}

void PersonRows(const Caller& call)
{
    int32_t nCount = 0;
    Person_Info_t personList[kEntries];
    Get_Person_Info_t persons{"001001", kEntries, personList};
    call(ORVEX_LoadAllPersonInfo, nCount, kPatience);
    call(ORVEX_GetPersonCountByDept, BeforeHandle(persons.szDeptCoding), nCount);
    call.Using(persons.pPersonInfo)(ORVEX_GetPersonInfoByDept, BeforeHandle(&persons));

    constexpr orvex_org_node_e kKind = ORVEX_CORE_ORG_NODE_TYPE_DEPARTMENT;
    Org_Info_t orgList[kEntries];
    Get_Org_Count_Info_t orgCount{};
    Get_Org_Info_t orgs{"", kEntries, orgList};
    call(ORVEX_LoadOrgInfoByType, kKind, nCount, kPatience);
    call(ORVEX_GetOrgCountByType, kKind, BeforeHandle(&orgCount));
    call.Using(orgs.pOrgInfo)(ORVEX_GetOrgInfoByType, kKind, BeforeHandle(&orgs));

    DeptArea_Relation_t relationList[kEntries];
    Get_DeptArea_Relation_t relations{kEntries, relationList};
    call(ORVEX_GetDeptAreaRelationCount, nCount, kPatience);
    call.Using(relations.pDeptAreaRelation)(ORVEX_GetAllDeptAreaRelation, BeforeHandle(&relations));

    call(ORVEX_SetORVEXOrgChangeCallback, kIgnore, nullptr);
    call(ORVEX_SetORVEXPersonChangeCallback, kIgnore, nullptr);
}

} // namespace

Sections OrgSections()
{
    return {{"tree", TreeRows},       {"department", DepartmentRows}, {"logic", LogicRows},
            {"channel", ChannelRows}, {"device", DeviceRows},         {"person", PersonRows}};
}
