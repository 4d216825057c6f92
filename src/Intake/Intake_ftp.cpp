#include "Common/Text.h"
#include "Intake/CommandTable.h"

#include <Calyx/Ftp.h>

namespace intake {
namespace {

void OnFtpPictures(Context& context, const Orvex::QueryRespFtpPicMsg& msg)
{
    std::vector<One_Ftp_Pic_Info_t> pictures(CountIn(msg.respFtpPicInfo, msg.nSize));
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Orvex::tagRespFtpPicInfo_t& source = msg.respFtpPicInfo[i];
        CopyText(pictures[i].szDevId, source.szDevId);
        pictures[i].nChlNo = source.nChlNo;
        CopyText(pictures[i].szCapTime, source.szCapTime);
        CopyText(pictures[i].szFtpPath, source.szFtpPath);
    }
    context.store.SetFtpPicInfo(msg.m_sequence, std::move(pictures));
    Push(context, WithHeader(PDLL_MSG_FTP_PIC, msg));
}

// Choosing among the servers takes time, so it is left to the worker.
void OnFtpServers(Context& context, const Orvex::FtpServerInfoMsg& msg)
{
    TEVO_LOG_INFO("ORVEX_CMD_GET_RELATIVE_FPT_PATH begin");
    const auto pServers = tevo::MakeRef<PDLLGetFtpRelativePath>(PDLL_MSG_FTP_PATH);
    pServers->ftpType = msg.ftpType;
    pServers->url = msg.url;
    pServers->user = msg.user;
    pServers->pwd = msg.pwd;
    Push(context, pServers);
    TEVO_LOG_INFO("ORVEX_CMD_GET_RELATIVE_FPT_PATH end");
}

} // namespace

void AddFtpCommands(CommandTable& table)
{
    using namespace Orvex;
    table.Add({ORVEX_CMD_FTP_OPERATOR}, GenericAck);
    table.Add({ORVEX_CMD_SARNOTH_QUERY_FTPPIC_RESPONSE}, OnFtpPictures);
    table.Add({ORVEX_CMD_GET_RELATIVE_FPT_PATH}, OnFtpServers);
}

} // namespace intake
