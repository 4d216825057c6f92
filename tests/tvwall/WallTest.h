#pragma once

#include "fixture/SdkTest.h"

#include <Calyx/OrgRecords.h>
#include <Calyx/TvWall.h>

/// A logged-in instance that has fetched wall 4 and an organisation to go with it.
///
/// Decoder "A" is a network decoder, with the normal screens kNormal (output 3) and kSpare and the combined
/// screen kCombined. Decoder "B" is of another type and fetches its streams itself; it has the normal screen
/// kDirect (output 2) and the combined screen kOtherCombined.
class WallTest : public LoggedInTest
{
protected:
    static constexpr uint32_t kWall = 4;
    static constexpr uint32_t kNormal = 11, kCombined = 12, kSpare = 13, kDirect = 21, kOtherCombined = 22;
    static constexpr uint32_t kUnbound = 30;
    static constexpr const char* kCamera = "R$1$0$0";
    static constexpr const char* kOtherCamera = "R$1$0$1";
    static constexpr int kRefusal = 1000500;

    WallTest();

    /// The tree that the instance has loaded.
    static Orvex::tagLoadOrgGroupInfo Organisation();

    /// Has the platform answer with this layout; gives the result of fetching it as that of nWallId.
    int FetchLayout(uint32_t nWallId, const std::string& text, uint32_t* pCount = nullptr);
    /// The next answer about a stored task brings this text.
    void ScriptTask(const std::string& text, uint32_t nKind = Orvex::TVWALL_SCHEME_TEXT);

    int Split(uint32_t nScreenId, int nPanes);
    /// The new window's id, or the negated failure.
    int Open(uint32_t nScreenId = kCombined);
    int Close(uint32_t nScreenId, uint32_t nWindowId);
    int CloseSource(uint32_t nScreenId, uint32_t nWindowId);
    int Show(uint32_t nScreenId, uint32_t nWindowId, const char* szCameraId = kCamera,
             orvex_stream_type_e stream = ORVEX_CORE_STREAMTYPE_SUB);
    static Pip_TvWall_Screen_Info_t ValidPip();

    /// The task data of a control, as sent.
    static std::string& TaskOf(Args& control) { return control.at(6).text; }
    std::string LastTask();
    /// The values that an XPath query finds in a task, joined by spaces.
    static std::string Find(const std::string& task, const std::string& query);
    /// The same below one of the screens as the instance has it now, seen in the task that clears another
    /// screen of its decoder: kSpare for decoder A's, kOtherCombined for kDirect.
    std::string Stored(uint32_t nScreenId, const std::string& query);
};
