#include "support/Loopback.h"

#include <tevo/DEvent.h>
#include <tevo/DNetEngine.h>
#include <tevo/DNetUtil.h>
#include <tevo/Text.h>

#include <gtest/gtest.h>

using namespace tevo;

namespace {

constexpr int kPatience = 60'000;

RemoteAddrStat Entry(const char* szHost, int nPort)
{
    RemoteAddrStat entry;
    CopyText(entry.addr, szHost);
    entry.port = nPort;
    entry.reachable = true; // the probe has to clear it
    return entry;
}

TEST(Probe, MarksTheServersThatTakeAConnectionWhileAnEarlierOneStaysSilent)
{
    const LoopbackPort silent(LoopbackPort::Unanswering), refusing(LoopbackPort::Refusing), open;
    RemoteAddrStat entries[] = {
        Entry("127.0.0.1", silent.Port()),       Entry("127.0.0.1", refusing.Port()), Entry("", open.Port()),
        Entry("127.0.0.1", open.Port() + 65536), Entry("127.0.0.1", open.Port()),
    };
    EXPECT_EQ(DNetUtil::CheckTcpConnect(entries, 5, 500, 1), 1);
    EXPECT_TRUE(entries[4].reachable);
}

TEST(Probe, EndsOnceThePreferredServerIsKnown)
{
    const LoopbackPort silent(LoopbackPort::Unanswering), refusing(LoopbackPort::Refusing), open;
    RemoteAddrStat entries[] = {Entry("127.0.0.1", refusing.Port()), Entry("localhost", open.Port()),
                                Entry("127.0.0.1", silent.Port())};
    const Deadline deadline(kPatience);
    EXPECT_EQ(DNetUtil::CheckTcpConnect(entries, 3, kPatience, 1), 1);
    EXPECT_TRUE(entries[1].reachable);
    EXPECT_GT(deadline.RemainingMs(), 0);
}

TEST(Probe, FindsAServerInsideTheProcessOnItsOwnPortWhileAnyOfItsObjectsLives)
{
    const LoopbackPort refusing(LoopbackPort::Refusing), other(LoopbackPort::Refusing);
    const auto isReachable = [](const LoopbackPort& port) {
        RemoteAddrStat entry = Entry("127.0.0.1", port.Port());
        return DNetUtil::CheckTcpConnect(&entry, 1, kPatience, 1) == 1;
    };
    {
        const DInProcessServer server("127.0.0.1", refusing.Port());
        std::make_unique<DInProcessServer>("127.0.0.1", refusing.Port()).reset();
        EXPECT_TRUE(isReachable(refusing));
        EXPECT_FALSE(isReachable(other));
    }
    EXPECT_FALSE(isReachable(refusing));
}

struct Transcript : DSocketHandler
{
    void OnConnect(DSocketId) override { text += "<"; }
    void OnData(DSocketId, const char* pData, int nLength) override { text.append(pData, nLength); }
    void OnClose(DSocketId, int nError) override
    {
        text += ">" + std::to_string(nError);
        closed.Set();
    }

    std::string text;
    DEvent closed;
};

class NetEngine : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(engine.StartEngine(NET_ENGINE_SELECT, 1, 1), NET_OK);
        hSocket = engine.CreateTcpSocket(pEvents);
    }

    int Connect(int nPort, int nTimeout = kPatience)
    {
        return engine.StartTcpClient(hSocket, "127.0.0.1", nPort, nTimeout);
    }

    const DRef<Transcript> pEvents = MakeRef<Transcript>();
    DNetEngine engine;
    DSocketId hSocket = kNoSocket;
};

TEST_F(NetEngine, DeliversConnectDataAndCloseInOrder)
{
    const std::string strTail(5000, 'x');
    const LoopbackServer server([&](const LoopbackPeer& peer) { peer.Write(peer.Read() + strTail); });
    ASSERT_EQ(Connect(server.Port()), NET_OK);
    ASSERT_EQ(engine.Send(hSocket, "ping", 4, kPatience), NET_OK);
    ASSERT_TRUE(pEvents->closed.TimedWait(kPatience));
    EXPECT_EQ(pEvents->text, "<ping" + strTail + ">0");
}

TEST_F(NetEngine, GivesUpOnAServerThatRefusesOrStaysSilent)
{
    EXPECT_EQ(Connect(LoopbackPort(LoopbackPort::Refusing).Port()), NET_FAILED);
    EXPECT_EQ(Connect(LoopbackPort(LoopbackPort::Unanswering).Port(), 50), NET_FAILED);
    EXPECT_EQ(engine.Send(hSocket, "x", 1, 0), NET_FAILED);
}

TEST_F(NetEngine, TellsABlockSentInPartFromOneNotBegun)
{
    const LoopbackPort neverReads;
    engine.SetSendBufSize(hSocket, 4096);
    ASSERT_EQ(Connect(neverReads.Port()), NET_OK);
    const std::string block(16 << 20, 'x');
    EXPECT_EQ(engine.Send(hSocket, block.data(), static_cast<int>(block.size()), 50), NET_FAILED);

    int nResult = NET_OK;
    while (nResult == NET_OK)
        nResult = engine.Send(hSocket, "x", 1, 0);
    EXPECT_EQ(nResult, NET_WOULD_BLOCK);
}

TEST_F(NetEngine, ClosingASocketReachesThePeerButNotTheHandlerAndMakesRoom)
{
    DEvent clientGone;
    const LoopbackServer server([&](const LoopbackPeer& peer) {
        peer.ReadUntilClosed();
        clientGone.Set();
    });
    ASSERT_EQ(Connect(server.Port()), NET_OK);
    EXPECT_EQ(engine.CreateTcpSocket(pEvents), kNoSocket);

    engine.CloseSocket(hSocket);
    EXPECT_TRUE(clientGone.TimedWait(kPatience));
    EXPECT_GT(engine.CreateTcpSocket(pEvents), hSocket);
    engine.StopEngine();
    EXPECT_FALSE(pEvents->closed.TimedWait(0));
}

} // namespace
