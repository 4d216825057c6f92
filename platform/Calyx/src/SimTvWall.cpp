#include "Module.h"

#include <Calyx/TvWall.h>

#include <pugixml.hpp>

namespace Orvex::sim {
namespace {

constexpr uint32_t kWallId = 1;
constexpr uint32_t kTaskId = 1;

constexpr tagTvWallListInfo kWall = {kWallId, "Control room", "001", 1, 1, 1};
constexpr tagTvWallSchemeEntry kTask = {kTaskId, "Overview",
                                        "The recorder's first camera on the left screen"};

constexpr char kLayout[] = R"(<?xml version="1.0" encoding="utf-8"?>
<tvwall id="1" name="Control room" code="001" xmultiple="1" ymultiple="1" state="1">
  <screen id="1" type="2" name="Left" left="0" top="0" width="25" height="50" code="1000003" seq="0" deviceType="1"/>
  <screen id="2" type="2" name="Right" left="75" top="0" width="25" height="50" code="1000003" seq="1" deviceType="1"/>
  <screen id="3" type="4" name="Centre" left="25" top="0" width="50" height="100" code="1000003" deviceType="1"/>
  <screen id="4" type="2" name="Spare" left="0" top="50" width="25" height="50"/>
</tvwall>
)";

constexpr char kTaskText[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<TVWallScheme>
  <Tasks>
    <Task id="1" name="Overview" screen="1" tvWallCfgId="1">
      <Screen wndNo="0" decodeId="1000003" tvIdx="0" splitNum="1" screenId="1" screenMode="1" name="Left">
        <SubTv id="0" left="0" top="0" width="100" height="100">
          <Channel id="1000001$1$0$0" subStream="1" timeSpan="30" deviceId="1000001" no="0"/>
        </SubTv>
      </Screen>
    </Task>
  </Tasks>
</TVWallScheme>
)";

/// The site has one wall with one stored task. Its decoder takes every order whose text is well-formed.
class SimTvWall : public Module<IORVEXTvWall, ORVEX_FUNC_TVWALL>
{
public:
    using Module::Module;

    int GetTvWallList() override
    {
        using Answer = Owning<GetTvWallListMsg, tagTvWallListInfo>;
        return Send<Answer>({"GetTvWallList", ORVEX_CMD_GET_TVWALL_LIST}, [](Answer& answer) {
            answer.pList = &(answer.storage = kWall);
            answer.nCount = 1;
        });
    }

    int GetTvWallInfo(uint32_t nWallId, uint32_t nVersion) override
    {
        using Answer = Owning<GetTvWallInfoMsg>;
        return Send<Answer>({"GetTvWallInfo", ORVEX_CMD_GET_TVWALL_INFO, {nWallId, nVersion}},
                            [&](Answer& answer) {
                                if (nWallId != kWallId) {
                                    answer.m_retVal = kNotFound;
                                    return;
                                }
                                answer.pLayout = answer.storage.assign(kLayout).c_str();
                                answer.nLength = sizeof kLayout;
                            });
    }

    int GetTvWallSchemeList(uint32_t nWallId) override
    {
        using Answer = Owning<GetTvWallSchemeListMsg, tagTvWallSchemeEntry>;
        return Send<Answer>({"GetTvWallSchemeList", ORVEX_CMD_TVWALL_SCHEME_LIST, {nWallId}},
                            [&](Answer& answer) {
                                answer.pList = &(answer.storage = kTask);
                                answer.nCount = nWallId == kWallId ? 1 : 0;
                            });
    }

    int GetTvWallSchemeInfo(uint32_t nWallId, uint32_t nKind, char* pBuffer, uint32_t nTaskId) override
    {
        using Answer = Owning<GetTvWallSchemeInfoMsg>;
        Request request{
            "GetTvWallSchemeInfo", ORVEX_CMD_TVWALL_SCHEME_INFO, {nWallId, nKind, pBuffer, nTaskId}};
        return Send<Answer>(std::move(request), [&](Answer& answer) {
            answer.nKind = nKind;
            if (nWallId == kWallId && nTaskId == kTaskId)
                answer.pText = answer.storage.assign(kTaskText).c_str();
            else
                answer.m_retVal = kNotFound;
        });
    }

    /// The task data is recorded as its taskLen bytes, terminator included.
    int MapToTvWall(const tagTvWallControl& control) override
    {
        const std::string task(control.taskData, control.taskData + control.taskLen);
        const screenPos& place = control.scrPos;
        Args args{control.controlType,
                  control.matrixId,
                  control.tvIndex,
                  control.subTvIndex,
                  control.tvType,
                  control.splitNum,
                  task,
                  place.left,
                  place.top,
                  place.width,
                  place.height,
                  control.tvWallDBId,
                  control.tvWallVersion,
                  control.screenId,
                  control.zoder,
                  control.subWindNo};
        return Send<ORVEXCBMessage>({"MapToTvWall", ORVEX_CMD_MAPTO_TVWALL, std::move(args)},
                                    [&](ORVEXCBMessage& answer) {
                                        if (!task.empty() && !pugi::xml_document().load_string(task.c_str()))
                                            answer.m_retVal = kMalformedXml;
                                    });
    }

    int PipMapToTvWall(const tagPIPTvWallControl& control) override
    {
        Args args{control.matrixId};
        for (const PicInPicInfo& entry : control.picInPicInfo) {
            args.insert(args.end(), {entry.nScreenID, entry.nLeft, entry.nTop, entry.nRight, entry.nBottom,
                                     entry.nBigChnNum, entry.nSmallChnNum, entry.enPIP});
        }
        return Send({"PipMapToTvWall", ORVEX_CMD_PIPMAPTO_TVWALL, std::move(args)});
    }
};

} // namespace

std::unique_ptr<ModuleCore> MakeTvWall(Platform& platform)
{
    return std::make_unique<SimTvWall>(platform);
}

} // namespace Orvex::sim
