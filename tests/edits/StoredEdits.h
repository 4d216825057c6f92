#pragma once

#include "userfile/UserFileTest.h"

/// Something that the platform keeps and an edit changes by fetching it, changing what it fetched and
/// writing all of it back: the switch-task file, and a camera's cruises.
struct Stored
{
    const char* szFetch;  ///< the operation that fetches it
    const char* szUpload; ///< and the one that writes it back
    /// The fetch's answer brings this text.
    sim::Reaction (*answer)(const char* szText);
    /// The answer of a platform that keeps nothing yet.
    sim::Reaction (*absent)();
    /// Texts that an edit cannot read: one that parses but is of another kind, and one that does not parse.
    const char* szOtherKind;
    const char* szCutShort;
    /// Leaves something stored that each edit below can change: task 1, or cruise 1.
    void (*prepare)(int32_t h);
    /// A read that fetches, and a read of the instance's copy; 0 once prepare() has run.
    int (*fetchRead)(int32_t h, int nTimeout);
    int (*localRead)(int32_t h);
};

struct StoredEdit
{
    const char* szName;
    const Stored* pStored;
    int (*call)(int32_t h, int nTimeout);
    int nOnNothing; ///< what the edit gives where nothing is stored yet
};

/// Every edit of the family, each of which the tests run through the exported functions.
extern const StoredEdit kStoredEdits[5];

/// A fresh user, so that no file of another test is in the way.
class StoredEditTest : public UserFileTest, public testing::WithParamInterface<StoredEdit>
{
protected:
    const StoredEdit& edit = GetParam();
    const Stored& stored = *edit.pStored;
};

/// Names a row by its edit, and prints it so.
std::string EditName(const testing::TestParamInfo<StoredEdit>& info);
void PrintTo(const StoredEdit& edit, std::ostream* pOut);
