#pragma once

#include <Calyx/ChannelRecords.h>

#include <algorithm>
#include <type_traits>

// Which of a device's channel lists make up a unit. A device has one unit, number 0, of each served type.

/// The served unit types. Where channels share a serial number, the one later in this order is found.
inline constexpr Orvex::Dev_Unit_Type_e kServedUnits[] = {
    Orvex::DEV_UNIT_ENC,      Orvex::DEV_UNIT_DEC,       Orvex::DEV_UNIT_ALARMIN,  Orvex::DEV_UNIT_ALARMOUT,
    Orvex::DEV_UNIT_TVWALLIN, Orvex::DEV_UNIT_TVWALLOUT, Orvex::DEV_UNIT_DOORCTRL, Orvex::DEV_UNIT_VOICE,
    Orvex::DEV_UNIT_ROADGATE, Orvex::DEV_UNIT_PE,        Orvex::DEV_UNIT_LED,
};

inline bool IsServedUnit(Orvex::Dev_Unit_Type_e nUnitType)
{
    return std::find(std::begin(kServedUnits), std::end(kServedUnits), nUnitType) != std::end(kServedUnits);
}

/// Shows the unit's lists to `visit` in order until it answers true, and tells whether it did.
template <class Visit>
bool AnyListOf(const Orvex::tagGroupChannelInfo& channels, Orvex::Dev_Unit_Type_e nUnitType, Visit visit)
{
    switch (nUnitType) {
    case Orvex::DEV_UNIT_ENC:
        return visit(channels.vec_EncChannelInfo) || visit(channels.vec_RemoteChannelInfo) ||
               visit(channels.vec_BayChannelInfo);
    case Orvex::DEV_UNIT_DEC:
        return visit(channels.vec_DecChannelInfo);
    case Orvex::DEV_UNIT_ALARMIN:
        return visit(channels.vec_AlarmInChannelInfo);
    case Orvex::DEV_UNIT_ALARMOUT:
        return visit(channels.vec_AlarmOutChannelInfo);
    case Orvex::DEV_UNIT_TVWALLIN:
        return visit(channels.vec_TvWallInChannelInfo);
    case Orvex::DEV_UNIT_TVWALLOUT:
        return visit(channels.vec_TvWallOutChannelInfo);
    case Orvex::DEV_UNIT_DOORCTRL:
        return visit(channels.vec_DoorCtrlChannelInfo);
    case Orvex::DEV_UNIT_VOICE:
        return visit(channels.vec_VoiceChannelInfo);
    case Orvex::DEV_UNIT_PE:
        return visit(channels.vec_DynChannelInfo);
    case Orvex::DEV_UNIT_ROADGATE:
        return visit(channels.vec_RoadGateChannelInfo);
    case Orvex::DEV_UNIT_LED:
        return visit(channels.vec_LEDChannelInfo);
    default:
        return false;
    }
}

/// Shows every channel of the unit to `visit`, in order and each as the record of its own kind.
template <class Visit>
void ForEachChannelOf(const Orvex::tagGroupChannelInfo& channels, Orvex::Dev_Unit_Type_e nUnitType,
                      Visit visit)
{
    AnyListOf(channels, nUnitType, [&](const auto& list) {
        for (const auto& channel : list)
            visit(channel);
        return false;
    });
}

inline int CountChannelsOf(const Orvex::tagGroupChannelInfo& channels, Orvex::Dev_Unit_Type_e nUnitType)
{
    size_t nCount = 0;
    AnyListOf(channels, nUnitType, [&](const auto& list) {
        nCount += list.size();
        return false;
    });
    return static_cast<int>(nCount);
}

/// Whether a record is of one of the three kinds of the encoder unit.
template <class Channel>
constexpr bool kIsCamera = std::is_base_of_v<Orvex::tagEncChannelInfo, std::decay_t<Channel>>;
