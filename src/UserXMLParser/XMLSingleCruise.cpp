/*
 * Numbers the stops of a cruise from a counter that deleting does not turn back, so a deleted
 * stop's id is not handed out again.
 */
#include "UserXMLParser/XMLSingleCruise.h"

#include "Common/Text.h"

XMLSingleCruise::XMLSingleCruise(uint32_t id, const char* name) : _id(id)
{
    CopyText(_name, name);
}

XMLPrePoint* XMLSingleCruise::addPrePoint(uint32_t code, uint32_t stay)
{
    XMLPrePoint* pPoint = _points.Emplace(++_prePointId);
    pPoint->_code = code;
    pPoint->_stay = stay;
    return pPoint;
}

int XMLSingleCruise::delPrePoint(uint32_t id)
{
    return _points.Erase(_points.Find([id](const XMLPrePoint& point) { return point._id == id; }));
}

std::unique_ptr<XMLSingleCruise> XMLSingleCruise::clone() const
{
    auto pClone = std::make_unique<XMLSingleCruise>(_id, _name);
    // Without the counter the clone would number from 1 again and repeat ids. The position of the
    // cyclic walk is not copied.
    pClone->_prePointId = _prePointId;
    pClone->_points = _points.Clones();
    return pClone;
}
