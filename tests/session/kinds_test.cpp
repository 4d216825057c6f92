#include "session/Kinds.h"
#include "support/Heap.h"

#include <Calyx/ExtraMessages.h>
#include <tevo/DEvent.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

// Each kind of answer that a blocking call waits for, under the traffic that must not cost it its answer: a
// worker held while thousands of later requests pass, thousands of waits at once, an answer that comes late,
// one for a sequence that no request had, and two answers under one sequence.
namespace {

using testing::IsEmpty;

constexpr int kFailure = SERVER_RET_CMS_ERR_UNAUTHORIZED;

std::string NameOf(const testing::TestParamInfo<AnswerKind>& info)
{
    return info.param.szName;
}

/// The members of type AnswerStore<...> or AnswerBlock that the headers under src/ declare, as
/// "Header.h m_member".
std::set<std::string> DeclaredAnswerMembers()
{
    const std::regex declaration(R"(^\s*(?:AnswerStore<.*>|AnswerBlock)\s+(\w+)\s*(?:\{[^}]*\})?;)");
    std::set<std::string> members;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ORVEX_SOURCES)) {
        if (entry.path().extension() != ".h")
            continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            std::smatch found;
            if (std::regex_search(line, found, declaration))
                members.insert(entry.path().filename().string() + " " + found[1].str());
        }
    }
    return members;
}

// A kind of answer added without a row, or a row whose member has gone, fails here.
TEST(AnswerKinds, HaveARowOrAReasonForEachMemberThatKeepsAnAnswer)
{
    const std::set<std::string> declared = DeclaredAnswerMembers();
    EXPECT_GT(declared.size(), 40U) << "the declarations were not found under " << ORVEX_SOURCES;
    std::set<std::string> covered;
    for (const AnswerKind& kind : AnswerKinds())
        EXPECT_TRUE(covered.insert(kind.szMember).second) << "two rows for " << kind.szMember;
    for (const auto& [szMember, szReason] : KindsLeftOut())
        EXPECT_TRUE(covered.insert(szMember).second) << szMember << " has a row and is left out";

    std::set<std::string> withoutRow;
    for (const std::string& member : declared) {
        if (covered.count(member) == 0)
            withoutRow.insert(member);
    }
    EXPECT_THAT(withoutRow, IsEmpty());
    std::set<std::string> undeclared;
    for (const std::string& member : covered) {
        if (declared.count(member) == 0)
            undeclared.insert(member);
    }
    EXPECT_THAT(undeclared, IsEmpty());
}

/// Threads made once for the whole table, each of which runs one call at a time when asked.
class Callers
{
public:
    static constexpr size_t kCount = 4200;

    static Callers& Shared()
    {
        static Callers* const pCallers = new Callers; // its threads wait for work until the process ends
        return *pCallers;
    }

    /// Runs `call` once on each thread, and gives what each gave once they all have.
    std::vector<Outcome> RunOnEach(std::function<Outcome()> call)
    {
        std::unique_lock lock(m_mutex);
        m_call = std::move(call);
        m_results.clear();
        ++m_nRound;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_results.size() == kCount; });
        return m_results;
    }

private:
    Callers()
    {
        for (size_t n = 0; n < kCount; ++n)
            std::thread([this] { Serve(); }).detach();
    }

    void Serve()
    {
        uint64_t nDone = 0;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [&] { return m_nRound != nDone; });
            nDone = m_nRound;
            const std::function<Outcome()> call = m_call;
            lock.unlock();
            const Outcome outcome = call();
            lock.lock();
            m_results.push_back(outcome);
            if (m_results.size() == kCount)
                m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::function<Outcome()> m_call;
    uint64_t m_nRound = 0;
    std::vector<Outcome> m_results;
};

class AnswerKindTest : public LoggedInTest, public testing::WithParamInterface<AnswerKind>
{
protected:
    const AnswerKind& kind = GetParam();

    /// The site's answer, carrying the data of nTag.
    sim::Reaction Carrying(int nTag, sim::Reaction::Timing timing = sim::Reaction::Timing::Soon) const
    {
        sim::Reaction reaction;
        reaction.timing = timing;
        reaction.edit = [carry = kind.carry, nTag](Orvex::ORVEXCBMessage& answer) { carry(answer, nTag); };
        return reaction;
    }

    Outcome Call(int nTimeout = kPatience) const { return kind.call(h, nTimeout); }

    /// Starts the row's call, answered with nTag, and returns once its request has gone out.
    std::future<Outcome> StartCall(int nTag)
    {
        platform->Script(kind.szOperation, Carrying(nTag));
        const size_t nSent = Count(kind.szOperation);
        auto caller = InBackground([this] { return Call(); });
        platform->WaitForRequests(kind.szOperation, nSent + 1);
        return caller;
    }

    /// nCount calls of the row that give up at once, on a few threads, each answered as `reaction` says.
    void GiveUp(size_t nCount, const sim::Reaction& reaction)
    {
        constexpr size_t kThreads = 4;
        platform->Script(kind.szOperation, reaction, static_cast<int>(nCount));
        std::vector<std::future<void>> callers;
        for (size_t nThread = 0; nThread < kThreads; ++nThread) {
            callers.push_back(InBackground([this, nCalls = (nCount + nThread) / kThreads] {
                for (size_t n = 0; n < nCalls; ++n)
                    Call(0);
            }));
        }
        for (auto& caller : callers)
            caller.get();
    }

