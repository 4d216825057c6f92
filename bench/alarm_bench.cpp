// The road of an alarm from a thread of the platform to the application's two callbacks.

#include "support/BareQueue.h"
#include "support/Report.h"

#include <Calyx/AlarmMessages.h>
#include <Calyx/Simulation.h>
#include <orvex/ORVEX_Core.h>
#include <tevo/DEvent.h>
#include <tevo/Text.h>

#include <thread>

namespace {

using Orvex::ReportAlarmMsg;
using tevo::CopyText;

constexpr int kBatch = 1000;
constexpr int kThreads = 4;
// An alarm puts two messages into the queue, one for each callback, so a limit of 65536 messages
// is reached after 32768 alarms.
constexpr int kQueueLimitInAlarms = 65536 / 2;
constexpr int kPatienceMs = 60000;
// Has to differ from ALARM_URGENCY, which the filtered Library sets for this same camera;
// otherwise no callback would come and WaitForAll() would time out.
constexpr orvex_alarm_type_e kType{100};

tevo::DRef<ReportAlarmMsg> MakeAlarm()
{
    auto pAlarm = Orvex::sim::MakeNotice<ReportAlarmMsg>(Orvex::ORVEX_CMD_REPORT_ALARM);
    CopyText(pAlarm->cameraID, "1000001$1$0$0");
    CopyText(pAlarm->strDeviceID, "1000001");
    CopyText(pAlarm->deviceName, "Recorder");
    CopyText(pAlarm->channelName, "Main entrance");
    CopyText(pAlarm->coding, "001001");
    CopyText(pAlarm->alarmID, "6f1c2a9e-77b0-4c55-9d1e-000000000001");
    CopyText(pAlarm->message, "Movement in the watched area");
    pAlarm->alarmType = kType;
    return pAlarm;
}

/// The application's side: counts the calls, and checks that those of each sender come in order.
class Receiver
{
public:
    /// On the worker. An alarm's level names its sender, and its time counts that sender's alarms.
    void Take(int nCallback, uint32_t nSender, int64_t nTime)
    {
        // The call is held before it is counted, and for at most kPatienceMs. A sender that needs
        // longer to fill the queue finds the worker running again.
        if (std::exchange(m_bBlockNext, false)) {
            m_blocked.Set();
            m_released.TimedWait(kPatienceMs);
        }
        // Kept per callback, because each of the two sees the sender's whole sequence. Times 0, 1,
        // 3 fail at 3, where 2 was due, and the flag then stays false until Expect().
        m_bInOrder = m_bInOrder && nTime == m_next[nCallback][nSender]++;
        if (++m_nCalls == m_nExpected)
            m_done.Set();
    }

    // On the benchmark's thread. The first two only while the worker is idle.

    void Expect(int nCalls)
    {
        m_nCalls = 0;
        m_nExpected = nCalls;
        m_bInOrder = true;
        std::memset(m_next, 0, sizeof m_next);
        m_done.Reset();
    }

    void BlockNextCall()
    {
        m_bBlockNext = true;
        m_blocked.Reset();
        m_released.Reset();
    }

    void WaitUntilBlocked() { bench::Require(m_blocked.TimedWait(kPatienceMs), "no callback came"); }
    void Release() { m_released.Set(); }

    void WaitForAll()
    {
        // The wait comes first: the order flag is a plain bool that the worker writes until the
        // last expected call sets m_done.
        bench::Require(m_done.TimedWait(kPatienceMs), "an alarm was lost");
        bench::Require(m_bInOrder, "a sender's alarms changed their order");
    }

    int Calls() const { return m_nCalls; }

private:
    int m_nCalls = 0;
    int m_nExpected = 0;
    // The extra slot is for the alarm that Block() sends as sender kThreads, whose time 0 must not
    // disturb the counts of senders 0 to 3.
    int64_t m_next[2][kThreads + 1] = {};
    bool m_bInOrder = true;
    bool m_bBlockNext = false;
    tevo::DEvent m_blocked;
    tevo::DEvent m_released;
    tevo::DEvent m_done;
};

/// Stands in for either alarm callback: both end in the same arguments.
template <int kCallback, class... Arguments>
int32_t OnAlarm(Arguments... arguments)
{
    // The pack is deduced from the callback type that each setter takes. Counted from the end, the
    // user pointer is first, the time sixth and the level seventh.
    const std::tuple all(arguments...);
    constexpr size_t n = sizeof...(Arguments);
    static_cast<Receiver*>(std::get<n - 1>(all))->Take(kCallback, std::get<n - 7>(all), std::get<n - 6>(all));
    return 0;
}

class Library
{
public:
    explicit Library(int nFilteredCameras)
    {
        bench::Require(ORVEX_Create(ORVEX_CORE_SDK_SERVER, m_h) == 0, "no instance");
        // Has to follow ORVEX_Create() directly, before another Library creates an instance of its
        // own.
        m_pPlatform = Orvex::sim::Control::LastCreated();
        ORVEX_SetORVEXAlarmCallback(m_h, OnAlarm<0>, &receiver);
        ORVEX_SetORVEXNewAlarmCallback(m_h, OnAlarm<1>, &receiver);

        // The reporting camera is among them, for another type: every lookup hits and every alarm passes.
        orvex_alarm_type_e other = ALARM_URGENCY;
        for (int i = 0; i < nFilteredCameras; ++i)
            ORVEX_FilterAlarm(m_h, tevo::Format("%d$1$0$0", 1000001 + i).c_str(), &other, 1);
    }
    ~Library() { ORVEX_Destroy(m_h); }

    void Report(ReportAlarmMsg& alarm) { m_pPlatform->Deliver(Orvex::ORVEX_FUNC_ALARM, alarm); }

