// TV walls: what the platform knows about them.

#include "Instance/PDLLOrvex.h"

// The count is read only once the reply to this request is in, picked out by its sequence number.
int CPDLLOrvex::GetTvWallListCount(uint32_t& nCount, int nTimeout)
{
    return Await(m_pSDKTvWall->GetTvWallList(), nTimeout,
                 [&](int nSeq) { nCount = m_pMessageQueue->TakeTvWallCount(nSeq); });
}

// Sends no request and so has no timeout: the list is filled from the message queue alone.
int CPDLLOrvex::GetTvWallList(TvWall_List_Info_t& list)
{
    return m_pMessageQueue->GetTvWallListInfo(list);
}

int CPDLLOrvex::GetTvWallLayoutCount(uint32_t nWallId, uint32_t& nCount, int nTimeout)
{
    return Await(m_pSDKTvWall->GetTvWallInfo(nWallId, 0), nTimeout, [&](int nSeq) {
        return m_pMessageQueue->TakeTvWallLayoutScreenCount(nSeq, nWallId, nCount);
    });
}

int CPDLLOrvex::GetTvWallLayout(TvWall_Layout_Info_t& layout)
{
    return m_pMessageQueue->GetTvWallLayoutInfo(layout);
}

int CPDLLOrvex::GetTvWallTaskListCount(uint32_t nWallId, uint32_t& nCount, int nTimeout)
{
    return Await(m_pSDKTvWall->GetTvWallSchemeList(nWallId), nTimeout,
                 [&](int nSeq) { m_pTVMatrixTask->GetTVWallTaskListCount(nSeq, nCount); });
}

// Asks the platform afresh instead of reusing the reply behind GetTvWallTaskListCount, so the two
// can disagree if tasks change in between.
int CPDLLOrvex::GetTVWallTaskList(uint32_t nWallId, TvWall_Task_Info_List_t& list, int nTimeout)
{
    return Await(m_pSDKTvWall->GetTvWallSchemeList(nWallId), nTimeout,
                 [&](int nSeq) { m_pTVMatrixTask->GetTVWallTaskList(nSeq, list); });
}

int CPDLLOrvex::GetTvWallTaskInfoLen(uint32_t nWallId, uint32_t nTaskId, uint32_t& nLen, int nTimeout)
{
    // When the request or the wait fails, m_pTVMatrixTask is told to forget the task info, which
    // GetTvWallTaskInfoStr would otherwise read.
    return ForgetOnFailure(
        Await(m_pSDKTvWall->GetTvWallSchemeInfo(nWallId, Orvex::TVWALL_SCHEME_TEXT, nullptr, nTaskId),
              nTimeout, [&](int nSeq) { return m_pTVMatrixTask->GetTvWallTaskInfoLen(nSeq, nLen); }),
        [&] { m_pTVMatrixTask->ForgetTvWallTaskInfo(); });
}

// Names neither wall nor task: the text comes from what m_pTVMatrixTask holds, so
// GetTvWallTaskInfoLen has to succeed for the wanted task first.
int CPDLLOrvex::GetTvWallTaskInfoStr(char* pBuffer, uint32_t nLen)
{
    return m_pTVMatrixTask->GetTvWallTaskInfoStr(pBuffer, nLen);
}
