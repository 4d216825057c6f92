#pragma once

#include "boundary/Caller.h"

/// Rows that run in their order on one fresh Site. A new export gets its row in the section of its header.
struct Section
{
    const char* szName;
    void (*rows)(const Caller& call);

    friend std::ostream& operator<<(std::ostream& out, const Section& section)
    {
        return out << section.szName;
    }
};

using Sections = std::vector<Section>;

Sections SessionSections();
Sections OrgSections();
Sections MediaSections();
Sections VoiceSections();
Sections ControlSections();
Sections AlarmSections();
Sections ServiceSections();

inline Sections WholeTable()
{
    Sections all;
    for (const Sections& some : {SessionSections(), OrgSections(), MediaSections(), VoiceSections(),
                                 ControlSections(), AlarmSections(), ServiceSections()})
        all.insert(all.end(), some.begin(), some.end());
    return all;
}

/// Large enough for any text of the built-in site.
constexpr int kRoom = 65536;
/// The same for its lists.
constexpr int kEntries = 16;

constexpr const char* kJsonWithSecret = R"({"method":"User.check","id":7,"params":{"password":"S3CRET"}})";
