#include "MessageStore/CruiseStore.h"

#include "Common/TinyXml.h"
#include "UserXMLParser/XMLCruiseConfig.h"

#include <Calyx/Ptz.h>
#include <orvex/ORVEX_Core_Error.h>

#include <climits>

namespace {

constexpr int kNeverQueried = -1;

/// Sequences ascend until they wrap, so one that lies far below another came after it.
bool SentBefore(int nSeq, int nOtherSeq)
{
    return nSeq < nOtherSeq && int64_t{nOtherSeq} - nSeq < INT_MAX / 2;
}

} // namespace

int CruiseStore::QueryCruise(const char* szCameraId, int clientId, Orvex::IORVEXPtz& ptz)
{
    const std::lock_guard sending(m_mtxSendCruise);
    return ptz.QueryCruise(szCameraId, clientId);
}

void CruiseStore::SetCurise(int nSeq, const std::string& strCameraId, const std::string& strXml)
{
    // A device without cruises sends no text. Of a faulty one, the cruises before the fault are listed.
    auto pConfig = std::make_shared<XMLCruiseConfig>();
    const bool bWhole = HoldsNoElement(strXml) || pConfig->fromStream(strXml.c_str()) == XML_RESULT_OK;
    std::vector<CruiseInfoEx> list = ListOf(*pConfig);

    const std::lock_guard lock(m_mtxMapCruise);
    CruiseListEx& cruises = m_mapCruise[strCameraId];
    cruises.vecCruiseInfo = std::move(list);
    // An answer that a save has overtaken lacks that edit, and the next save would undo it on the device.
    if (!SentBefore(nSeq, cruises.nLastSaveSeq)) {
        cruises.pXmlCruiseConfig = bWhole ? std::move(pConfig) : nullptr;
        cruises.nDocumentSeq = nSeq;
    }
}

std::vector<CruiseStore::CruiseInfoEx> CruiseStore::ListOf(const XMLCruiseConfig& config)
{
    std::vector<CruiseInfoEx> list;
    for (const auto& pCruise : config.cruises()) {
        CruiseInfoEx cruise{static_cast<int>(pCruise->_id), pCruise->_name, {}};
        for (const auto& pPoint : pCruise->points())
            cruise.vecPrePoint.push_back({static_cast<int>(pPoint->_id), static_cast<int>(pPoint->_code),
                                          static_cast<int>(pPoint->_stay)});
        list.push_back(std::move(cruise));
    }
    return list;
}

// The answers name their camera in a field of the platform's size, so a longer id is found by as much of it.
std::string_view CruiseStore::KeyOf(const char* szCameraId)
{
    return ViewOf(szCameraId).substr(0, sizeof(Orvex::PtzCruiseQueryMsg::cameraId) - 1);
}

CruiseStore::CruiseListEx* CruiseStore::FindCruises(const char* szCameraId)
{
    const auto found = m_mapCruise.find(KeyOf(szCameraId));
    return found == m_mapCruise.end() ? nullptr : &found->second;
}

tevo::TimedMutex& CruiseStore::EditTurn(const char* szCameraId)
{
    const std::lock_guard lock(m_mtxMapCruise);
    auto found = m_editTurns.find(KeyOf(szCameraId));
    if (found == m_editTurns.end())
        found = m_editTurns.emplace(KeyOf(szCameraId), std::make_unique<tevo::TimedMutex>()).first;
    return *found->second;
}

int CruiseStore::AddCruise(const char* szCameraId, const CruiseInfo_t& cruise, Orvex::IORVEXPtz& ptz,
                           int nQuerySeq, int& nSeq)
{
    const auto add = [&](XMLCruiseConfig& config) {
        config.delCruise(cruise.iCruiseId);
        XMLSingleCruise* pCruise = config.addCruise(cruise.iCruiseId, TextOf(cruise.strCrusieName).c_str());
        for (int i = 0; cruise.pPrePointList && i < cruise.iPrePointCount; ++i)
            pCruise->addPrePoint(cruise.pPrePointList[i].iPrePointId, cruise.pPrePointList[i].iStayTime);
    };
    return SaveCruise(szCameraId, add, ptz, nQuerySeq, nSeq);
}

int CruiseStore::DeleteCruise(const char* szCameraId, int id, Orvex::IORVEXPtz& ptz, int nQuerySeq, int& nSeq)
{
    return SaveCruise(
        szCameraId, [id](XMLCruiseConfig& config) { config.delCruise(id); }, ptz, nQuerySeq, nSeq);
}

