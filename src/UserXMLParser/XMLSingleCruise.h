#pragma once

#include "Common/OwnedList.h"
#include "UserXMLParser/XMLPrePoint.h"

/// A named tour through presets.
class XMLSingleCruise
{
public:
    /// A name too long for its field is cut.
    XMLSingleCruise(uint32_t id, const char* name);

    /// The new point's id is the next value of the counter.
    XMLPrePoint* addPrePoint(uint32_t code, uint32_t stay);
    /// Deletes the first point with this id; -1 when there is none, else 0.
    int delPrePoint(uint32_t id);
    void clearPrePoints() { _points.Clear(); }

    XMLPrePoint* firstPrePoint() { return _points.First(); }
    XMLPrePoint* nextPrePoint() { return _points.Next(); }
    /// A walk of its own, which wraps around; null only when there are no points.
    XMLPrePoint* cycleFirstPrePoint() { return _cycle_entry.First(_points.items()); }
    XMLPrePoint* cycleNextPrePoint() { return _cycle_entry.CycleNext(_points.items()); }
    const auto& points() const { return _points.items(); }

    std::unique_ptr<XMLSingleCruise> clone() const;

    uint32_t _id;
    char _name[32] = {};
    uint32_t _prePointId = 0; ///< the last point id handed out

private:
    OwnedList<XMLPrePoint> _points;
    Cursor<> _cycle_entry;
};
