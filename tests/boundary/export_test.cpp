#include "Intake/CommandTable.h"
#include "boundary/Table.h"

using testing::IsEmpty;

namespace {

class Exports : public testing::TestWithParam<Section>
{};

TEST_P(Exports, RefuseBadHandlesAndNullPointersAndAnswerGoodArguments)
{
    Site site;
    GetParam().rows(Caller(site));
}

INSTANTIATE_TEST_SUITE_P(Table, Exports, testing::ValuesIn(WholeTable()), testing::PrintToStringParamName());

TEST(ExportTable, HasARowForEachDeclaredFunction)
{
    std::set<std::string> withoutRow = DeclaredExports();
    EXPECT_EQ(withoutRow.size(), 347U);
    for (const Section& section : WholeTable()) {
        Site site;
        section.rows(Caller(site));
        for (const std::string& strName : site.called)
            withoutRow.erase(strName);
    }
    EXPECT_THAT(withoutRow, IsEmpty());
}

// A command without a row is ignored in silence, and whoever waits for its answer runs into the time-out.
TEST(CommandTable, HasLostNoRow)
{
    EXPECT_EQ(intake::CommandTable().Size(), 198U);
}

} // namespace