    /// Returns when the worker has nothing left. Without a login the request fails, but through the queue.
    void Drain() const
    {
        bench::Require(ORVEX_DisableAlarm(m_h, kPatienceMs) != ORVEX_CORE_ERROR_TIMEOUT,
                       "the queue is stuck");
    }

    // The library holds this address as the callbacks' user pointer, so a Library must stay where
    // it was built. The destructor's body destroys the instance while the receiver still exists.
    Receiver receiver;

private:
    int32_t m_h = -1;
    std::shared_ptr<Orvex::sim::Control> m_pPlatform;
};

/// The floor: two records of the library's size for each alarm, a deque and one worker.
class Floor
{
public:
    void Report(const ReportAlarmMsg& alarm)
    {
        for (int nCallback = 0; nCallback < 2; ++nCallback) {
            auto pRecord = std::make_unique<Record>();
            pRecord->nCallback = nCallback;
            pRecord->level = alarm.level;
            pRecord->time = alarm.time;
            CopyText(pRecord->cameraID, alarm.cameraID);
            CopyText(pRecord->deviceName, alarm.deviceName);
            CopyText(pRecord->channelName, alarm.channelName);
            CopyText(pRecord->coding, alarm.coding);
            CopyText(pRecord->alarmID, alarm.alarmID);
            CopyText(pRecord->strDeviceID, alarm.strDeviceID);
            pRecord->message = alarm.message;
            m_queue.Push(std::move(pRecord));
        }
    }

    // Declared before m_queue, so that it is built before the queue's handler can use it and
    // destroyed after the queue.
    Receiver receiver;

private:
    struct Record
    {
        int nCallback;
        uint32_t level;
        int64_t time;
        char cameraID[64], deviceName[256], channelName[256], coding[64], alarmID[128], strDeviceID[256];
        std::string message;
    };

    bench::BareQueue<std::unique_ptr<Record>> m_queue{
        [this](auto& pRecord) { receiver.Take(pRecord->nCallback, pRecord->level, pRecord->time); }};
};

template <class Queue>
void Send(Queue& queue, uint32_t nSender, int nAlarms)
{
    const auto pAlarm = MakeAlarm();
    pAlarm->level = nSender;
    // One message object serves the whole run and its time is the loop counter, so Report() must
    // have taken what it needs when it returns.
    for (pAlarm->time = 0; pAlarm->time < nAlarms; ++pAlarm->time)
        queue.Report(*pAlarm);
}

template <class Queue>
bench::Body Batches(Queue& queue)
{
    return [&queue](benchmark::State& state) {
        // Counts 1000 iterations per pass, so the result is the time per alarm, including both
        // callbacks. A batch is 2000 messages, far below the queue's limit.
        while (state.KeepRunningBatch(kBatch)) {
            queue.receiver.Expect(2 * kBatch);
            Send(queue, 0, kBatch);
            queue.receiver.WaitForAll();
        }
    };
}

void MeasureDelivery()
{
    Library plain(0), filtered(10000);
    Floor bare;
    bench::ReportAtMost("alarm to both callbacks", bench::Measure(Batches(plain), Batches(bare)), "ns", 2);
    bench::ReportAtMost("the same with 10,000 filtered cameras, against none",
                        bench::Measure(Batches(filtered), Batches(plain)), "ns", 1.3);
}

/// Holds the worker in the first callback of one alarm, whose second message stays in the queue.
void Block(Library& library, int nFurtherCalls)
{
    // The 2 stands for both callbacks of the held alarm. Expect() and BlockNextCall() touch fields
    // that the worker uses, so they come before Send().
    library.receiver.Expect(2 + nFurtherCalls);
    library.receiver.BlockNextCall();
    Send(library, kThreads, 1);
    library.receiver.WaitUntilBlocked();
}

double HeapKiB()
{
    return static_cast<double>(bench::HeapInUse()) / 1024;
}

void MeasureBurst()
{
    // Must fit the queue: 60000 messages and the held alarm's second one make 60001, below 65536.
    // It must also divide evenly among the threads, here 7500 alarms each.
    constexpr int kBurst = 30000;
    Library library(0);
    library.Drain();
    const double idle = HeapKiB();

    Block(library, 2 * kBurst);
    std::vector<std::thread> senders;
    for (uint32_t nSender = 0; nSender < kThreads; ++nSender)
        senders.emplace_back([&, nSender] { Send(library, nSender, kBurst / kThreads); });
    for (std::thread& sender : senders)
        sender.join();
    // Only after the joins, so that the whole burst has piled up behind the held call.
    library.receiver.Release();
    library.receiver.WaitForAll();
    // WaitForAll() returns at the last expected call. Draining lets any surplus call be counted
    // too, and leaves the worker idle before Calls() reads the plain counter.
    library.Drain();
    bench::ReportAtLeast("burst from 4 threads, in order: alarms delivered of sent",
                         {(library.receiver.Calls() - 2) / 2.0, kBurst}, "alarms", 1);

    // The held alarm's second message takes one of the 65536 places, so 65535 of the next 65536
    // messages fit and the last alarm loses its second callback. With the held alarm's two, 65537
    // calls are due.
    Block(library, 2 * kQueueLimitInAlarms - 1);
    Send(library, 0, kQueueLimitInAlarms);
    const double full = HeapKiB();
    Send(library, 1, kBurst);
    bench::ReportAtMost("heap after 30,000 more than the queue takes, against full", {HeapKiB(), full}, "KiB",
                        1.01);
    library.receiver.Release();
    library.receiver.WaitForAll();
    library.Drain();
    bench::ReportAtMost("heap after the drain, against idle", {HeapKiB(), idle}, "KiB", 1.1);
}

} // namespace

int main()
{
    MeasureDelivery();
    MeasureBurst();
}
