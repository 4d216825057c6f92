#include "Module.h"

#include <Calyx/Bay.h>

#include <ctime>
#include <set>

namespace Orvex::sim {
namespace {

using namespace std::string_literals;
using tevo::CopyText;
using tevo::TextOf;

constexpr std::chrono::seconds kPeriod{1};
constexpr const char* kDeviceId = "1000005";
constexpr const char* kCameraId = "1000005$1$0$0";

/// A feed is something that is sent every period. It is named by the sequence of the request that began it.
struct BayState
{
    std::set<int> feeds;
    int nFlowFeed = 0;
    int nAreaFeed = 0;
    std::map<std::string, tagTrafficViolation> violations;
};

uint64_t Now()
{
    return static_cast<uint64_t>(std::time(nullptr));
}

/// One grey pixel.
std::string Jpeg()
{
    const std::string oneCode = "\x01"s + std::string(16, '\0');
    return "\xFF\xD8\xFF\xDB\x00\x43\x00"s + std::string(64, '\x01') +
           "\xFF\xC0\x00\x0B\x08\x00\x01\x00\x01\x01\x01\x11\x00"s + "\xFF\xC4\x00\x14\x00"s + oneCode +
           "\xFF\xC4\x00\x14\x10"s + oneCode + "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x3F\xFF\xD9"s;
}

Args FieldsOf(const tagTrafficViolation& v)
{
    Args args{v.szRecordId,      v.szDeviceId,    v.nChannel,    v.szChannelId,  v.nType,      v.szDeviceName,
              v.szDeviceChnName, v.szCarNum,      v.nCarNumType, v.nCarNumColor, v.nCarColor,  v.nCarType,
              v.nCarLogo,        v.nWay,          v.nCarSpeed,   v.nCarLen,      v.nCardirect, v.nMaxSpeed,
              v.nMinSpeed,       v.szCapturedate, v.szOptNote,   v.nPicNum};
    args.insert(args.end(), std::begin(v.szPicName), std::end(v.szPicName));
    args.insert(args.end(), std::begin(v.nRtPlate), std::end(v.nRtPlate));
    args.emplace_back(v.nDataSource);
    return args;
}

/// What the site tells about a record id that nobody has written.
tagTrafficViolation Speeding(const char* szRecordId)
{
    tagTrafficViolation violation{};
    CopyText(violation.szRecordId, szRecordId);
    CopyText(violation.szDeviceId, kDeviceId);
    CopyText(violation.szChannelId, kCameraId);
    CopyText(violation.szCarNum, "SIM-0001");
    violation.nCarSpeed = 72;
    violation.nMaxSpeed = 50;
    return violation;
}

class SimBay : public Module<IORVEXBay, ORVEX_FUNC_BAY>
{
public:
    using Module::Module;

    int StartPicMonitor(const char* szCameraId, PicDataCallback callback, void* pUser,
                        bay_monitor_e type) override
    {
        const Request request{"StartPicMonitor", ORVEX_CMD_OPEN_VIDEO, {szCameraId, type}};
        return SendFor<ORVEXCBMessage>(szCameraId, request, [&](ORVEXCBMessage& answer) {
            const int nSession = answer.m_sequence;
            BeginFeed(nSession, [nSession, strCameraId = TextOf(szCameraId), callback, pUser] {
                const auto send = [&](picdata_notify_e notify, std::string data) {
                    callback(nSession, strCameraId.c_str(), data.data(), static_cast<int>(data.size()), pUser,
                             notify);
                };
                send(PICDATA_NOTIFY_INFO, "image/jpeg");
                send(PICDATA_NOTIFY_DATA, Jpeg());
                send(PICDATA_NOTIFY_OVER, {});
            });
        });
    }

    int StopPicMonitor(int nSession) override
    {
        return Send<ORVEXCBMessage>({"StopPicMonitor", ORVEX_CMD_CLOSE_VIDEO, {nSession}},
                                    [&](ORVEXCBMessage& answer) {
                                        BayState& state = State();
                                        if (nSession == state.nFlowFeed || nSession == state.nAreaFeed ||
                                            state.feeds.erase(nSession) == 0)
                                            answer.m_retVal = kUnknownSession;
                                    });
    }

    int SubscribeTrafficFlow(int nFlag) override
    {
        return Subscribe({"SubscribeTrafficFlow", ORVEX_CMD_BAY_SUBSCRIBE_TRAFFIC_FLOW, {nFlag}}, nFlag != 0,
                         &BayState::nFlowFeed, [this] { SendTrafficFlow(); });
    }

