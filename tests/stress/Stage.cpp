#include "stress/Stage.h"

#include <Calyx/SimOrganisation.h>

#include <array>

namespace stress {
namespace {

constexpr size_t kSeats = 4;
constexpr int kMaxDepth = 2;
constexpr uint32_t kLongestDelay = 60;

struct CallbackKind
{
    const char* szName;
    uint32_t nOdds; // against calling back in; high for those that come often
    std::atomic<uint64_t> nCalledIn{};
};

std::array<CallbackKind, static_cast<size_t>(Callback::Count)> g_kinds{{
    {"notice callback", 8},
    {"runner callback", 2},
    {"video callback", 10},
    {"voice callback", 4},
    {"save-finished callback", 1},
    {"picture callback", 3},
    {"car-pass callback", 1},
}};

std::vector<Act> g_acts;
std::vector<std::atomic<uint64_t>> g_successes;
std::vector<size_t> g_lots; // each act's index, as often as its weight says

std::mutex g_mtxStage; // never held during a call
std::condition_variable g_actEnded;
std::array<std::shared_ptr<Instance>, kSeats> g_seats;
bool g_bOpen = false;
int g_nActing = 0;

// The library waits ten seconds for these answers, whatever the caller wishes. Losing them would leave the
// threads asleep for most of the run.
bool MustBeAnswered(const sim::Request& request, bool bDestroying)
{
    return request.operation == "StartPicMonitor" || request.operation == "StopPicMonitor" ||
           (bDestroying && request.operation == "CloseVideo");
}

sim::Reaction Misbehave(bool bMustAnswer)
{
    sim::Reaction reaction;
    switch (Below(25)) {
    case 0:
        return bMustAnswer ? reaction : sim::Refuse();
    case 1:
        return bMustAnswer ? reaction : sim::StaySilent();
    case 2:
        return bMustAnswer ? reaction : sim::Hold();
    case 3:
        reaction = sim::Fail(Expectation::MadeUpFailure());
        break;
    case 4:
    case 5:
        reaction = sim::AnswerAfter(std::chrono::milliseconds(Below(kLongestDelay)));
        break;
    default:
        break;
    }
    if (OneIn(8))
        reaction.timing = sim::Reaction::Timing::Early;
    if (OneIn(8))
        reaction.copies = 2;
    return reaction;
}

constexpr uint32_t kStreamCameras = 256;
constexpr const char* kStreamRecorder = "9000001";

/// The built-in site, with a recorder whose cameras the streams use.
Orvex::tagLoadOrgGroupInfo SiteWithStreamCameras()
{
    Orvex::tagLoadOrgGroupInfo tree = sim::BuiltInOrganisation();
    Orvex::tagAllOrgInfo& root = tree.vecOrgGroupInfo.at(0);
    Orvex::tagAllDeviceInfo& recorder =
        sim::AddDevice(tree, root, kStreamRecorder, Orvex::DEV_TYPE_NVR, "Streams");
    for (uint32_t n = 0; n < kStreamCameras; ++n)
        sim::AddCamera(recorder, root, "Stream " + std::to_string(n));
    return tree;
}

} // namespace

std::string StreamCamera(uint32_t nNumber)
{
    return tevo::Format("%s$1$0$%u", kStreamRecorder, nNumber % kStreamCameras);
}

namespace {

void Seat(size_t nSeat)
{
    const auto pInstance = std::make_shared<Instance>();
    ASSERT_EQ(ORVEX_Create(ORVEX_CORE_SDK_SERVER, pInstance->h), 0);
    pInstance->platform = sim::Control::LastCreated();
    sim::SetOrganisation(*pInstance->platform, SiteWithStreamCameras());
    pInstance->platform->SetPolicy([pDestroyers = pInstance->pDestroyers](const sim::Request& request) {
        return Misbehave(MustBeAnswered(request, *pDestroyers > 0));
    });
    {
        const std::lock_guard lock(g_mtxStage);
        g_seats[nSeat] = pInstance;
    }
    for (const auto step : {SetCallbacks, LogIn, LoadTree, WatchCheckpoints})
        step(*pInstance);
}

bool Destroy(Instance& instance)
{
    ++*instance.pDestroyers;
    const int nResult = ORVEX_Destroy(instance.h);
    --*instance.pDestroyers;
    if (nResult == ORVEX_RET_SUCCESS) {
        NoteEnded(instance.h, kWholeInstance);
    } else if (nResult != ORVEX_CORE_ERROR_UINIT_FAIL || Visit::Depth() == 0) {
        EXPECT_EQ(nResult, ORVEX_CORE_ERROR_INVALID_HANDLE);
    }
    return nResult == ORVEX_RET_SUCCESS;
}

/// kSeats when the instance has none. Needs the stage's lock.
size_t SeatOf(int32_t h)
{
    size_t nSeat = 0;
    while (nSeat < kSeats && g_seats[nSeat]->h != h)
        ++nSeat;
    return nSeat;
}

bool Replace(Instance& instance)
{
    if (!Destroy(instance))
        return false;
    std::unique_lock lock(g_mtxStage);
    const size_t nSeat = SeatOf(instance.h);
    lock.unlock();
    Seat(nSeat);
    return true;
}

bool DropLogin(Instance& instance)
{
    instance.platform->DropLogin();
    return true;
}

bool SendLateAnswers(Instance& instance)
{
    instance.platform->ReleaseHeld();
    return true;
}

/// On the instance with this handle, or else on any.
void Perform(size_t nAct, int32_t h)
{
    std::unique_lock lock(g_mtxStage);
    if (!g_bOpen)
        return;
    const size_t nSeat = SeatOf(h);
    std::shared_ptr<Instance> pInstance = g_seats[nSeat < kSeats ? nSeat : Below(kSeats)];
    ++g_nActing;
    lock.unlock();

    if (g_acts[nAct].perform(*pInstance))
        g_successes[nAct].fetch_add(1, std::memory_order_relaxed);
    pInstance.reset();

    lock.lock();
    --g_nActing;
    g_actEnded.notify_all();
}

constexpr size_t kReplace = 0;
constexpr int32_t kAnyInstance = -1;

size_t AnyAct()
{
    return g_lots[Below(g_lots.size())];
}

} // namespace

int Timeout()
{
    return Visit::Depth() > 0 ? AnyOf({1, 5, 20}) : AnyOf({1, 10, 40, 40, 100});
}

void CallBackIn(Callback kind, int32_t h)
{
    CallbackKind& entry = g_kinds[static_cast<size_t>(kind)];
    if (Visit::Depth() > kMaxDepth || !OneIn(entry.nOdds))
        return;
    entry.nCalledIn.fetch_add(1, std::memory_order_relaxed);
    Perform(OneIn(40) ? kReplace : AnyAct(), OneIn(2) ? h : kAnyInstance);
}

void OpenStage()
{
    g_acts = {{"replace", 1, Replace}, {"drop login", 1, DropLogin}, {"late answers", 8, SendLateAnswers}};
    for (const std::vector<Act>& acts : {RequestActs(), StreamActs()})
        g_acts.insert(g_acts.end(), acts.begin(), acts.end());
    g_successes = std::vector<std::atomic<uint64_t>>(g_acts.size());
    g_lots.clear();
    for (size_t nAct = 0; nAct < g_acts.size(); ++nAct)
        g_lots.insert(g_lots.end(), g_acts[nAct].nWeight, nAct);

    for (size_t nSeat = 0; nSeat < kSeats; ++nSeat)
        Seat(nSeat);
    const std::lock_guard lock(g_mtxStage);
    g_bOpen = true;
}

void PerformAnyAct()
{
    Perform(AnyAct(), kAnyInstance);
}

void CloseStage()
{
    std::unique_lock lock(g_mtxStage);
    g_bOpen = false;
    g_actEnded.wait(lock, [] { return g_nActing == 0; });
    const auto seats = std::exchange(g_seats, {});
    lock.unlock();
    for (const auto& pInstance : seats)
        EXPECT_TRUE(Destroy(*pInstance));
}

std::string Unseen()
{
    std::string names;
    for (size_t nAct = 0; nAct < g_acts.size(); ++nAct) {
        if (g_successes[nAct] == 0)
            names += tevo::Format("[%s]", g_acts[nAct].szName);
    }
    for (const CallbackKind& kind : g_kinds) {
        if (kind.nCalledIn == 0)
            names += tevo::Format("[%s]", kind.szName);
    }
    return names;
}

std::string Statistics()
{
    std::string text = "Acts that succeeded:";
    for (size_t nAct = 0; nAct < g_acts.size(); ++nAct)
        text += tevo::Format(" %s %lu;", g_acts[nAct].szName, g_successes[nAct].load());
    text += "\nCalled back in:";
    for (const CallbackKind& kind : g_kinds)
        text += tevo::Format(" %s %lu;", kind.szName, kind.nCalledIn.load());
    return text;
}

} // namespace stress
