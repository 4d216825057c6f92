#pragma once

#include "QZCheckAuth/HttpAnswer.h"

#include <tevo/DMutex.h>
#include <tevo/DNetEngine.h>
#include <tevo/Deadline.h>

#include <string>
#include <string_view>

using fCheckAuthResponseCallback = int (*)(int nRet, int nSeq, bool bSuccess, const char* szErrMsg,
                                           void* pUser);

class DQZSocketHandler;

/// The client of the play-authorization web service, good for one connection and one check. One thread makes
/// the calls; the reply callback runs at most once, on the engine's thread, and never after destruction.
class CQZCheckAuth
{
public:
    CQZCheckAuth();
    ~CQZCheckAuth();

    CQZCheckAuth(const CQZCheckAuth&) = delete;
    CQZCheckAuth& operator=(const CQZCheckAuth&) = delete;

    /// Both come before ConnectServer(): a server may speak first.
    void SetSequence(int nSeq);
    void AddCallbackInfo(fCheckAuthResponseCallback pFun, void* pUser);

    /// 0 when connected. Connecting, the lookup of a name included, and then sending the request share a
    /// limit of five seconds, or of nTimeoutMs when that is shorter.
    int ConnectServer(const char* szIP, int nPort, int nTimeoutMs);
    /// Ends a connect or a send under way on another thread at once, and fails those that follow. Any thread.
    void Abort();

    /// Each sends its request; 0 when all of it went out.
    int CheckRealPlayAuth(const char* szDvrCode, const char* szToken);
    int CheckPlaybackAuth(const char* szFileId, const char* szToken);

private:
    friend class DQZSocketHandler;

    int Post(const char* szPath, const char* szSubjectKey, const char* szSubject, const char* szToken);
    /// The address and port, as they stand in a URI.
    std::string Authority() const;
    int SendData(tevo::DSocketId hSocket, std::string_view data);
    tevo::DSocketId ConnectedSocket();
    void CloseNetSocket();

    // On the engine's thread.
    void DealWithNetData(const char* pData, int nLength);
    void DealWithNetClose();
    void ReportAnswer();

    tevo::DNetEngine m_netEngine;
    const tevo::DRef<DQZSocketHandler> m_pSocketHandler;
    // The engine's thread only.
    HttpAnswer m_answer;
    bool m_bReported = false;

    // The calling thread only.
    std::string m_strRemoteIp;
    int m_nRemotePort = 0;
    tevo::Deadline m_requestDeadline{0};

    tevo::DMutex m_mtxConnect;
    tevo::DSocketId m_hSocket = tevo::kNoSocket;
    bool m_bConnect = false;
    bool m_bAborted = false;

    tevo::DMutex m_mtxCheckAuthCB;
    int m_nSeq = 0;
    fCheckAuthResponseCallback m_pCheckAuthCB = nullptr;
    void* m_pCheckAuthUser = nullptr;
};
