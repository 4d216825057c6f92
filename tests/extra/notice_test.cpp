// What reaches the callbacks of the extra services and of video sharing.

#include "fixture/SdkTest.h"

#include <Calyx/ExtraMessages.h>
#include <Calyx/Share.h>

namespace {

using namespace Orvex;
using testing::ElementsAre;

class ExtraNotice : public LoggedInTest
{
protected:
    /// Returns when the notice has been handled.
    template <class Message, class Fill>
    void Send(orvex_cmd_e command, Fill fill)
    {
        // The message lives only in this function. The Sync() at the end keeps it alive until the
        // callback has run, and also lets the tests read Items() directly instead of waiting.
        const auto pMsg = sim::MakeNotice<Message>(command);
        fill(*pMsg);
        EXPECT_EQ(platform->Deliver(ORVEX_FUNC_EXTRA_M, *pMsg), 0);
        Sync();
    }

    Calls& calls = Keep<Calls>();
};

TEST_F(ExtraNotice, BusNoticesCarryTheirFields)
{
    ORVEX_SetBusScheduleChangeCallback(h, Calls::Record, &calls);
    ORVEX_SetBusScheduleStateChangeCallback(h, Calls::Record, &calls);
    ORVEX_SetDispitchInfoCallback(h, Calls::Record, &calls);

    Send<NotifyScheduleChangeMsg>(ORVEX_CMD_EXTRA_M_NOTITY_SCHEDULE_CHENGED,
                                  [](auto& msg) { msg.nLineId = 10; });
    Send<NotifyScheduleStateChangeMsg>(ORVEX_CMD_EXTRA_M_NOTIFY_SCHEDULESTATE_CHANGED, [](auto& msg) {
        msg.nLineId = 11;
        msg.nLineType = 12;
        msg.nPlanId = 13;
        msg.nState = 14;
        // Longer than the callback's field: 63 characters and the terminator are what arrives.
        msg.strDevId.assign(100, 'd');
        msg.strTime = "2024-01-02 03:04:05";
    });
    Send<NotifyDispatchInfoMsg>(ORVEX_CMD_EXTRA_M_NOTIFY_DISPITCH_INFO, [](auto& msg) {
        msg.nPlanId = 21;
        msg.strLinName = "line";
        msg.nDisPatchTime = 22;
        msg.nState = 23;
        msg.strDevName = "bus";
        msg.nDepartTime = 24;
    });
    EXPECT_THAT(calls.Items(),
                ElementsAre(Args{h, 10}, Args{h, 11, 12, 13, 14, std::string(63, 'd'), "2024-01-02 03:04:05"},
                            Args{h, 21, "line", 22, 23, "bus", 24}));
}

TEST_F(ExtraNotice, SnapshotNamesItsCamera)
{
    ORVEX_SetORVEXRemoteDeviceSnapCallback(h, Calls::Record, &calls);
    EXPECT_EQ(ORVEX_RemoteDeviceSnap(h, "1000001$1$0$2", "a.jpg"), 0);
    // The call returns once its request is sent and the callback comes later by itself, so this
    // has to wait.
    EXPECT_THAT(calls.Wait(), ElementsAre(Args{h, "1000001$1$0$2", "a.jpg"}));
}

TEST_F(ExtraNotice, FlowReportGivesEachDeviceOnceInOrder)
{
    const auto record = [](int32_t, S3G_Flow_Info_t* pFlow, void* pUser) {
        // The comma records the values first and then gives 0 as the callback's result.
        return Calls::Of(pUser).Push({pFlow->szDevId, pFlow->nUsedFlow, pFlow->nAllFlow}), 0;
    };
    ORVEX_SetORVEX3GFlowInfoCallback(h, record, &calls);
    const auto report = [&](const char* pXml, size_t nLength, int nResult = 0) {
        Send<Dev3GFlowInfoMsg>(ORVEX_CMD_EXTRA_M_DEV3GFLOWINFO, [&](auto& msg) {
            msg.pXml = pXml;
            msg.nLength = static_cast<int>(nLength);
            msg.m_retVal = nResult;
        });
    };
    // Device b appears twice and its first entry counts, 1 and 2. Device a has a number that does
    // not parse and no limit, so both become 0. The element that is not a Device is skipped. The
    // callback gets the devices by id, a before b, not in the order of the text.
    const std::string xml = R"(<DeviceFlow><Device deviceId="b" used="1" upLimit="2"/><Other deviceId="o"/>
        <Device deviceId="a" used="many"/><Device deviceId="b" used="3" upLimit="4"/></DeviceFlow>)";
    const std::string otherRoot = R"(<Flow><Device deviceId="x"/></Flow>)";

