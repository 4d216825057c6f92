#include "Intake/CommandTable.h"
#include "boundary/Table.h"

#include <filesystem>
#include <regex>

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

/// What the rows of the whole table found, each section on a fresh site.
struct Survey
{
    std::set<std::string> called;
    std::set<std::string> pointerFirst;
    std::set<std::string> nullTaken;
};

const Survey& WholeSurvey()
{
    static const Survey survey = [] {
        Survey all;
        for (const Section& section : WholeTable()) {
            Site site;
            section.rows(Caller(site));
            all.called.insert(site.called.begin(), site.called.end());
            all.pointerFirst.insert(site.pointerFirst.begin(), site.pointerFirst.end());
            all.nullTaken.insert(site.nullTaken.begin(), site.nullTaken.end());
        }
        return all;
    }();
    return survey;
}

/// The functions that the rule of the header's opening that begins with these words names.
std::set<std::string> NamedByTheOpening(const char* szRule)
{
    const std::string text =
        ReadFile(std::filesystem::path(ORVEX_API_HEADERS).parent_path() / "ORVEX_Core.h");
    const size_t nBegin = text.find(szRule);
    if (nBegin == std::string::npos)
        throw std::runtime_error(std::string("the opening has no rule ") + szRule);
    const std::string list = text.substr(nBegin, text.find("\n/// - ", nBegin) - nBegin);
    std::set<std::string> names;
    const std::regex name(R"((ORVEX_\w+)\(\))");
    for (auto found = std::sregex_iterator(list.begin(), list.end(), name); found != std::sregex_iterator();
         ++found)
        names.insert((*found)[1]);
    return names;
}

TEST(ExportTable, HasARowForEachDeclaredFunction)
{
    std::set<std::string> withoutRow = DeclaredExports();
    EXPECT_EQ(withoutRow.size(), 347U);
    for (const std::string& strName : WholeSurvey().called)
        withoutRow.erase(strName);
    EXPECT_THAT(withoutRow, IsEmpty());
}

// Every function was called with a bad handle and each of its pointers null in turn.
TEST(ExportTable, HeaderNamesEachFunctionThatLooksAtItsPointerBeforeItsHandle)
{
    EXPECT_EQ(WholeSurvey().pointerFirst, NamedByTheOpening("but 1009 from"));
}

// And with a good handle: any other result than 1009 is an exception that the opening names.
TEST(ExportTable, HeaderNamesEachFunctionThatTakesANullPointer)
{
    EXPECT_EQ(WholeSurvey().nullTaken, NamedByTheOpening("These take a null pointer"));
}

// A command without a row is ignored in silence, and whoever waits for its answer runs into the time-out.
TEST(CommandTable, HasLostNoRow)
{
    EXPECT_EQ(intake::CommandTable().Size(), 198U);
}

} // namespace
