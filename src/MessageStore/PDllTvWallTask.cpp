#include "MessageStore/PDllTvWallTask.h"

#include "Common/PugiXml.h"

#include <orvex/ORVEX_Core_Error.h>

namespace {

/// Indentation grows with the square of the depth, so a text that nests too deep counts as not parsing.
bool ParseTask(const std::string& text, pugi::xml_document& doc)
{
    return doc.load_string(text.c_str()) && !NestsTooDeep(doc);
}

auto TasksOf(const pugi::xml_document& doc)
{
    return doc.child("TVWallScheme").child("Tasks").children("Task");
}

} // namespace

void PDllTvWallTask::GetTVWallTaskListCount(int nSeq, uint32_t& nCount)
{
    nCount = m_TVWallTaskInfoListCache.Take(nSeq).value_or(TaskList()).size();
}

void PDllTvWallTask::GetTVWallTaskList(int nSeq, TvWall_Task_Info_List_t& list)
{
    const TaskList tasks = m_TVWallTaskInfoListCache.Take(nSeq).value_or(TaskList());
    std::copy_n(tasks.begin(), std::min<size_t>(tasks.size(), list.nCount), list.pTvWallTaskInfo);
}

int PDllTvWallTask::GetTvWallTaskInfoLen(int nSeq, uint32_t& nLen)
{
    std::optional<std::string> text = TakeTvWallTaskInfo(nSeq);
    if (!text)
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    nLen = text->size();
    m_handedTaskTexts.Set(std::move(*text));
    return ORVEX_RET_SUCCESS;
}

int PDllTvWallTask::GetTvWallTaskInfoStr(char* pBuffer, uint32_t nLen)
{
    int nRet = ORVEX_CORE_ERROR_FOUND_FAIL;
    m_handedTaskTexts.With([&](const std::string& text) {
        nRet = text.size() == nLen ? ORVEX_RET_SUCCESS : ORVEX_CORE_ERROR_INVALID_PARAM;
        if (nRet == ORVEX_RET_SUCCESS)
            text.copy(pBuffer, nLen);
    });
    if (nRet == ORVEX_RET_SUCCESS)
        m_handedTaskTexts.Take();
    return nRet;
}

std::string PDllTvWallTask::GetTvWallTaskXml(const std::string& text, const std::string& decoder)
{
    pugi::xml_document doc;
    if (!ParseTask(text, doc))
        return {};
    for (pugi::xml_node task : TasksOf(doc)) {
        task.attribute("name").set_value("matrix");
        for (pugi::xml_node screen = task.child("Screen"); screen;) {
            const pugi::xml_node next = screen.next_sibling("Screen");
            if (decoder != screen.attribute("decodeId").value())
                task.remove_child(screen);
            screen = next;
        }
    }
    DropNonXmlCharacters(doc);
    return PrintToString(doc);
}

void PDllTvWallTask::GetMatrixDevs(const pugi::xml_document& doc, std::set<std::string>& ids)
{
    for (const pugi::xml_node task : TasksOf(doc)) {
        for (const pugi::xml_node screen : task.children("Screen")) {
            if (const pugi::xml_attribute id = screen.attribute("decodeId"))
                ids.insert(id.value());
        }
    }
}

std::set<std::string> PDllTvWallTask::DecodersOf(const std::string& text)
{
    std::set<std::string> ids;
    pugi::xml_document doc;
    if (ParseTask(text, doc))
        GetMatrixDevs(doc, ids);
    return ids;
}
