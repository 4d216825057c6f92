#pragma once

#include "RealStream/MediaSession.h"

#include <Calyx/Intelligent.h>
#include <Calyx/Real.h>

#include <atomic>
#include <string>

/// One live stream of one camera. The requests that need no open stream run on a session made for the call.
class CRealStream final : public MediaSession
{
public:
    CRealStream(int nPDLLHandle, Cancellation& waits, Orvex::IORVEXReal& real,
                Orvex::IORVEXIntelligent* pIntelligent);

    /// 16: the platform no longer knows the stream, and every later close would get the same. 1032 is a save
    /// that has ended without its file whole. 1000521 is a close while logged out: the platform cannot be
    /// told, so the stream ends here all the same.
    static bool CountsAsClosed(int nRet)
    {
        return nRet == ORVEX_RET_SUCCESS || nRet == ORVEX_RET_UNKNOWN_SESSION ||
               nRet == ORVEX_CORE_ERROR_FLUVIA_FAIL || nRet == SERVER_RET_CMS_ERR_NO_CONNECTION;
    }

    int StartTakeStream(int& nRealSeq, const Get_RealStream_Info_t& info, fMediaDataCallback pFun,
                        void* pUser, int nTimeout);
    int StartTakeStreamEx(int& nRealSeq, const Get_RealStream_Info_t& info,
                          orvex_stream_convertor_type_e scType, fMediaDataCallback pFun, void* pUser,
                          int nTimeout);
    int SaveRealStream(int& nRealSeq, const Get_RealStream_Info_t& info, orvex_stream_convertor_type_e scType,
                       const char* pFilePath, int nTimeout);
    int StartTakeStreamPreview(int& nRealSeq, const Get_RealStream_Info_t& info, int nStartChannelIndex,
                               fMediaDataCallback pFun, void* pUser, int nTimeout);

    /// The stream stays open when the request went out and was not answered with 0.
    int StopTakeStream(int nTimeout);

    int GetStreamUrl(Get_RealStreamUrl_Info_t& info, int nTimeout);
    int GetExternalStreamUrl(Get_ExternalRealStreamUrl_Info_t& info, int nTimeout);
    int LockVideo(const char* szCameraId, orvex_video_locktype_e lockType, int nTimeout);

    /// Fetches the rule, keeps it, and reports its size with the terminator.
    int QueryIvsRule(const char* szCameraId, int& nLen, int nTimeout);
    /// Copies the kept rule, cut to the buffer.
    int GetIvsRule(char* pBuffer, size_t nSize);

private:
    static int RealStreamMsgCallback(int, Orvex::ORVEXCBMessage* pMsg, void* pUser);

    int OpenVideo(int& nRealSeq, const Get_RealStream_Info_t& info, MediaTarget target, int nTimeout);
    AnswerReader SessionIdReader();
    void Abandon(int nSeq) override { m_sdkReal.CloseVideo(nSeq); }

    Orvex::IORVEXReal& m_sdkReal;
    Orvex::IORVEXIntelligent* const m_pSDKIntelligent;
    std::atomic<uint32_t> m_iSessionId{0};

    tevo::DMutex m_mtxRuleInfo;
    std::string m_strRuleInfo; // empty while none is kept

    const Subscription m_realReplies;
    const Subscription m_intelligentReplies;
};
