#include "kinds/Kinds.h"
#include "support/Heap.h"

#include <Calyx/ExtraMessages.h>
#include <tevo/DEvent.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

// Each kind of answer that a blocking call waits for, under the traffic that must not cost it its answer: a
// worker held while later requests pass, one of them under a sequence 4,096 higher, more than 4,096 waits at
// once, an answer that comes late, one for a sequence that no request had, and two answers under one
// sequence. A sequence 4,096 higher is reached by taking sequences without requests, which costs the table
// little.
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

/// A logged-in instance with 4,200 callers that wait, from its first use until the process ends, for answers
/// that never come. Made once for the whole table, it keeps more waits at once than a table of 4,096 slots
/// could tell apart, whichever row runs its calls on it meanwhile.
class Crowd
{
public:
    static constexpr size_t kCount = 4200;

    static Crowd& Shared()
    {
        static Crowd* const pCrowd = new Crowd; // its callers wait until the process ends
        return *pCrowd;
    }

    Sdk site;

private:
    static constexpr int kForever = 24 * 3600 * 1000;

    Crowd()
    {
        site.LogIn();
        site.platform->Script("GetUserOrgInfo", sim::StaySilent(), static_cast<int>(kCount));
        const size_t nSent = site.Count("GetUserOrgInfo");
        for (size_t n = 0; n < kCount; ++n) {
            std::thread([h = site.h] {
                int32_t nLength = 0;
                ORVEX_GetUserOrgInfoLen(h, &nLength, kForever);
            }).detach();
        }
        site.platform->WaitForRequests("GetUserOrgInfo", nSent + kCount);
    }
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

    /// The answer of the site that pPlatform controls, carrying nTag, and before it, on the same thread, more
    /// answers of the kind than its store keeps, each for a sequence that no request will have.
    sim::Reaction CrowdingItsStore(const std::shared_ptr<sim::Control>& pPlatform, int nTag) const
    {
        constexpr int kAnswers = 2100;
        constexpr int kNeverSent = INT_MAX - 1000000;
        sim::Reaction reaction;
        reaction.edit = [=, kind = kind](Orvex::ORVEXCBMessage& answer) {
            const int nOwn = answer.m_sequence;
            kind.carry(answer, 2);
            for (int n = 0; n < kAnswers; ++n) {
                answer.m_sequence = kNeverSent + n;
                if (kind.sequence)
                    kind.sequence(answer, kNeverSent + n);
                pPlatform->Deliver(kind.module, answer);
            }
            answer.m_sequence = nOwn;
            if (kind.sequence)
                kind.sequence(answer, nOwn + kind.nWaitOffset);
            kind.carry(answer, nTag);
        };
        return reaction;
    }

    Outcome Call(int nTimeout = kPatience) const { return kind.call(h, nTimeout); }

    /// The sequence that the row's latest call on this site waited under, and how many sequences its call
    /// took up to that one from nBefore, the site's next sequence before the call.
    std::pair<int, int> WaitedSince(Sdk& site, int nBefore) const
    {
        const int nWaited = site.platform->Requests(kind.szOperation).back().sequence + kind.nWaitOffset;
        return {nWaited, nWaited - nBefore};
    }

    /// Takes sequences without requests until the row's next call waits under nTarget.
    static void SkipTo(Sdk& site, int nTarget, int nTaken)
    {
        while (site.platform->NextSequence() + nTaken < nTarget) {
            int32_t nSeq = 0;
            ASSERT_EQ(ORVEX_MakeSequence(site.h, nSeq), 0);
        }
    }

