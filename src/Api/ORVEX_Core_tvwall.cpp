#include "Api/Guard.h"
#include "Common/Text.h"

namespace {

constexpr int kBindTimeoutMs = 10000;
constexpr uint64_t kBindStayTime = 30;

bool HasRoom(const TvWall_Task_Info_List_t* pList)
{
    return pList && (pList->pTvWallTaskInfo || pList->nCount == 0);
}

Set_TvWall_Screen_Window_Source_t SourceOf(const tagQueryTvWallInfo& query)
{
    Set_TvWall_Screen_Window_Source_t source{};
    source.nTvWallId = query.tvwallid_;
    source.nScreenId = query.screenid_;
    source.nWindowId = query.wndid_;
    CopyText(source.szCameraId, query.camid);
    source.enStreamType = ORVEX_CORE_STREAMTYPE_MAIN;
    source.nStayTime = kBindStayTime;
    return source;
}

} // namespace

int32_t ORVEX_GetTvWallListCount(int32_t nPDLLHandle, uint32_t* nCount, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, nCount,
                        [&](CPDLLOrvex& sdk) { return sdk.GetTvWallListCount(*nCount, nTimeout); });
}

int32_t ORVEX_QueryTvWallList(int32_t nPDLLHandle, const uint32_t& nCount, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.GetTvWallListCount(AsOutput(nCount), nTimeout); });
}

int32_t ORVEX_GetTvWallList(int32_t nPDLLHandle, TvWall_List_Info_t* pTvWallListInfo)
{
    return WithInstance(nPDLLHandle, pTvWallListInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.GetTvWallList(*pTvWallListInfo); });
}

int32_t ORVEX_GetTvWallLayoutCount(int32_t nPDLLHandle, int32_t nTvWallId, uint32_t* nCount, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, nCount, [&](CPDLLOrvex& sdk) {
        return sdk.GetTvWallLayoutCount(nTvWallId, *nCount, nTimeout);
    });
}

int32_t ORVEX_QueryTvWallLayout(int32_t nPDLLHandle, int32_t nTvWallId, const uint32_t& nCount,
                                int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return sdk.GetTvWallLayoutCount(nTvWallId, AsOutput(nCount), nTimeout);
    });
}

int32_t ORVEX_GetTvWallLayout(int32_t nPDLLHandle, TvWall_Layout_Info_t* pTvWallLayoutInfo)
{
    return WithInstance(nPDLLHandle, pTvWallLayoutInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.GetTvWallLayout(*pTvWallLayoutInfo); });
}

int32_t ORVEX_GetTvWallTaskListCount(int32_t nPDLLHandle, uint32_t nTVWallId, uint32_t* nCount,
                                     int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, nCount, [&](CPDLLOrvex& sdk) {
        return sdk.GetTvWallTaskListCount(nTVWallId, *nCount, nTimeout);
    });
}

int32_t ORVEX_GetTvWallTaskList(int32_t nPDLLHandle, uint32_t nTVWallId,
                                TvWall_Task_Info_List_t* pTVWallTaskInfoList, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, HasRoom(pTVWallTaskInfoList), [&](CPDLLOrvex& sdk) {
        return sdk.GetTVWallTaskList(nTVWallId, *pTVWallTaskInfoList, nTimeout);
    });
}

int32_t ORVEX_GetTvWallTaskInfoLen(int32_t nPDLLHandle, uint32_t nTVWallId, uint32_t nTaskId,
                                   uint32_t* pTaskInfoLen, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pTaskInfoLen, [&](CPDLLOrvex& sdk) {
        return sdk.GetTvWallTaskInfoLen(nTVWallId, nTaskId, *pTaskInfoLen, nTimeout);
    });
}

int32_t ORVEX_GetTvWallTaskInfoStr(int32_t nPDLLHandle, char* szTaskInfoBuf, uint32_t nTaskInfoLen)
{
    return WithInstance(nPDLLHandle, szTaskInfoBuf, [&](CPDLLOrvex& sdk) {
        return sdk.GetTvWallTaskInfoStr(szTaskInfoBuf, nTaskInfoLen);
    });
}

int32_t ORVEX_SetTvWallScreenSplit(int32_t nPDLLHandle, TvWall_Screen_Split_t* pSplitInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pSplitInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.SetTvWallScreenSplit(*pSplitInfo, nTimeout); });
}

