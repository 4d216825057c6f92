#include "edits/StoredEdits.h"

namespace {

class UnreadableStore : public StoredEditTest
{};

// Writing back a text that the library could not read would replace what it holds by what little was read.
// Only where the platform keeps nothing, or a text without any element, does an edit start from nothing.
TEST_P(UnreadableStore, AnEditOfATextThatItCannotReadIsRefusedAndWritesNothing)
{
    for (const char* szText : {stored.szOtherKind, stored.szCutShort}) {
        platform->Script(stored.szFetch, stored.answer(szText));
        EXPECT_EQ(edit.call(h, kPatience), ORVEX_CORE_ERROR_SYNCFUN_ERROR) << szText;
    }
    EXPECT_EQ(Count(stored.szUpload), 0U);

    size_t nUploads = Count(stored.szUpload);
    for (const auto& [szWhat, nothing] : {std::pair("absent", stored.absent()),
                                          {"empty", stored.answer("")},
                                          {"declaration only", stored.answer("<?xml version='1.0'?>")}}) {
        platform->Script(stored.szFetch, nothing);
        EXPECT_EQ(edit.call(h, kPatience), edit.nOnNothing) << szWhat;
        nUploads += edit.nOnNothing == ORVEX_RET_SUCCESS;
        EXPECT_EQ(Count(stored.szUpload), nUploads) << szWhat;
    }
}

INSTANTIATE_TEST_SUITE_P(StoredEdits, UnreadableStore, testing::ValuesIn(kStoredEdits), EditName);

} // namespace
