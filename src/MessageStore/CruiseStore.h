#pragma once

#include "MessageStore/ResultStores.h"

#include <orvex/define/cruise.h>
#include <tevo/TimedMutex.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class XMLCruiseConfig;

namespace Orvex {
class IORVEXPtz;
}

/// Each camera's cruises, from its first successful query on, in two forms: the list that the application
/// reads, which only a query changes, and the document that adds and deletes change and write to the device.
class CruiseStore
{
public:
    /// The turn that the edits of one camera take, from their query to the sending of their save, so that
    /// none comes between another's two. It lasts as long as the store.
    tevo::TimedMutex& EditTurn(const char* szCameraId);

    /// Sends the query and gives its sequence.
    int QueryCruise(const char* szCameraId, int clientId, Orvex::IORVEXPtz& ptz);
    /// Takes in the text of a query that succeeded.
    void SetCurise(int nSeq, const std::string& strCameraId, const std::string& strXml);

    /// Edit the document that the answer to query nQuerySeq, or a later one, brought. 0, and nSeq is that of
    /// the request that writes the changed document. Otherwise nothing has changed: 1013
    /// without a document, 1011 when it was not read whole, when the query's answer was about another camera,
    /// when the text is too long or the request was refused.
    int AddCruise(const char* szCameraId, const CruiseInfo_t& cruise, Orvex::IORVEXPtz& ptz, int nQuerySeq,
                  int& nSeq);
    int DeleteCruise(const char* szCameraId, int id, Orvex::IORVEXPtz& ptz, int nQuerySeq, int& nSeq);

    // The counts that the first two report to a thread are remembered as the sizes of the arrays that the
    // third fills on that thread.
    void GetCruiseCount(const char* szCameraId, int& iCruiseCount);
    int GetCruisePrepointCountList(const char* szCameraId, int* prePoint, int iCruiseCount);
    int GetCurise(const char* szCameraId, CruiseList_t& cruiseList);

private:
    struct CruiseInfoEx
    {
        int iCruiseId;
        std::string strCrusieName;
        std::vector<prePoint_t> vecPrePoint;
    };

    struct CruiseListEx
    {
        std::vector<CruiseInfoEx> vecCruiseInfo;
        /// Never changed, only replaced. Null while the device's text could not be read whole.
        std::shared_ptr<const XMLCruiseConfig> pXmlCruiseConfig;
        int nLastSaveSeq = 0;
        /// Of the query or save whose document this is.
        int nDocumentSeq = 0;
    };

    /// What the count calls reported to one thread about one camera.
    struct ReportedRoom
    {
        std::optional<size_t> nReportedCruises;
        std::vector<size_t> vecReportedPoints;

        /// 0, or why the caller's arrays cannot take the list.
        int CheckRoom(const std::vector<CruiseInfoEx>& vecCruiseInfo, const CruiseInfo_t* pTargets) const;
    };
    using ReportedRooms = std::map<std::string, ReportedRoom, std::less<>>;

    static std::vector<CruiseInfoEx> ListOf(const XMLCruiseConfig& config);
    static std::string_view KeyOf(const char* szCameraId);
    /// With m_mtxMapCruise held. Null for a camera that was never read.
    CruiseListEx* FindCruises(const char* szCameraId);
    int SaveCruise(const char* szCameraId, const std::function<void(XMLCruiseConfig&)>& edit,
                   Orvex::IORVEXPtz& ptz, int nQuerySeq, int& nSeq);

    /// Held while a query or a save is sent, so that each edit builds on the one before and the sequences
    /// tell the order in which the device saw them. The intake never takes it, and so never waits for a send.
    std::mutex m_mtxSendCruise;
    /// Taken after m_mtxSendCruise, and never held while the module is called.
    mutable std::mutex m_mtxMapCruise;
    std::map<std::string, CruiseListEx, std::less<>> m_mapCruise;
    std::map<std::string, std::unique_ptr<tevo::TimedMutex>, std::less<>> m_editTurns; // under m_mtxMapCruise
    PerThread<ReportedRooms> m_reportedRooms; // its lock is taken after m_mtxMapCruise
};
