#pragma once

#include "fixture/SdkTest.h"

#include <Calyx/SimOrganisation.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A query record that names what it asks about in its first field, an array of characters.
template <class Query>
Query QueryFor(std::string_view key)
{
    Query query{};
    key.copy(reinterpret_cast<char*>(&query), key.size());
    return query;
}

/// One text field of each of the first nCount records.
template <class Record, class Field>
std::vector<std::string> Column(const std::vector<Record>& records, size_t nCount, Field Record::*field)
{
    std::vector<std::string> texts;
    for (size_t i = 0; i < nCount; ++i)
        texts.emplace_back(records.at(i).*field);
    return texts;
}

/// An instance that has loaded the built-in tree.
class OrgTest : public LoggedInTest
{
protected:
    OrgTest() { LoadOrganisation(); }

    void Load(Orvex::tagLoadOrgGroupInfo tree)
    {
        sim::SetOrganisation(*platform, std::move(tree));
        LoadOrganisation();
    }

    /// Sub-departments, devices and channels; or the failure alone.
    Args Counts(const char* szCoding)
    {
        auto query = QueryFor<Get_Dep_Count_Info_t>(szCoding);
        const int nRet = ORVEX_GetDGroupCount(h, &query);
        return nRet == 0 ? Args{query.nDepCount, query.nDeviceCount, query.nChannelCount} : Args{nRet};
    }

    /// Sends a notice that `fill` has completed, waits until it is handled, and gives the intake's result.
    template <class Message = Orvex::ORVEXCBMessage, class Fill>
    int Notice(Orvex::orvex_cmd_e command, Fill fill)
    {
        const auto pNotice = sim::MakeNotice<Message>(command);
        fill(*pNotice);
        const int nRet = platform->Deliver(Orvex::ORVEX_FUNC_GENERAL, *pNotice);
        Sync();
        return nRet;
    }

    void Notice(Orvex::orvex_cmd_e command)
    {
        Notice(command, [](auto&) {});
    }
};