int32_t ORVEX_TvWallScreenOpenWindow(int32_t nPDLLHandle, TvWall_Screen_Open_Window_t* pOpenWindowInfo,
                                     int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pOpenWindowInfo, [&](CPDLLOrvex& sdk) {
        return sdk.TvWallScreenOpenWindow(*pOpenWindowInfo, nTimeout);
    });
}

int32_t ORVEX_TvWallScreenMoveWindow(int32_t nPDLLHandle, TvWall_Screen_Move_Window_t* pMoveWindowInfo,
                                     int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pMoveWindowInfo, [&](CPDLLOrvex& sdk) {
        return sdk.TvWallScreenMoveWindow(*pMoveWindowInfo, nTimeout);
    });
}

int32_t ORVEX_TvWallScreenSetTopWindow(int32_t nPDLLHandle, TvWall_Screen_Set_Top_Window_t* pTopWindowInfo,
                                       int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pTopWindowInfo, [&](CPDLLOrvex& sdk) {
        return sdk.TvWallScreenSetTopWindow(*pTopWindowInfo, nTimeout);
    });
}

int32_t ORVEX_TvWallScreenColseWindow(int32_t nPDLLHandle, TvWall_Screen_Close_Window_t* pCloseWindowInfo,
                                      int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pCloseWindowInfo, [&](CPDLLOrvex& sdk) {
        return sdk.TvWallScreenCloseWindow(*pCloseWindowInfo, nTimeout);
    });
}

int32_t ORVEX_CloseTvWallScreenWindowSource(int32_t nPDLLHandle,
                                            TvWall_Screen_Close_Source_t* pCloseSourceInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pCloseSourceInfo, [&](CPDLLOrvex& sdk) {
        return sdk.CloseTvWallScreenWindowSource(*pCloseSourceInfo, nTimeout);
    });
}

int32_t ORVEX_SetPipTvWallScreen(int32_t nPDLLHandle, Pip_TvWall_Screen_Info_t* pPipTvWallInfo,
                                 int32_t nScreenId, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pPipTvWallInfo, [&](CPDLLOrvex& sdk) {
        return sdk.SetPipTvWallScreen(*pPipTvWallInfo, nScreenId, nTimeout);
    });
}

int32_t ORVEX_MapTaskToTvWall(int32_t nPDLLHandle, uint32_t nTVWallId, uint32_t nTaskId, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.MapTaskToTvWall(nTVWallId, nTaskId, nTimeout); });
}

int32_t ORVEX_ClearTvWallScreen(int32_t nPDLLHandle, int32_t nTvWallId, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.ClearTvWallScreen(nTvWallId, nTimeout); });
}

int32_t ORVEX_ClearTvWallScreenByDecodeId(int32_t nPDLLHandle, int32_t nTvWallId, const char* szDecodeId,
                                          int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szDecodeId, [&](CPDLLOrvex& sdk) {
        return sdk.ClearTvWallScreenByDecodeId(nTvWallId, szDecodeId, nTimeout);
    });
}

int32_t ORVEX_ClearSingleScreen(int32_t nPDLLHandle, uint32_t nTvWallId, uint32_t nScreenId, int32_t nTimeout)
{
    return WithInstance(
        nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.ClearSingleScreen(nTvWallId, nScreenId, nTimeout); });
}

int32_t ORVEX_SetTvWallScreenWindowSource(int32_t nPDLLHandle,
                                          Set_TvWall_Screen_Window_Source_t* pWindowSourceInfo,
                                          int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pWindowSourceInfo, [&](CPDLLOrvex& sdk) {
        return sdk.SetTvWallScreenWindowSource(*pWindowSourceInfo, nTimeout, nullptr);
    });
}

int32_t BindTvWallInfo(int32_t nPDLLHandle, tagQueryTvWallInfo* pQueryInfo)
{
    return WithInstance(nPDLLHandle, pQueryInfo, [&](CPDLLOrvex& sdk) {
        const int nRet = sdk.BindTvWallInfo(*pQueryInfo);
        if (nRet == ORVEX_RET_SUCCESS)
            sdk.SetTvWallScreenWindowSource(SourceOf(*pQueryInfo), kBindTimeoutMs, pQueryInfo);
        return nRet;
    });
}
