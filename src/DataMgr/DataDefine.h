#pragma once

/// What the organisation store's lookups take and hand back, beside the platform's and the public records.
namespace DGP_CORE {

/// The coding of the main tree's root.
constexpr const char* kMainRootCoding = "001";

struct tagDepNodeNumInfo
{
    int nDepCount = 0;
    int nDeviceCount = 0;
    int nChannelCount = 0;
};

enum node_type_e : int
{
    NODE_DEP = 0,
    NODE_DEV = 1,
    NODE_CHANNEL = 2,
};

enum decode_mode_e : int
{
    DECODE_MODE_UNDEFINE = 0,
    DECODE_MODE_ACTIVE = 1,
    DECODE_MODE_PASSIVE = 2,
    DECODE_MODE_PUSH = 3,
};

/// One slot of a list of device ids; an id that fills it has no terminator.
using DeviceIdSlot = char[64];

} // namespace DGP_CORE
