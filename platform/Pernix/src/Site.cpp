#include "Site.h"

#include <Pernix/Simulation.h>
#include <tevo/Text.h>

#include <ctime>

namespace Pernix::sim {
namespace {

using tevo::CopyText;

constexpr int kPassPeriodMs = 1000;
constexpr int kServerId = 1;
constexpr const char* kServerHost = "simulated.invalid";
constexpr int kServerPort = 8081;

PtsInfo PictureServer()
{
    PtsInfo server{"", kServerId, "", 9115, kServerPort, kServerPort, 1};
    CopyText(server._ip, kServerHost);
    CopyText(server._ipy, kServerHost);
    return server;
}

// At the checkpoint of the simulated platform's organisation.
EAS_CarPass CarPass(unsigned int nNumber)
{
    EAS_CarPass pass{};
    CopyText(pass.szDeviceId, "1000005");
    CopyText(pass.szChannelId, "1000005$1$0$0");
    CopyText(pass.szDeviceName, "Checkpoint");
    CopyText(pass.szDeviceChnName, "Barrier");
    CopyText(pass.szCarNum, tevo::Format("SIM-%04u", nNumber));
    pass.nCarSpeed = 30 + static_cast<int>(nNumber % 20);
    pass.nWayId = 1;
    pass.lCaptureTime = static_cast<uint64_t>(std::time(nullptr));
    CopyText(pass.szImg0Path, tevo::Format("%d/passes/%u.jpg", kServerId, nNumber));
    CopyText(pass.szImgPlatePath, tevo::Format("%d/passes/%u-plate.jpg", kServerId, nNumber));
    return pass;
}

} // namespace

Site::Site() : m_pictureServer(kServerHost, kServerPort)
{
    m_timer.StartTimer(m_timer.CreateTimer(this), kPassPeriodMs);
}

void Site::OnTimeout(unsigned int)
{
    if (m_nPasses == 0)
        AnnounceServers(EAS_PTS_ADDED, {PictureServer()});
    SendCarPass(CarPass(++m_nPasses));
}

} // namespace Pernix::sim
