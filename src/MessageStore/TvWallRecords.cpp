#include "MessageStore/TvWallRecords.h"

#include "Common/Text.h"

bool tagTvWallTaskScreenInfo::IsBeyondWindows(uint32_t nWindowId) const
{
    int32_t nLargestId = 0;
    for (const tagTvWallTaskSubTvInfo& window : vecSubTv)
        nLargestId = std::max(nLargestId, static_cast<int32_t>(window.nId));
    const auto nSignedId = static_cast<int32_t>(nWindowId);
    return nSignedId >= static_cast<int32_t>(vecSubTv.size()) && nSignedId > nLargestId;
}

tagTvWallTaskScreenInfo ScreenRecordOf(const TVWallScreenInfo& info, int32_t nChannel, bool bCombine)
{
    tagTvWallTaskScreenInfo screen;
    screen.nId = info.id;
    CopyText(screen.szName, info.screenName);
    CopyText(screen.szDecoderId, info.code);
    screen.nChnlNo = nChannel;
    screen.fLeft = info.left;
    screen.fTop = info.top;
    screen.fWidth = info.width;
    screen.fHeight = info.height;
    screen.bCombine = bCombine;
    screen.nMode = bCombine ? OPENWND_MODE : SPLIT_MODE;
    return screen;
}

WndDecoder_Info DecoderRecordOf(const TVWallScreenInfo& info, int32_t nChannel)
{
    WndDecoder_Info decoder;
    decoder.nDeviceType = info.deviceType;
    decoder.strDecoderId = info.code;
    decoder.nScreenId = info.id;
    decoder.strScreenName = info.screenName;
    decoder.nLeft = info.left;
    decoder.nTop = info.top;
    decoder.nWidth = info.width;
    decoder.nHeight = info.height;
    decoder.nChannelNum = nChannel;
    decoder.nUnitNum = info.unit;
    decoder.nType = info.type;
    return decoder;
}

TVWallScreenTVInfo TaskSettingsOf(const tagTvWallTaskScreenInfo& screen, int nVisitorMode)
{
    TVWallScreenTVInfo settings;
    CopyText(settings.decodeId, screen.szDecoderId);
    settings.tvIdx = screen.TvIndex();
    settings.isCombined = screen.bCombine;
    settings.screenMode = screen.nMode;
    settings.splitNum = std::max(static_cast<int>(screen.vecSubTv.size()), 1);
    settings.visitorMode = nVisitorMode;
    settings.screenId = static_cast<int>(screen.nId);
    settings.left = screen.fLeft;
    settings.top = screen.fTop;
    settings.width = screen.fWidth;
    settings.height = screen.fHeight;
    CopyText(settings.name, screen.szName);
    return settings;
}
