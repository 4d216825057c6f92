#include "Instance/PDLLOrvex.h"

#include "Common/ResultOf.h"
#include "Common/Text.h"
#include "DataMgr/GroupData.h"

#include <Calyx/General.h>

namespace {

using DGP_CORE::kMainRootCoding;

int RequestTree(Orvex::IORVEXGeneral& general, const char* szCoding, orvex_getgroup_operation_e operation)
{
    return general.GetGroup(szCoding, Orvex::GEN_GETGROUP_NODE_ALL,
                            static_cast<Orvex::orvex_getgroup_operation_e>(operation));
}

/// Copies the text, without a terminator, when the caller has announced exactly its length.
bool CopyExactly(const std::string& text, char* pBuffer, int nLen)
{
    if (static_cast<size_t>(nLen) != text.size())
        return false;
    text.copy(pBuffer, text.size());
    return true;
}

int MeasureOrCopy(const std::string& text, char* pBuffer, int& nLen)
{
    if (pBuffer)
        return CopyExactly(text, pBuffer, nLen) ? ORVEX_RET_SUCCESS : ORVEX_CORE_ERROR_SERIES;
    nLen = static_cast<int>(text.size());
    return ORVEX_RET_SUCCESS;
}

bool IsCount(uint32_t nGiven, int nActual)
{
    return static_cast<int64_t>(nGiven) == nActual;
}

/// Fills in the sub-departments and devices of either query record. The caller holds the store.
template <class Query>
int FillDepartment(const CGroupData& groupData, Query& query)
{
    constexpr bool kWithChannels = std::is_same_v<Query, Get_Dep_Info_Ex_t>;

    const std::string_view coding = ViewOf(query.szCoding);
    DGP_CORE::tagDepNodeNumInfo counts;
    if (groupData.GetDepNodeNumInfo(coding, &counts) != 0)
        return ORVEX_CORE_ERROR_INVALID_PARAM;

    bool bCountsFit =
        IsCount(query.nDepCount, counts.nDepCount) && IsCount(query.nDeviceCount, counts.nDeviceCount);
    bool bHasArrays =
        (query.pDepInfo || counts.nDepCount == 0) && (query.pDeviceInfo || counts.nDeviceCount == 0);
    if constexpr (kWithChannels) {
        bCountsFit = bCountsFit && IsCount(query.nChannelCount, counts.nChannelCount);
        bHasArrays = bHasArrays && (query.pEncChannelnfo || counts.nChannelCount == 0);
    }
    if (!bCountsFit)
        return ORVEX_CORE_ERROR_ERROR_LEN;
    if (!bHasArrays)
        return ORVEX_CORE_ERROR_INVALID_PARAM;

    query.nDepCount = groupData.GetSubDepInfo(coding, query.pDepInfo, counts.nDepCount);
    query.nDeviceCount = groupData.GetSubDevInfo(coding, query.pDeviceInfo, counts.nDeviceCount);
    if constexpr (kWithChannels)
        query.nChannelCount =
            groupData.GetDepSubChnlInfoEx(coding, query.pEncChannelnfo, counts.nChannelCount);
    return ORVEX_RET_SUCCESS;
}

int InTree(int nLookupResult)
{
    return nLookupResult < 0 ? ORVEX_CORE_ERROR_WITHOUT_LOADGROUP : ORVEX_RET_SUCCESS;
}

} // namespace

int CPDLLOrvex::LoadDGroupInfo(int& nGroupLen, int nTimeout, const std::string& coding,
                               orvex_getgroup_operation_e operation)
{
    // Loads take turns, so that each measures the tree that it asked for.
    const tevo::Deadline deadline(nTimeout);
    const tevo::TimedMutexGuard turn(m_mtxGroupLoad, deadline);
    if (!turn)
        return ORVEX_CORE_ERROR_TIMEOUT;

    const int nSeq = RequestTree(*m_pSDKGeneral, coding.c_str(), operation);
    return Await(nSeq, deadline.RemainingMs(), [&](int) {
        nGroupLen = static_cast<int>(coding == kMainRootCoding ? m_pGroupData->PrepareStream()
                                                               : m_pGroupData->PrepareStream(coding));
    });
}

int CPDLLOrvex::AsyncLoadDGroupInfo(int& nGroupSeq, fAsyncLoadDGroupInfoCallback pFun, void* pUserParam,
                                    int nTimeout)
{
    int nSeq = -1;
    // Taken before the request is sent: its answer may come before the runner waits for it.
    auto pHold = std::make_shared<WaitTable::Hold>(*m_pMessageQueue);
    const int nRet = m_dRunner.Restart(
        [&] {
            return nSeq = RequestTree(*m_pSDKGeneral, kMainRootCoding, ORVEX_CORE_GEN_GETGROUP_OPERATION_ALL);
        },
        [this, pFun, pUserParam, nTimeout, pHold](int nSent) mutable {
            {
                const WaitTable::Call run(*m_pMessageQueue, *pHold);
                WaitLoadDGroupInfoFinish(nSent, pFun, pUserParam, nTimeout);
            }
            pHold.reset(); // the run stays with the runner until the next one
        });
    if (nRet == ORVEX_RET_SUCCESS)
        nGroupSeq = nSeq;
    return nRet;
}

// On the tree-load runner. The application hears of the end even when there is no memory for the XML.
void CPDLLOrvex::WaitLoadDGroupInfoFinish(int nSeq, fAsyncLoadDGroupInfoCallback pFun, void* pUserParam,
                                          int nTimeout)
{
    int nGroupLen = 0;
    const int nRet = ResultOf("the background load", [&] {
        return Await(nSeq, nTimeout, [&](int) {
            // Without a callback nobody learns the length, and the XML would be kept for no fetch.
            if (pFun)
                nGroupLen = static_cast<int>(m_pGroupData->PrepareStream());
        });
    });
    if (pFun)
        CallApplication(pFun, m_nPDLLHandle, nRet, nGroupLen, pUserParam);
}

