#include "DataMgr/SharedVideos.h"
#include "Intake/CommandTable.h"

#include <Calyx/Share.h>

namespace intake {
namespace {

void OnVideosShared(Context& context, const Orvex::ShareVideoNotifyMsg& msg)
{
    const auto pShare = tevo::MakeRef<PDLLShareVideoInfo>(PDLL_MSG_SHARE_VIDEO);
    pShare->videos = ConvertSharedVideos<ShareVideoInfo>(msg.pVideoInfo, msg.nVideoCount);
    CopyText(pShare->szMsg, msg.szMsg);
    pShare->nSrcUserId = msg.nSrcUserId;
    CopyText(pShare->szSrcUserName, msg.szSrcUserName);
    Push(context, pShare);
}

void OnRemoteFile(Context& context, const Orvex::OperatorRemoteFileMsg& msg)
{
    const auto pResult = tevo::MakeRef<PDLLRemoteFileResult>(PDLL_MSG_REMOTE_FILE);
    pResult->ret = msg.m_retVal;
    CopyText(pResult->url, msg.url);
    CopyText(pResult->path, msg.path);
    Push(context, pResult);
}

} // namespace

void AddShareCommands(CommandTable& table)
{
    using namespace Orvex;
    table.Add({ORVEX_CMD_SHAREVIDEO, ORVEX_CMD_SAVE_UPLOADFILE_INFO}, GenericAck);
    table.Add({ORVEX_CMD_SHAREVIDEO_NOTIFY}, OnVideosShared);
    table.Add({ORVEX_CMD_OPERATE_REMOTE_FILE}, OnRemoteFile);
}

} // namespace intake
