#include "edits/StoredEdits.h"

#include <Calyx/Ptz.h>

namespace {

constexpr const char* kCamera = "1000001$1$0$0";

/// A record of one window with one camera.
struct OneWindowTask : TaskInfoEx_t
{
    explicit OneWindowTask(const char* szName) : TaskInfoEx_t{-1, {}, "", 1, &window}
    {
        CopyText(szTaskName, szName);
    }

    OneWindowTask(const OneWindowTask&) = delete;

    TaskChnlInfoEx_t camera{"Gate", "1000001$1$0$0", 2, 30, 5, 90};
    WindowTaskInfoEx_t window{1, &camera};
};

int AddSwitch(int32_t h, int nTimeout)
{
    unsigned int nId = 0;
    return ORVEX_AddSwitchEx(h, nId, 1, OneWindowTask("added"), nTimeout);
}

int AddCruise(int32_t h, int nTimeout)
{
    const CruiseInfo_t cruise{1, "added", 0, nullptr};
    return ORVEX_AddCruise(h, kCamera, cruise, nTimeout);
}

const Stored kSwitchFile{
    "GetOwnerFile",
    "SaveOwnerFile",
    [](const char* szText) {
        return sim::AnswerWith<Orvex::GetOwnerFileMsg>([szText](auto& answer) {
            answer.pContent = szText;
            answer.nLength = static_cast<int>(std::strlen(szText) + 1);
        });
    },
    [] { return sim::Fail(ORVEX_RET_CMS_ERR_NOT_FOUND); },
    "<Other><Task id='1' name='a' windows='0'/></Other>",
    "<MonitorScheme><Tasks idCreator='1'><Task id='1' name='a' windows='0'/>",
    [](int32_t h) {
        unsigned int nId = 0;
        ASSERT_EQ(ORVEX_AddSwitchEx(h, nId, 1, OneWindowTask("a"), kPatience), 0);
        ASSERT_EQ(nId, 1U);
    },
    [](int32_t h, int nTimeout) {
        int32_t nCount = 0;
        return ORVEX_QuerySwitchListEx(h, nCount, nTimeout);
    },
    [](int32_t h) {
        TaskInfoEx_t task{};
        return ORVEX_QuerySwitchInfoEx(h, 1, &task);
    },
};

const Stored kCruises{
    "QueryCruise",
    "SaveCruiseToDevice",
    [](const char* szText) {
        return sim::AnswerWith<Orvex::PtzCruiseQueryMsg>(
            [szText](auto& answer) { CopyText(answer._xml, szText); });
    },
    [] { // a device without cruises sends no text
        return sim::AnswerWith<Orvex::PtzCruiseQueryMsg>([](auto& answer) { answer._xml[0] = '\0'; });
    },
    "<Other><Cruise id='1' name='a' pointId='0'/></Other>",
    "<CruiseConfig><Cruise id='1' name='a' pointId='0'>",
    [](int32_t h) { ASSERT_EQ(AddCruise(h, kPatience), 0); },
    [](int32_t h, int nTimeout) { return ORVEX_QueryCruise(h, kCamera, 0, nTimeout); },
    [](int32_t h) {
        int32_t nStops = 0;
        return ORVEX_GetPrePointCountList(h, kCamera, &nStops, 1);
    },
};

} // namespace

const StoredEdit kStoredEdits[5] = {
    {"AddSwitchEx", &kSwitchFile, AddSwitch, ORVEX_RET_SUCCESS},
    {"ModifySwitchEx", &kSwitchFile,
     [](int32_t h, int nTimeout) {
         return ORVEX_ModifySwitchEx(h, 1, 1, OneWindowTask("changed"), nTimeout);
     },
     ORVEX_CORE_ERROR_INVALID_PARAM},
    {"DelSwitch", &kSwitchFile, [](int32_t h, int nTimeout) { return DelSwitch(h, 1, nTimeout); }, -1},
    {"AddCruise", &kCruises, AddCruise, ORVEX_RET_SUCCESS},
    {"DeleteCruise", &kCruises,
     [](int32_t h, int nTimeout) { return ORVEX_DeleteCruise(h, kCamera, 1, nTimeout); }, ORVEX_RET_SUCCESS},
};

std::string EditName(const testing::TestParamInfo<StoredEdit>& info)
{
    return info.param.szName;
}

void PrintTo(const StoredEdit& edit, std::ostream* pOut)
{
    *pOut << edit.szName;
}
