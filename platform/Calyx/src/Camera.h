#pragma once

#include <Calyx/PtzRecords.h>

#include <map>
#include <string>

namespace Orvex::sim {

/// What a simulated camera remembers. Used under the site's lock.
struct Camera
{
    struct Position
    {
        int nPan = 0;  ///< degrees, 0 to 359
        int nTilt = 0; ///< degrees, -90 to 90
        int nZoom = 1; ///< 1 to 128
    };
    struct Preset
    {
        std::string name;
        Position position;
    };

    /// A move is over at once: it goes as far as its speed step says.
    void Turn(int nDirect, uint32_t nStep);
    void MoveLens(int nOperation, uint32_t nStep);
    /// A position out of reach is brought into it.
    void MoveTo(int nPan, int nTilt, int nZoom);

    /// These two give the answer's result.
    int OperatePreset(int nCmd, uint32_t nCode, const char* szName);
    int OperateTimePreset(int nCmd, uint32_t nCode, const char* szName, const char* szBegin,
                          const char* szEnd);

    /// An answer has room for 128 presets with one-byte numbers; the others are left out.
    void List(PtzPointQueryMsg& answer) const;
    void List(TimePtzPointQueryMsg& answer) const;
    void Describe(ChannelViewMsg& view) const;

    Position position;
    std::map<uint32_t, Preset> presets;
    std::map<uint32_t, tagQueryTimePoint> timePresets;
    std::string task;
    std::string cruises;
    bool bSubscribed = false;
};

/// The platform's number for adding a preset.
constexpr int kAddPreset = 2;

} // namespace Orvex::sim
