#pragma once

#include "Common/XmlDocument.h"
#include "TVWallConfig/TVWall.h"

/// The layout of the platform's TV walls, and its XML form. One thread uses it at a time.
class TVWallConfig
{
public:
    /// Stores a copy of the wall; -1 for a null wall or an id in use.
    int addTVWall(int id, const TVWall* pWall);
    std::unique_ptr<TVWall> getTVWall(int id) const { return _tvwallMap.Get(id); }
    std::unique_ptr<TVWall> firstTVWall() { return _tvwallMap.First(); }
    std::unique_ptr<TVWall> nextTVWall() { return _tvwallMap.Next(); }
    void clearTVWall() { _tvwallMap.Clear(); }

    // The results below are xml_result_e values.

    /// Replace the walls by those read. A text that is refused, as one without any element is, leaves no
    /// walls; a null one changes nothing.
    int fromStream(const char* text);
    int loadFile(const char* path);

    /// `length` is that of the whole text: the buffer holds a terminated prefix when it is `size` or more.
    int toStream(char* buffer, int size, int& length);
    int saveFile(const char* path);

private:
    XmlErrorText _errorMsg;
    TVWALL_MAP _tvwallMap;
};