    /// One call of the row that gives up at once, answered as `reaction` says, under a sequence that shares
    /// the slot of nWaited in a table of 4,096: 4,096 higher, or a multiple of that should a request of the
    /// instance's own have taken the sequence first.
    void GiveUpInTheSlotOf(int nWaited, int nTaken, const sim::Reaction& reaction)
    {
        for (int nTarget = nWaited + 4096;; nTarget += 4096) {
            SkipTo(*this, nTarget, nTaken);
            GiveUp(1, reaction);
            if (platform->Requests(kind.szOperation).back().sequence + kind.nWaitOffset == nTarget)
                return;
        }
    }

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

// The two scenarios that pass thousands of requests for each row take minutes of the thread sanitizer, and
// no thread of theirs does what the other scenarios do not; the release and ASan builds run them.
#if defined(__SANITIZE_THREAD__)
constexpr bool kUnderTheThreadSanitizer = true;
#else
constexpr bool kUnderTheThreadSanitizer = false;
#endif

// An answer that waits for a worker held by the application stays its caller's, whatever passes meanwhile: a
// later request of its kind under a sequence 4,096 higher, then 2,100 more, whose callers all gave up while
// their answers came.
TEST_P(AnswerKindTest, HeldBehindABusyWorkerStaysItsCallers)
{
    if (kUnderTheThreadSanitizer)
        GTEST_SKIP() << "thousands of requests for each row";
    Gate& gate = HoldWorker();
    const int nBefore = platform->NextSequence();
    auto caller = StartCall(1);
    const auto [nWaited, nTaken] = WaitedSince(*this, nBefore);
    GiveUpInTheSlotOf(nWaited, nTaken, Carrying(2, sim::Reaction::Timing::Early));
    GiveUp(2100, Carrying(2, sim::Reaction::Timing::Early));
    gate.Open();
    EXPECT_EQ(caller.get(), Outcome(0, 1));
}

// Among more than 4,096 waits at once, an answer that waits for a busy worker stays its caller's, although a
// later call under a sequence 4,096 higher is answered meanwhile and answers for sequences that no request
// had then crowd the store of its kind beyond its bound.
TEST_P(AnswerKindTest, ReachesItsCallerAmongMoreThan4096Waits)
{
    if (kUnderTheThreadSanitizer)
        GTEST_SKIP() << "thousands of requests for each row";
    Sdk& site = Crowd::Shared().site;
    // Gives the caller, the sequence that it waits under, and how many sequences its call took up to that.
    const auto start = [&](sim::Reaction reaction) {
        site.platform->Script(kind.szOperation, std::move(reaction));
        const size_t nSent = site.Count(kind.szOperation);
        const int nBefore = site.platform->NextSequence();
        auto caller = InBackground([&] { return kind.call(site.h, kPatience); });
        const int nWaited =
            site.platform->WaitForRequests(kind.szOperation, nSent + 1).back().sequence + kind.nWaitOffset;
        return std::make_tuple(std::move(caller), nWaited, nWaited - nBefore);
    };

    Gate& gate = site.HoldWorker();
    auto [caller, nWaited, nTaken] = start(Carrying(1));
    SkipTo(site, nWaited + 4096, nTaken);
    auto later = start(Carrying(2));
    EXPECT_EQ(std::get<1>(later), nWaited + 4096);
    site.platform->Flush();
    auto crowding = start(CrowdingItsStore(site.platform, 3));
    site.platform->Flush();
    gate.Open();

    EXPECT_EQ(caller.get(), Outcome(0, 1));
    EXPECT_EQ(std::get<0>(later).get(), Outcome(0, 2));
    EXPECT_EQ(std::get<0>(crowding).get(), Outcome(0, 3));
}

// An answer that comes after its caller gave up is kept by nobody, although a later request under a sequence
// 4,096 higher, whose caller gave up too, has passed in between, and the next call gets its own.
TEST_P(AnswerKindTest, LateIsNotKept)
{
    platform->Script(kind.szOperation, Carrying(kLarge, sim::Reaction::Timing::Held));
    const int nBefore = platform->NextSequence();
    EXPECT_EQ(Call(kBrief).first, ORVEX_CORE_ERROR_TIMEOUT);
    const auto [nWaited, nTaken] = WaitedSince(*this, nBefore);
    GiveUpInTheSlotOf(nWaited, nTaken, sim::StaySilent());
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
            kind.sequence(answer, nOwn + kind.nWaitOffset);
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
