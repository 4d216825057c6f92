#include "Common/Text.h"
#include "MessageStore/PDLLMessageQueue.h"

#include <tevo/DNetUtil.h>

namespace {

constexpr int kProbeTimeoutMs = 3000;

/// The first of the server's two addresses that takes a connection.
std::optional<tevo::RemoteAddrStat> ReachableAddress(const PtsInfo& server, tevo::DTcpProbe& prober)
{
    tevo::RemoteAddrStat probes[2];
    CopyText(probes[0].addr, server._ip);
    probes[0].port = server.picPort;
    CopyText(probes[1].addr, server._ipy);
    probes[1].port = server.picPorty;
    TEVO_LOG_INFO("[ORVEX_CORE]OnPTSInfoReport() PTS servierid = %d ip = %s, port = %d, ipy = %s, porty = %d",
                  server._serverId, TextOf(server._ip).c_str(), server.picPort, TextOf(server._ipy).c_str(),
                  server.picPorty);

    prober.CheckTcpConnect(probes, std::size(probes), kProbeTimeoutMs, 1);
    for (const tevo::RemoteAddrStat& probe : probes) {
        if (probe.reachable && probe.addr[0] != '\0' && probe.port != 0)
            return probe;
    }
    return std::nullopt;
}

} // namespace

void CPDLLMessageQueue::JoinPictureService()
{
    RegisterHandler(PDLL_MSG_PTS_INFO, &CPDLLMessageQueue::OnPTSInfoReport);

    // Probing takes time, so it is left to the worker.
    const auto onServers = [this](int nOperation, std::vector<PtsInfo> servers) {
        const auto pReport = tevo::MakeRef<PTSInfo>(PDLL_MSG_PTS_INFO);
        pReport->msgType = nOperation;
        pReport->ptsInfo = std::move(servers);
        PushMsg(pReport.get());
    };
    const auto onCarPass = [this](const EAS_CarPass& pass) { OnCarPass(pass); };
    m_pictureService.emplace(PictureService::Receiver{onServers, onCarPass});
}

void CPDLLMessageQueue::OnPTSInfoReport(PTSInfo& msg)
{
    TEVO_LOG_INFO("[ORVEX_CORE]OnPTSInfoReport() PTS num = %d", static_cast<int>(msg.ptsInfo.size()));
    if (msg.ptsInfo.empty()) {
        TEVO_LOG_INFO("[ORVEX_CORE]OnPTSInfoReport() Invilade param");
        return;
    }
    // Each server is probed on its own, and what a later announcement says of it replaces what an earlier one
    // said that is still to be probed: a server's latest announcement is what counts.
    for (const PtsInfo& server : msg.ptsInfo) {
        const std::string strKey = "picture server " + std::to_string(server._serverId);
        m_probes.Push(strKey, sizeof server,
                      [this, nOperation = msg.msgType, server](tevo::DTcpProbe& probe) {
                          ProbePictureServer(nOperation, server, probe);
                      });
    }
}

void CPDLLMessageQueue::ProbePictureServer(int nOperation, const PtsInfo& server, tevo::DTcpProbe& probe)
{
    const std::optional<tevo::RemoteAddrStat> address = ReachableAddress(server, probe);
    if (address && nOperation == EAS_PTS_ADDED)
        AddPtsServerInfo(server._serverId, address->addr, address->port);
    else if (address && nOperation == EAS_PTS_REMOVED)
        DeletePtsServerInfo(server._serverId);
}