    int SubscribeAreaSpeedDetect(int nFlag) override
    {
        return Subscribe({"SubscribeAreaSpeedDetect", ORVEX_CMD_BAY_SUBSCRIBE_AREA_SPEED, {nFlag}},
                         nFlag != 0, &BayState::nAreaFeed, [this] { SendAreaSpeed(); });
    }

    int QueryTrafficViolation(const char* szRecordId) override
    {
        const Request request{"QueryTrafficViolation", ORVEX_CMD_BAY_QUERY_TRAFFIC_VIOLATION, {szRecordId}};
        return Send<QueryTrafficViolationMsg>(request, [&](QueryTrafficViolationMsg& answer) {
            const auto found = State().violations.find(szRecordId);
            answer.violation = found == State().violations.end() ? Speeding(szRecordId) : found->second;
        });
    }

    int WriteTrafficViolation(const tagTrafficViolation& violation) override
    {
        const Request request{"WriteTrafficViolation", ORVEX_CMD_BAY_WRITE_TRAFFIC_VIOLATION,
                              FieldsOf(violation)};
        return Send<WriteTrafficViolationMsg>(request, [&](WriteTrafficViolationMsg& answer) {
            tagTrafficViolation kept = violation;
            if (kept.szRecordId[0] == '\0')
                CopyText(kept.szRecordId, tevo::Format("violation-%d", answer.m_sequence));
            State().violations[TextOf(kept.szRecordId)] = kept;
            CopyText(answer.szRecordId, kept.szRecordId);
            std::memcpy(answer.szPicName, kept.szPicName, sizeof answer.szPicName);
        });
    }

private:
    BayState& State() { return m_platform.State<BayState>(); }

    int Subscribe(Request request, bool bOn, int BayState::*feed, const Scheduler::Job& send)
    {
        return Send<ORVEXCBMessage>(std::move(request), [&](ORVEXCBMessage& answer) {
            int& nFeed = State().*feed;
            State().feeds.erase(nFeed);
            nFeed = bOn ? answer.m_sequence : 0;
            if (bOn)
                BeginFeed(nFeed, send);
        });
    }

    void BeginFeed(int nFeed, const Scheduler::Job& send)
    {
        State().feeds.insert(nFeed);
        m_platform.AfterAnswer([this, nFeed, send] { Feed(nFeed, send); });
    }

    void Feed(int nFeed, const Scheduler::Job& send)
    {
        if (const auto lock = m_platform.Lock(); State().feeds.count(nFeed) == 0)
            return;
        send();
        m_platform.Post([this, nFeed, send] { Feed(nFeed, send); }, kPeriod);
    }

    template <class Record>
    void Notify(orvex_cmd_e command, const Record& record)
    {
        const auto pNotice = MakeNotice<BayNoticeMsg<Record>>(command);
        pNotice->pInfo = &record;
        Deliver(*pNotice);
    }

    void SendTrafficFlow()
    {
        LaneFlow lane{};
        lane.nDateTime = Now();
        lane.nVolume = lane.nSmallVehicles = 1;
        lane.nAverageSpeed = 38;
        lane.nPeriodBySeconds = kPeriod.count();
        Notify(ORVEX_CMD_BAY_REPORT_TRAFFIC_FLOW, TrafficFlow{kCameraId, "0", kPeriod.count(), 1, Now()});
        Notify(ORVEX_CMD_BAY_REPORT_DEV_TRAFFIC_FLOW, DevTrafficFlow{kCameraId, "0", {lane}});
    }

    void SendAreaSpeed()
    {
        AreaSpeed speed{};
        speed.szAreaId = "1";
        speed.szAreaName = "Ring road";
        speed.szStartDevId = speed.szEndDevId = kDeviceId;
        speed.szStartChnId = speed.szEndChnId = kCameraId;
        speed.nEndCapTime = Now();
        speed.nStartCapTime = speed.nEndCapTime - 80;
        speed.nAreaRange = 1000;
        speed.nMaxSpeed = 50;
        speed.nCarAvgSpeed = 45;
        speed.szCarNum = "SIM-0001";
        Notify(ORVEX_CMD_BAY_REPORT_SPAN_TEST, speed);
    }
};

} // namespace

std::unique_ptr<ModuleCore> MakeBay(Platform& platform)
{
    return std::make_unique<SimBay>(platform);
}

} // namespace Orvex::sim
