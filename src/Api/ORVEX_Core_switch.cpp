#include "Api/Guard.h"

int32_t ORVEX_AddSwitchEx(int32_t nPDLLHandle, const unsigned int& iTaskId, int32_t nWindowCount,
                          const TaskInfoEx_t& struTaskInfoEx, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return sdk.AddSwitchEx(AsOutput(iTaskId), nWindowCount, struTaskInfoEx, nTimeout);
    });
}

int32_t ORVEX_ModifySwitchEx(int32_t nPDLLHandle, const unsigned int iTaskId, int32_t nWindowCount,
                             const TaskInfoEx_t& struTaskInfoEx, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return sdk.ModifySwitchEx(iTaskId, nWindowCount, struTaskInfoEx, nTimeout);
    });
}

int32_t DelSwitch(int32_t nPDLLHandle, const unsigned int iTaskId, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.DeleteTask(iTaskId, nTimeout); });
}

int32_t ORVEX_QuerySwitchListEx(int32_t nPDLLHandle, const int32_t& nSwitchTaskCount, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return sdk.QuerySwitchList(AsOutput(nSwitchTaskCount), nTimeout);
    });
}

int32_t ORVEX_GetSwitchList(int32_t nPDLLHandle, Switch_Task_Info_t* pSwitchTaskInfo)
{
    return WithInstance(nPDLLHandle, pSwitchTaskInfo && pSwitchTaskInfo->pSingleTaskInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.GetSwitchList(*pSwitchTaskInfo); });
}

int32_t QuerySwitchInfo(int32_t nPDLLHandle, const unsigned int iTaskId, TaskInfo_t* pTaskInfo)
{
    return WithInstance(nPDLLHandle, pTaskInfo != nullptr,
                        [&](CPDLLOrvex& sdk) { return sdk.GetTaskInfo(iTaskId, *pTaskInfo); });
}

int32_t ORVEX_QuerySwitchInfoEx(int32_t nPDLLHandle, const unsigned int iTaskId, TaskInfoEx_t* pTaskInfoEx)
{
    return WithInstance(nPDLLHandle, pTaskInfoEx != nullptr,
                        [&](CPDLLOrvex& sdk) { return sdk.QuerySwitchInfoEx(iTaskId, *pTaskInfoEx); });
}

int32_t ORVEX_FreeTaskChnlInfoEx(int32_t nPDLLHandle, TaskChnlInfoEx_t* pTaskChnlInfoEx)
{
    return WithInstance(nPDLLHandle, pTaskChnlInfoEx != nullptr,
                        [&](CPDLLOrvex&) { return CPDLLOrvex::FreeTaskChnlInfoEx(pTaskChnlInfoEx); });
}
