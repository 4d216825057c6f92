#pragma once

// The attribute lists on which the monitor scheme's reader and writer agree, in the order of the file.

template <class Osd, class Visit>
void OsdTxtAttributes(Osd& osd, Visit&& attribute)
{
    attribute("enable", osd._enable);
    attribute("posX", osd._posX);
    attribute("posY", osd._posY);
    attribute("color", osd._color);
    attribute("fontSize", osd._fontSize);
    attribute("font", osd._fontType);
    attribute("bold", osd._isBold);
    attribute("transparent", osd._isTransparent);
    attribute("bkcolor", osd._bkColor);
}

template <class SplitWindow, class Visit>
void SplitWindowAttributes(SplitWindow& cell, Visit&& attribute)
{
    attribute("id", cell._index);
    attribute("enable", cell._enable);
    attribute("combine", cell._combine);
    attribute("x1", cell._x1);
    attribute("y1", cell._y1);
    attribute("x2", cell._x2);
    attribute("y2", cell._y2);
}

/// Those that every reader requires.
template <class Channel, class Visit>
void BasicChannelAttributes(Channel& channel, Visit&& attribute)
{
    attribute("id", channel._id);
    attribute("subStream", channel._subStream);
    attribute("timeSpan", channel._timeSpan);
}

/// Those that every reader requires.
template <class Item, class Visit>
void BasicItemAttributes(Item& item, Visit&& attribute)
{
    attribute("id", item._id);
    attribute("beginTime", item._beginTime);
    attribute("endTime", item._endTime);
}