// The edit is made on a copy, which replaces the document only once the request is out.
int CruiseStore::SaveCruise(const char* szCameraId, const std::function<void(XMLCruiseConfig&)>& edit,
                            Orvex::IORVEXPtz& ptz, int nQuerySeq, int& nSeq)
{
    const std::lock_guard sending(m_mtxSendCruise);
    std::unique_lock lock(m_mtxMapCruise);
    CruiseListEx* pCruises = FindCruises(szCameraId); // stays valid: no entry is ever removed
    if (!pCruises)
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    if (SentBefore(pCruises->nDocumentSeq, nQuerySeq)) // the answer was about another camera
        return ORVEX_CORE_ERROR_SYNCFUN_ERROR;
    if (!pCruises->pXmlCruiseConfig) // writing it back would lose what could not be read
        return ORVEX_CORE_ERROR_SYNCFUN_ERROR;
    const std::shared_ptr<XMLCruiseConfig> pEdited = pCruises->pXmlCruiseConfig->clone();
    lock.unlock();

    edit(*pEdited);
    char szXml[Orvex::kCruiseXmlSize];
    int nLength = 0;
    if (pEdited->toStream(szXml, sizeof szXml, nLength) != XML_RESULT_OK)
        return ORVEX_CORE_ERROR_SYNCFUN_ERROR;
    nSeq = ptz.SaveCruiseToDevice(szCameraId, szXml, nLength);
    if (nSeq < 0)
        return ORVEX_CORE_ERROR_SYNCFUN_ERROR;

    lock.lock();
    pCruises->pXmlCruiseConfig = pEdited;
    pCruises->nLastSaveSeq = pCruises->nDocumentSeq = nSeq;
    return ORVEX_RET_SUCCESS;
}

void CruiseStore::GetCruiseCount(const char* szCameraId, int& iCruiseCount)
{
    const std::lock_guard lock(m_mtxMapCruise);
    if (CruiseListEx* pCruises = FindCruises(szCameraId)) {
        const size_t nCount = pCruises->vecCruiseInfo.size();
        m_reportedRooms.Change([&](ReportedRooms& rooms) { rooms[szCameraId].nReportedCruises = nCount; });
        iCruiseCount = static_cast<int>(nCount);
    }
}

int CruiseStore::GetCruisePrepointCountList(const char* szCameraId, int* prePoint, int iCruiseCount)
{
    const std::lock_guard lock(m_mtxMapCruise);
    CruiseListEx* pCruises = FindCruises(szCameraId);
    if (!pCruises)
        return kNeverQueried;
    std::vector<size_t> counts(std::min(pCruises->vecCruiseInfo.size(), static_cast<size_t>(iCruiseCount)));
    for (size_t i = 0; i < counts.size(); ++i) {
        counts[i] = pCruises->vecCruiseInfo[i].vecPrePoint.size();
        prePoint[i] = static_cast<int>(counts[i]);
    }
    m_reportedRooms.Change(
        [&](ReportedRooms& rooms) { rooms[szCameraId].vecReportedPoints = std::move(counts); });
    return ORVEX_RET_SUCCESS;
}

int CruiseStore::ReportedRoom::CheckRoom(const std::vector<CruiseInfoEx>& vecCruiseInfo,
                                         const CruiseInfo_t* pTargets) const
{
    if (vecCruiseInfo.size() > nReportedCruises.value_or(vecReportedPoints.size()))
        return ORVEX_CORE_ERROR_ERROR_LEN;
    for (size_t i = 0; i < vecCruiseInfo.size(); ++i) {
        const size_t nPoints = vecCruiseInfo[i].vecPrePoint.size();
        if (nPoints > (i < vecReportedPoints.size() ? vecReportedPoints[i] : 0))
            return ORVEX_CORE_ERROR_ERROR_LEN;
        if (nPoints > 0 && !pTargets[i].pPrePointList)
            return ORVEX_CORE_ERROR_INVALID_PARAM;
    }
    return ORVEX_RET_SUCCESS;
}

int CruiseStore::GetCurise(const char* szCameraId, CruiseList_t& cruiseList)
{
    const std::lock_guard lock(m_mtxMapCruise);
    const CruiseListEx* pCruises = FindCruises(szCameraId);
    if (!pCruises)
        return kNeverQueried;
    if (CruiseInfo_t* pTarget = cruiseList.pCruiseList) {
        ReportedRoom room;
        m_reportedRooms.With([&](const ReportedRooms& rooms) {
            if (const auto found = rooms.find(szCameraId); found != rooms.end())
                room = found->second;
        });
        if (const int nRet = room.CheckRoom(pCruises->vecCruiseInfo, pTarget); nRet != ORVEX_RET_SUCCESS)
            return nRet;
        for (const CruiseInfoEx& cruise : pCruises->vecCruiseInfo) {
            pTarget->iCruiseId = cruise.iCruiseId;
            CopyText(pTarget->strCrusieName, cruise.strCrusieName);
            pTarget->iPrePointCount = static_cast<int>(cruise.vecPrePoint.size());
            std::copy(cruise.vecPrePoint.begin(), cruise.vecPrePoint.end(), pTarget->pPrePointList);
            ++pTarget;
        }
    }
    cruiseList.iCount = static_cast<int>(pCruises->vecCruiseInfo.size());
    return ORVEX_RET_SUCCESS;
}
