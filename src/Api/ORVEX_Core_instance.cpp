#include "Api/Guard.h"

#include <tevo/DExceptionHandler.h>

int32_t ORVEX_Create(orvex_sdk_type_e nType, int32_t& nPDLLHandle)
{
    if (nType != ORVEX_CORE_SDK_SERVER)
        return ORVEX_CORE_ERROR_NOT_SUPPORT;

    nPDLLHandle = -1;
    return ResultOf(__func__, [&] {
        auto pInstance = std::make_unique<CPDLLOrvex>();
        if (pInstance->Init(nullptr) != ORVEX_RET_SUCCESS)
            return ORVEX_CORE_ERROR_INIT_FAIL;
        const int nHandle = pInstance->Handle();
        InsertPDLLOrvex(nHandle, std::move(pInstance));
        nPDLLHandle = nHandle;
        return ORVEX_RET_SUCCESS;
    });
}

int32_t ORVEX_Destroy(int32_t nPDLLHandle)
{
    return ResultOf(__func__, [&] { return DeletePDLLOrvex(nPDLLHandle); });
}

int32_t ORVEX_SetLog(int32_t nPDLLHandle, orvex_log_level_e nLevel, const char* szFilename, bool bScreen,
                     bool bDebugger)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex&) {
        // The file first: a call that cannot open it changes nothing.
        tevo::DPrintLog* pLog = tevo::DPrintLog::instance();
        if (!pLog->SetFile(szFilename))
            return ORVEX_CORE_ERROR_OPEN_FILE_FAIL;
        pLog->SetLevel(nLevel);
        pLog->SetStderr(bScreen);
        pLog->SetSyslog(bDebugger);
        return ORVEX_RET_SUCCESS;
    });
}

int32_t ORVEX_StartMonitor(int32_t nPDLLHandle, const char* szFilename)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex&) {
        switch (tevo::DExceptionHandler::StartMonitor(szFilename)) {
        case tevo::DExceptionHandler::kStarted:
            return ORVEX_RET_SUCCESS;
        case tevo::DExceptionHandler::kNoRegularFile:
        case tevo::DExceptionHandler::kUnusable:
        case tevo::DExceptionHandler::kBusy:
            return ORVEX_CORE_ERROR_OPEN_FILE_FAIL;
        default:
            return ORVEX_CORE_ERROR_INVALID_PARAM;
        }
    });
}

int32_t ORVEX_SetParam(int32_t nPDLLHandle, ORVEXParam_t* pORVEXParam)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return pORVEXParam ? sdk.SetORVEXParam(*pORVEXParam) : ORVEX_RET_SYNC_FAIL;
    });
}

int32_t ORVEX_WriteORVEXLog(int32_t nPDLLHandle, const char* nLog, int32_t ntype)
{
    return WithInstance(nPDLLHandle, nLog,
                        [&](CPDLLOrvex&) { return CPDLLOrvex::WriteORVEXLog(nLog, ntype); });
}
