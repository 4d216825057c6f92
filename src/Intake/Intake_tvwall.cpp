#include "Common/Text.h"
#include "Intake/CommandTable.h"

#include <Calyx/TvWall.h>

namespace intake {
namespace {

void OnWallList(Context& context, const Orvex::GetTvWallListMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS)
        context.store.SetTvWallListInfo(msg.m_sequence, msg.pList, msg.nCount);
    PlainAck(context, msg);
}

// A text that is no layout stores nothing, which is how its caller learns of it.
void OnWallLayout(Context& context, const Orvex::GetTvWallInfoMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS)
        context.store.SetTvWallLayoutInfo(msg.m_sequence, msg.pLayout);
    PlainAck(context, msg);
}

void OnTaskList(Context& context, const Orvex::GetTvWallSchemeListMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS && msg.pList && msg.nCount > 0) {
        PDllTvWallTask::TaskList tasks(msg.nCount);
        for (size_t i = 0; i < tasks.size(); ++i) {
            tasks[i].nTaskId = msg.pList[i].id;
            CopyText(tasks[i].szName, msg.pList[i].name);
            CopyText(tasks[i].szDes, msg.pList[i].description);
        }
        context.wallTasks.SetTVWallTaskList(msg.m_sequence, std::move(tasks));
    }
    PlainAck(context, msg);
}

void OnTaskText(Context& context, const Orvex::GetTvWallSchemeInfoMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS && msg.nKind == Orvex::TVWALL_SCHEME_TEXT)
        context.wallTasks.SetTvWallTaskInfo(msg.m_sequence, TextOf(msg.pText));
    PlainAck(context, msg);
}

} // namespace

void AddTvWallCommands(CommandTable& table)
{
    using namespace Orvex;
    table.Add({ORVEX_CMD_GET_TVWALL_LIST}, OnWallList);
    table.Add({ORVEX_CMD_GET_TVWALL_INFO}, OnWallLayout);
    table.Add({ORVEX_CMD_TVWALL_SCHEME_LIST}, OnTaskList);
    table.Add({ORVEX_CMD_TVWALL_SCHEME_INFO}, OnTaskText);
    table.Add({ORVEX_CMD_MAPTO_TVWALL, ORVEX_CMD_PIPMAPTO_TVWALL}, PlainAck);
}

} // namespace intake