    // None of these may reach the callback: a failed result, a text cut inside its closing tag, a
    // negative length, no text at all, and a root of another name.
    report(xml.data(), xml.size(), 1000400);
    report(xml.data(), xml.size() - 5);
    report(xml.data(), -1);
    report(nullptr, 10);
    report(otherRoot.data(), otherRoot.size());
    EXPECT_THAT(calls.Items(), testing::IsEmpty());

    // The text goes on behind the given length with something that would not parse, so only
    // nLength bytes may be read. The joined string is a temporary that lives until report()
    // returns, which is after the notice was handled.
    report((xml + "<beyond").data(), xml.size());
    EXPECT_THAT(calls.Items(), ElementsAre(Args{"a", 0, 0}, Args{"b", 1, 2}));
}

TEST_F(ExtraNotice, IssueCountIsTheNumberReallyThere)
{
    const auto record = [](int32_t, Issue_Info_t* pInfo, void* pUser) {
        // The second entry is read whatever the count says, to see what lies behind the entries
        // that count.
        const One_Issue_Info_t& second = pInfo->oneIssueInfo[1];
        Calls::Of(pUser).Push({pInfo->nSize, second.szStatName, second.szUseClass, second.szContent,
                               second.szIssueName, second.szDeviceID, second.szBeginTime, second.szEndTime,
                               second.szWorkCompany, second.szLinkMan, second.szLinkMethod,
                               second.szAllowJob});
        return 0;
    };
    ORVEX_SetORVEXIssueCallback(h, record, &calls);
    // The message has its second entry filled each time. A count of 5000 is brought down to 1024
    // and -3 up to 0, and with 1 or 0 the second entry has to arrive blank.
    for (const int nSize : {2, 5000, 1, -3}) {
        Send<IssueInfoMsg>(ORVEX_CMD_QUELBRIN_NOTIFY, [&](auto& msg) {
            msg.GroupTagIssueInfo[1] = tagIssue{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
            msg.nSize = nSize;
        });
    }
    const auto filled = [](int n) { return Args{n, "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}; };
    const auto blank = [](int n) { return Args{n, "", "", "", "", "", "", "", "", "", "", ""}; };
    EXPECT_THAT(calls.Items(), ElementsAre(filled(2), filled(1024), blank(1), blank(0)));
}

TEST_F(ExtraNotice, SharedVideosArriveWithTheirSender)
{
    const auto record = [](int32_t, ShareVideoInfo* pVideos, int32_t nCount, const char* szMsg,
                           int32_t nUserId, const char* szUserName, void* pUser) {
        Args args{nCount, szMsg, nUserId, szUserName};
        // The camera fields are added only when there is a list, so an expectation without them
        // also says that the pointer was null.
        if (pVideos) {
            const ShareVideoInfo& last = pVideos[nCount - 1];
            args.insert(args.end(), {last.szCameraId, last.nType, last.nSubStream, last.nIsMobile,
                                     last.nPlanId, last.nPlaybacktime});
        }
        return Calls::Of(pUser).Push(args), 0;
    };
    ORVEX_SetShareVideoCallback(h, record, &calls);
    // The first video is left empty, so the values can only come from the last one, at index
    // nCount - 1.
    const tagShareVideoInfo videos[2] = {{}, {"cam", 3, 4, 5, 6, 7}};
    // Only the first list holds something. A count of 0 or -1, and a count of 2 without a list,
    // must each arrive as no list and a count of 0, with text and sender still there.
    const std::pair<const tagShareVideoInfo*, int> lists[] = {
        {videos, 2}, {videos, 0}, {videos, -1}, {nullptr, 2}};
    for (const auto& list : lists) {
        Send<ShareVideoNotifyMsg>(ORVEX_CMD_SHAREVIDEO_NOTIFY, [&](auto& msg) {
            std::tie(msg.pVideoInfo, msg.nVideoCount) = list;
            CopyText(msg.szMsg, "look");
            msg.nSrcUserId = 9;
            CopyText(msg.szSrcUserName, "ann");
        });
    }
    const Args none{0, "look", 9, "ann"};
    EXPECT_THAT(calls.Items(),
                ElementsAre(Args{2, "look", 9, "ann", "cam", 3, 4, 5, 6, 7}, none, none, none));
}

} // namespace
