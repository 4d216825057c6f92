#include "MonitorScheme/XMLWindow.h"

#include "Common/Text.h"

XMLChannel* XMLWindow::addChannel(const char* id, int subStream, uint32_t timeSpan, uint32_t presetPos,
                                  int rotateDegree, int nodeType)
{
    XMLChannel* pChannel = _channels.Emplace();
    CopyText(pChannel->_id, id);
    pChannel->_subStream = subStream;
    pChannel->_timeSpan = timeSpan;
    pChannel->_presetPos = static_cast<int>(presetPos);
    pChannel->_rotateDegree = rotateDegree;
    pChannel->_nodeType = nodeType;
    return pChannel;
}

int XMLWindow::delChannel(const char* id)
{
    if (!id)
        return -1;
    const std::string_view storedId = ViewOf(id).substr(0, sizeof(XMLChannel::_id) - 1);
    return _channels.Erase(
        _channels.Find([storedId](const XMLChannel& channel) { return ViewOf(channel._id) == storedId; }));
}

void XMLWindow::clearChannels()
{
    _channels.Clear();
    _cycle_chnl_entry.Reset();
}

XMLChannel* XMLWindow::cycleNextChannel(const char* currId)
{
    auto& items = _channels.items();
    return ViewOf(currId).empty() ? _cycle_chnl_entry.First(items) : _cycle_chnl_entry.CycleNext(items);
}

XMLChannel* XMLWindow::cyclePreviousChannel(const char* currId)
{
    auto& items = _channels.items();
    return ViewOf(currId).empty() ? _cycle_chnl_entry.First(items) : _cycle_chnl_entry.CyclePrevious(items);
}

std::unique_ptr<XMLWindow> XMLWindow::clone() const
{
    auto pClone = std::make_unique<XMLWindow>(_index);
    pClone->_channels.AddClonesOf(_channels);
    return pClone;
}