void CPDLLOrvex::RequestAlarmImagePath()
{
    m_pSDKGeneral->GetFtpRelativePath(Orvex::FTPSERVER_MODULETYPE_ALARM_IMAGE);
}

int CPDLLOrvex::ClearDGroupInfo()
{
    m_pGroupData->Clear();
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::SetSaveGroupFilePath(const char* szFolder)
{
    return m_pSDKGeneral->SetSaveGroupFilePath(szFolder);
}

int CPDLLOrvex::SetCompressType(orvex_get_devinfo_compress_type_e type)
{
    return m_pSDKEntity->SetDevInfoCompressType(type);
}

int CPDLLOrvex::GetDGroupStr(char* pBuffer, int nLen, std::string_view coding)
{
    std::string text;
    if (coding == kMainRootCoding)
        m_pGroupData->ToStream(text);
    else
        m_pGroupData->ToStream(text, coding);
    return CopyExactly(text, pBuffer, nLen) ? ORVEX_RET_SUCCESS : ORVEX_CORE_ERROR_ERROR_LEN;
}

int CPDLLOrvex::GetDevicesInfo(char* pBuffer, int& nLen)
{
    std::string text;
    m_pGroupData->ToDevInfoStream(nullptr, 0, text);
    return MeasureOrCopy(text, pBuffer, nLen);
}

int CPDLLOrvex::GetDeviceList(char* pBuffer, int& nLen)
{
    std::string text;
    m_pGroupData->ToDevListStream(text);
    return MeasureOrCopy(text, pBuffer, nLen);
}

int CPDLLOrvex::GetDGroupRootInfo(Dep_Info_t& info)
{
    return InTree(m_pGroupData->GetRootDepInfo(&info));
}

int CPDLLOrvex::GetDGroupCount(Get_Dep_Count_Info_t& query)
{
    DGP_CORE::tagDepNodeNumInfo counts;
    if (query.szCoding[0] == '\0' || m_pGroupData->GetDepNodeNumInfo(ViewOf(query.szCoding), &counts) != 0)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    query.nDepCount = counts.nDepCount;
    query.nDeviceCount = counts.nDeviceCount;
    query.nChannelCount = counts.nChannelCount;
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetDGroupInfo(Get_Dep_Info_t& query)
{
    const auto oneTree = m_pGroupData->Hold();
    return FillDepartment(*m_pGroupData, query);
}

int CPDLLOrvex::GetDGroupInfoEx(Get_Dep_Info_Ex_t& query)
{
    const auto oneTree = m_pGroupData->Hold();
    const int nRet = FillDepartment(*m_pGroupData, query);
    if (nRet == ORVEX_RET_SUCCESS) {
        TEVO_LOG_INFO(
            "[ORVEX_CORE]ORVEX_GetDGroupInfoEx coding = %s,nDepCount=%d,nDeviceCount=%d,nChannelCount=%d",
            TextOf(query.szCoding).c_str(), query.nDepCount, query.nDeviceCount, query.nChannelCount);
    }
    return nRet;
}

int CPDLLOrvex::GetDepChannelInfo(Get_Dep_Channel_Info_t& query)
{
    const auto oneTree = m_pGroupData->Hold();
    const std::string_view coding = ViewOf(query.szCoding);
    const int nCount = m_pGroupData->GetDepNodeNum(coding, DGP_CORE::NODE_CHANNEL);
    if (!IsCount(query.nEncChannelChildCount, nCount))
        return ORVEX_CORE_ERROR_ERROR_LEN;
    if (nCount > 0 && !query.pEncChannelnfo)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    query.nEncChannelChildCount = m_pGroupData->GetDepSubChnlInfo(coding, query.pEncChannelnfo, nCount);
    return ORVEX_RET_SUCCESS;
}

tevo::DMutexGuard CPDLLOrvex::HoldOrganisation() const
{
    return m_pGroupData->Hold();
}

bool CPDLLOrvex::HasLogicOrg()
{
    return m_pGroupData->HasLogicOrg();
}

int CPDLLOrvex::GetLogicRootDepInfo(Dep_Info_Ex_t& info)
{
    TEVO_LOG_INFO("[ORVEX_CORE]GetLogicRootDepInfo()");
    return InTree(m_pGroupData->GetSecondRootDepInfo(&info));
}

int CPDLLOrvex::GetLogicSubDepInfoByIndex(const char* szCoding, int nIndex, Dep_Info_Ex_t& info)
{
    return InTree(m_pGroupData->GetSecondSubDepInfoByIndex(szCoding, nIndex, &info));
}

int CPDLLOrvex::GetLogicDepNodeNum(const char* szCoding, orvex_node_type_e type, int& nCount)
{
    const int nFound = m_pGroupData->GetSecondDepNodeNum(szCoding, static_cast<DGP_CORE::node_type_e>(type));
    if (nFound >= 0)
        nCount = nFound;
    return InTree(nFound);
}

int CPDLLOrvex::GetLogicID(const char* szCoding, int nIndex, bool bChnl, char* szId)
{
    std::string id;
    if (m_pGroupData->GetSecondID(szCoding, nIndex, bChnl, id) != 0)
        return ORVEX_CORE_ERROR_GET_LOGIC_ID;
    CopyText(szId, kIdBufferSize, id);
    return ORVEX_RET_SUCCESS;
}
