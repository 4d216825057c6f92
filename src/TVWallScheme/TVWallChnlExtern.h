#pragma once

#include "Common/OwnedList.h"
#include "TVWallScheme/TVWallChnlInfo.h"

#include <unordered_map>

/// The channels that decoders fetch directly, in the order they were added. Ids are cut to 127 characters, as
/// keys too; a null id is never added or found.
class TVWallChnlExtern
{
public:
    /// The entry that already has this id, unchanged, or else a new one.
    TVWallChnlInfo* addChnlInfo(const char* chnlId, const char* ip, int port, const char* userName,
                                const char* password, int chnlNo, int type, int videoChannelNum,
                                const char* chnlName);
    TVWallChnlInfo* addChnlInfo(const TVWallChnlInfo* chnlInfo);

    TVWallChnlInfo* getChnlIfno(const char* chnlId);
    bool isChnlExist(const char* chnlId) { return getChnlIfno(chnlId) != nullptr; }
    int getChnlInfoSize() const { return _chnlInfos.Count(); }

    /// Removes every entry with this id.
    void DeleteExtChnl(const char* chnlId);
    void clearExtChn();

    const OwnedList<TVWallChnlInfo>& chnlInfos() const { return _chnlInfos; }
    TVWallChnlInfo* firstChnlInfoItem() { return _chnlInfos.First(); }
    TVWallChnlInfo* nextChnlInfoItem() { return _chnlInfos.Next(); }

    /// Appends all the source's entries, also those whose id is already there; -1 for null.
    int copy(const TVWallChnlExtern* pSource);
    std::unique_ptr<TVWallChnlExtern> clone() const;

private:
    TVWallChnlInfo* append(std::unique_ptr<TVWallChnlInfo> pEntry);

    OwnedList<TVWallChnlInfo> _chnlInfos;
    /// The first entry of each id, so that filling the table takes linear time.
    std::unordered_map<std::string, TVWallChnlInfo*> _firstById;
};
