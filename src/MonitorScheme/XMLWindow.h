#pragma once

#include "Common/OwnedList.h"
#include "MonitorScheme/XMLChannel.h"

/// One window of a task, with the channels that it shows in turn.
class XMLWindow
{
public:
    explicit XMLWindow(int idx) : _index(idx) {}

    int getIndex() const { return _index; }
    void setIndex(int idx) { _index = idx; }

    XMLChannel* addChannel(const char* id, int subStream, uint32_t timeSpan, uint32_t presetPos,
                           int rotateDegree, int nodeType);
    /// -1 for null, else 0.
    int addChannel(std::unique_ptr<XMLChannel> channel) { return _channels.Add(std::move(channel)); }
    /// Deletes the first channel of that id; -1 when there is none, else 0.
    int delChannel(const char* id);
    void clearChannels();

    XMLChannel* firstChannel() { return _channels.First(); }
    XMLChannel* nextChannel() { return _channels.Next(); }
    const auto& channels() const { return _channels.items(); }

    /// A step of the endless tour. An empty currId restarts it at the first channel; no other value matters.
    XMLChannel* cycleNextChannel(const char* currId);
    XMLChannel* cyclePreviousChannel(const char* currId);

    std::unique_ptr<XMLWindow> clone() const;

private:
    int _index;
    OwnedList<XMLChannel> _channels;
    Cursor<> _cycle_chnl_entry;
};
