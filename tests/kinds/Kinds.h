#pragma once

#include "fixture/SdkTest.h"
#include "session/Tags.h"

#include <utility>
#include <vector>

/// A call's result, and the tag of the data that it gave its caller: -1 when it gave none that a tag made.
using Outcome = std::pair<int, int>;

/// One kind of answer that a blocking call waits for: the store member that keeps what the answer carried,
/// the request that fills it, and the exported call that reads it.
struct AnswerKind
{
    const char* szName;
    /// "Header.h m_member", as the member is declared under src/.
    const char* szMember;
    const char* szOperation;
    Orvex::orvex_func_mdl_e module;
    /// Writes the data of tag nTag into an answer that the site has filled, replacing what it carried.
    void (*carry)(Orvex::ORVEXCBMessage& answer, int nTag);
    /// The exported call, or the pair of calls, that reads it.
    Outcome (*call)(int32_t h, int nTimeout);
    /// Whether an answer of tag kLarge carries SizeOf(kLarge) bytes, so that keeping it shows in the heap.
    bool bLarge = false;
    /// For an answer that names its request's sequence in a field of its own as well.
    void (*sequence)(Orvex::ORVEXCBMessage& answer, int nSeq) = nullptr;
    /// The sequence that the call waits under, less that of its request.
    int nWaitOffset = 0;
};

inline void PrintTo(const AnswerKind& kind, std::ostream* pOut)
{
    *pOut << kind.szName;
}

/// One row for each member of the family that the intake's dispatch fills.
const std::vector<AnswerKind>& AnswerKinds();

/// The members of the family that the table leaves out, each with the reason.
const std::vector<std::pair<const char*, const char*>>& KindsLeftOut();
