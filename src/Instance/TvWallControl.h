#pragma once

#include "Common/Text.h"
#include "MessageStore/TvWallRecords.h"

#include <Calyx/TvWall.h>

/// A control for a decoder as a whole.
inline Orvex::tagTvWallControl DecoderControl(Orvex::orvex_tvwall_control_e type, uint32_t nWallId,
                                              std::string_view decoderId)
{
    Orvex::tagTvWallControl control;
    control.controlType = type;
    control.tvWallDBId = nWallId;
    CopyText(control.matrixId, decoderId);
    return control;
}

/// A control for one of its screens.
inline Orvex::tagTvWallControl ScreenControl(Orvex::orvex_tvwall_control_e type, uint32_t nWallId,
                                             const tagTvWallTaskScreenInfo& screen)
{
    Orvex::tagTvWallControl control = DecoderControl(type, nWallId, ViewOf(screen.szDecoderId));
    control.screenId = screen.nId;
    control.tvType = screen.bCombine ? 1 : 0;
    control.tvIndex = screen.TvIndex();
    return control;
}
