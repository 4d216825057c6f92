#include "Camera.h"

#include "Results.h"

#include <tevo/Text.h>

#include <algorithm>

namespace Orvex::sim {
namespace {

using tevo::CopyText;

constexpr int kZoomIn = 0;
constexpr int kZoomOut = 3;
constexpr int kDeletePreset = 3;

struct Heading
{
    int nPan;
    int nTilt;
};
/// From direction 1: up, down, left, right, left-up, left-down, right-up, right-down.
constexpr Heading kHeadings[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {-1, -1}, {1, 1}, {1, -1}};

int Distance(uint32_t nStep)
{
    return static_cast<int>(std::min(nStep, 180U));
}

template <class Point, class Presets, class Fill>
void ListInto(PointListMsg<Point>& answer, const Presets& presets, Fill fill)
{
    for (const auto& [nCode, preset] : presets) {
        if (nCode > UINT8_MAX || answer.icount == std::size(answer.pPoint_t))
            break;
        Point& point = answer.pPoint_t[answer.icount++];
        fill(point, preset);
        point.code = static_cast<uint8_t>(nCode);
    }
}

} // namespace

void Camera::Turn(int nDirect, uint32_t nStep)
{
    if (nDirect < 1 || nDirect > static_cast<int>(std::size(kHeadings)))
        return;
    const Heading heading = kHeadings[nDirect - 1];
    MoveTo(position.nPan + heading.nPan * Distance(nStep), position.nTilt + heading.nTilt * Distance(nStep),
           position.nZoom);
}

void Camera::MoveLens(int nOperation, uint32_t nStep)
{
    if (nOperation == kZoomIn || nOperation == kZoomOut)
        MoveTo(position.nPan, position.nTilt,
               position.nZoom + (nOperation == kZoomIn ? 1 : -1) * Distance(nStep));
}

void Camera::MoveTo(int nPan, int nTilt, int nZoom)
{
    position = {(nPan % 360 + 360) % 360, std::clamp(nTilt, -90, 90), std::clamp(nZoom, 1, 128)};
}

int Camera::OperatePreset(int nCmd, uint32_t nCode, const char* szName)
{
    if (nCmd == kAddPreset) {
        presets[nCode] = {szName, position};
    } else if (nCmd == kDeletePreset) {
        presets.erase(nCode);
        timePresets.erase(nCode);
    } else if (const auto found = presets.find(nCode); found != presets.end()) {
        position = found->second.position;
    } else {
        return kNotFound;
    }
    return 0;
}

int Camera::OperateTimePreset(int nCmd, uint32_t nCode, const char* szName, const char* szBegin,
                              const char* szEnd)
{
    if (nCmd == kAddPreset) {
        tagQueryTimePoint& point = timePresets[nCode];
        CopyText(point.name, szName);
        CopyText(point.beginTime, szBegin);
        CopyText(point.endTime, szEnd);
        presets.try_emplace(nCode, Preset{szName, position});
        return 0;
    }
    return OperatePreset(nCmd, nCode, szName);
}

void Camera::List(PtzPointQueryMsg& answer) const
{
    ListInto(answer, presets,
             [](tagQueryPoint& point, const Preset& preset) { CopyText(point.name, preset.name); });
}

void Camera::List(TimePtzPointQueryMsg& answer) const
{
    ListInto(answer, timePresets,
             [](tagQueryTimePoint& point, const tagQueryTimePoint& preset) { point = preset; });
}

void Camera::Describe(ChannelViewMsg& view) const
{
    view.nDistance = 50 * position.nZoom;
    view.nViewAngle = std::max(60 / position.nZoom, 1);
    view.nViewAzimuth = position.nPan;
    view.nViewInclination = position.nTilt;
}

} // namespace Orvex::sim
