#pragma once

#include "MessageStore/ResultStores.h"

#include <orvex/define/tvwall.h>
#include <tevo/DRef.h>

#include <set>
#include <vector>

namespace pugi {
class xml_document;
}

/// What the platform answered about the tasks stored for its walls. The platform's thread puts each answer
/// under its request's sequence, and the caller that waited for it consumes it. Results are orvex_retval_e
/// values.
class PDllTvWallTask : public tevo::DRefObj
{
public:
    using TaskList = std::vector<TVWall_Task_Info_t>;

    void SetTVWallTaskList(int nSeq, TaskList tasks)
    {
        m_TVWallTaskInfoListCache.Put(nSeq, std::move(tasks));
    }
    /// An answer that stored nothing counts as an empty list.
    void GetTVWallTaskListCount(int nSeq, uint32_t& nCount);
    void GetTVWallTaskList(int nSeq, TvWall_Task_Info_List_t& list);

    void SetTvWallTaskInfo(int nSeq, std::string text) { m_taskTexts.Put(nSeq, std::move(text)); }
    std::optional<std::string> TakeTvWallTaskInfo(int nSeq) { return m_taskTexts.Take(nSeq); }
    /// Makes the answer's text the one that GetTvWallTaskInfoStr() hands out on the calling thread, and gives
    /// its length.
    int GetTvWallTaskInfoLen(int nSeq, uint32_t& nLen);
    void ForgetTvWallTaskInfo() { m_handedTaskTexts.Take(); }
    /// Hands the calling thread's text out once, without a terminator, and only for its exact length.
    int GetTvWallTaskInfoStr(char* pBuffer, uint32_t nLen);

    /// The text with only this decoder's screens and without its declaration; empty when it does not parse.
    static std::string GetTvWallTaskXml(const std::string& text, const std::string& decoder);
    /// Adds the decoder id of every screen that has one, even an empty one.
    static void GetMatrixDevs(const pugi::xml_document& doc, std::set<std::string>& ids);
    /// The same for a text; none when it does not parse.
    static std::set<std::string> DecodersOf(const std::string& text);

private:
    AnswerStore<TaskList> m_TVWallTaskInfoListCache;
    AnswerStore<std::string> m_taskTexts;
    PerThread<std::string> m_handedTaskTexts;
};
