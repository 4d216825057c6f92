#pragma once

#include "Common/Text.h"
#include "MessageStore/ResultStores.h"

#include <orvex/ORVEX_Core_Error.h>

/// The verdicts of the play-authorization service, until the checks that asked take them.
class AuthStore
{
public:
    /// 0, or 1009 for a null text or a negative sequence.
    int SetCheckAuthRes(int nSeq, bool bSuccess, const char* szErrMsg)
    {
        if (!szErrMsg || nSeq < 0)
            return ORVEX_CORE_ERROR_INVALID_PARAM;
        tagQZCheckAuthResponse response{bSuccess, {}};
        CopyText(response.szErrMsg, szErrMsg);
        m_mapQZCheckAuthRes.Put(nSeq, response);
        return ORVEX_RET_SUCCESS;
    }

    /// Hands the verdict out once; szErrMsg holds 256 bytes. 0, or 1009 when there is none.
    int GetCheckAuthRes(int nSeq, bool& bSuccess, char* szErrMsg)
    {
        const auto response = m_mapQZCheckAuthRes.Take(nSeq);
        if (!response)
            return ORVEX_CORE_ERROR_INVALID_PARAM;
        bSuccess = response->bSuccess;
        CopyText(szErrMsg, sizeof response->szErrMsg, response->szErrMsg);
        return ORVEX_RET_SUCCESS;
    }

private:
    struct tagQZCheckAuthResponse
    {
        bool bSuccess;
        char szErrMsg[256];
    };

    AnswerStore<tagQZCheckAuthResponse> m_mapQZCheckAuthRes;
};