    /// Answers the row's next request before its call begins to wait: first with nFirst and the data of
    /// tag 1, then twice with nSecond and tag 2. The worker has handled the first two by then.
    void AnswerThriceBeforeTheWait(int nFirst, int nSecond)
    {
        auto& handled = Keep<Calls>();
        ASSERT_EQ(ORVEX_SetBusScheduleChangeCallback(h, Calls::Record<int, int, void*>, &handled), 0);
        const std::shared_ptr<sim::Control> pPlatform = platform;
        sim::Reaction reaction = sim::AnswerEarly();
        reaction.edit = [=, kind = kind, &handled](Orvex::ORVEXCBMessage& answer) {
            // The intake copies what it keeps, so one message can be delivered, changed and delivered again.
            for (const auto& [nResult, nTag] : {std::pair(nFirst, 1), {nSecond, 2}}) {
                answer.m_retVal = nResult;
                kind.carry(answer, nTag);
                pPlatform->Deliver(kind.module, answer);
            }
            // A notice behind both answers: once its callback has run, the worker is past them.
            Orvex::NotifyScheduleChangeMsg notice;
            notice.m_cmd = Orvex::ORVEX_CMD_EXTRA_M_NOTITY_SCHEDULE_CHENGED;
            notice.m_msgType = Orvex::ORVEX_MSG_NOTIFY;
            pPlatform->Deliver(Orvex::ORVEX_FUNC_EXTRA_M, notice);
            handled.Wait(1);
        };
        platform->Script(kind.szOperation, reaction);
    }
};

// An answer that waits for a worker held by the application stays its caller's, whatever passes meanwhile:
// 5,000 later requests of its kind, whose callers gave up while their answers came.
TEST_P(AnswerKindTest, HeldBehindABusyWorkerStaysItsCallers)
{
    Gate& gate = HoldWorker();
    auto caller = StartCall(1);
    GiveUp(5000, Carrying(2, sim::Reaction::Timing::Early));
    gate.Open();
    EXPECT_EQ(caller.get(), Outcome(0, 1));
}

// More than 4,096 callers wait at once, all answered while the worker is held: each gets its own answer.
TEST_P(AnswerKindTest, ReachesItsCallerAmongMoreThan4096Waits)
{
    Callers& others = Callers::Shared();
    Gate& gate = HoldWorker();
    auto caller = StartCall(1);
    platform->Script(kind.szOperation, Carrying(2, sim::Reaction::Timing::Held), Callers::kCount);
    const size_t nSent = Count(kind.szOperation);
    auto answered = InBackground([&] {
        platform->WaitForRequests(kind.szOperation, nSent + Callers::kCount);
        platform->ReleaseHeld();
        platform->Flush();
        gate.Open();
    });
    const std::vector<Outcome> theirs = others.RunOnEach([this] { return Call(); });
    answered.get();

    EXPECT_EQ(caller.get(), Outcome(0, 1));
    EXPECT_EQ(std::count(theirs.begin(), theirs.end(), Outcome(0, 2)), Callers::kCount);
}

// An answer that comes after its caller gave up is kept by nobody, although 4,200 later requests passed in
// between, and the next call gets its own.
TEST_P(AnswerKindTest, LateIsNotKept)
{
    platform->Script(kind.szOperation, Carrying(kLarge, sim::Reaction::Timing::Held));
    EXPECT_EQ(Call(kBrief).first, ORVEX_CORE_ERROR_TIMEOUT);
    GiveUp(4200, sim::StaySilent());
    platform->Flush();
    Sync();

    const HeapGrowth heap;
    platform->ReleaseHeld();
    platform->Flush();
    Sync();
    if (kind.bLarge)
        heap.ExpectAtMost(SizeOf(kLarge) / 8);

    platform->Script(kind.szOperation, Carrying(3));
    EXPECT_EQ(Call(), Outcome(0, 3));
}

// An answer for a sequence that no request had yet is not the answer of the request that then gets it.
TEST_P(AnswerKindTest, ForASequenceNeverSentIsNotTheNextCallers)
{
    const std::shared_ptr<sim::Control> pPlatform = platform;
    sim::Reaction before = Carrying(3);
    before.edit = [pPlatform, kind = kind](Orvex::ORVEXCBMessage& answer) {
        const int nOwn = answer.m_sequence;
        const int nNext = pPlatform->NextSequence();
        answer.m_sequence = nNext;
        if (kind.sequence)
            kind.sequence(answer, nNext);
        kind.carry(answer, 1);
        pPlatform->Deliver(kind.module, answer);
        answer.m_sequence = nOwn;
        if (kind.sequence)
            kind.sequence(answer, nOwn);
        kind.carry(answer, 3);
    };
    platform->Script(kind.szOperation, before);
    EXPECT_EQ(Call(), Outcome(0, 3));

    platform->Script(kind.szOperation, Carrying(2));
    EXPECT_EQ(Call(), Outcome(0, 2));
}

// Under one sequence the first answer holds, for the result and for the data, whichever of them failed.
TEST_P(AnswerKindTest, TwiceTheFirstHoldsForBoth)
{
    const struct
    {
        int nFirst;
        int nSecond;
        Outcome expected;
    } orders[] = {
        {ORVEX_RET_SUCCESS, kFailure, {0, 1}},
        {kFailure, ORVEX_RET_SUCCESS, {kFailure, -1}},
        {ORVEX_RET_SUCCESS, ORVEX_RET_SUCCESS, {0, 1}},
    };
    for (const auto& order : orders) {
        AnswerThriceBeforeTheWait(order.nFirst, order.nSecond);
        EXPECT_EQ(Call(), order.expected) << order.nFirst << " then " << order.nSecond;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AnswerKindTest, testing::ValuesIn(AnswerKinds()), NameOf);

} // namespace
