#include "TVWallScheme/TVWallChnlExtern.h"

#include "Common/Text.h"

namespace {

std::string KeyOf(std::string_view id)
{
    return std::string(id.substr(0, sizeof(TVWallChnlInfo::_id) - 1));
}

} // namespace

TVWallChnlInfo* TVWallChnlExtern::addChnlInfo(const char* chnlId, const char* ip, int port,
                                              const char* userName, const char* password, int chnlNo,
                                              int type, int videoChannelNum, const char* chnlName)
{
    if (!chnlId)
        return nullptr;
    TVWallChnlInfo entry;
    CopyText(entry._id, chnlId);
    entry._ip = ViewOf(ip);
    entry._port = port;
    entry._chnlNo = chnlNo;
    entry._userName = ViewOf(userName);
    entry._password = ViewOf(password);
    entry._type = type;
    entry._videoChannelNum = videoChannelNum;
    entry._chnlName = ViewOf(chnlName);
    return addChnlInfo(&entry);
}

TVWallChnlInfo* TVWallChnlExtern::addChnlInfo(const TVWallChnlInfo* chnlInfo)
{
    if (!chnlInfo)
        return nullptr;
    TVWallChnlInfo* pPresent = getChnlIfno(TextOf(chnlInfo->_id).c_str());
    return pPresent ? pPresent : append(chnlInfo->clone());
}

TVWallChnlInfo* TVWallChnlExtern::getChnlIfno(const char* chnlId)
{
    const auto it = chnlId ? _firstById.find(KeyOf(chnlId)) : _firstById.end();
    return it == _firstById.end() ? nullptr : it->second;
}

void TVWallChnlExtern::DeleteExtChnl(const char* chnlId)
{
    if (!chnlId)
        return;
    // The index is built anew, so that it holds no deleted entry even if a caller has rewritten an id.
    _firstById.clear();
    const std::string key = KeyOf(chnlId);
    _chnlInfos.EraseAll([&](const TVWallChnlInfo& entry) { return ViewOf(entry._id) == key; });
    for (const auto& pEntry : _chnlInfos)
        _firstById.emplace(ViewOf(pEntry->_id), pEntry.get());
}

void TVWallChnlExtern::clearExtChn()
{
    _firstById.clear();
    _chnlInfos.Clear();
}

int TVWallChnlExtern::copy(const TVWallChnlExtern* pSource)
{
    if (!pSource)
        return -1;
    OwnedList<TVWallChnlInfo> clones = pSource->_chnlInfos.Clones();
    for (auto& pClone : clones.items())
        append(std::move(pClone));
    return 0;
}

std::unique_ptr<TVWallChnlExtern> TVWallChnlExtern::clone() const
{
    auto pClone = std::make_unique<TVWallChnlExtern>();
    pClone->copy(this);
    return pClone;
}

TVWallChnlInfo* TVWallChnlExtern::append(std::unique_ptr<TVWallChnlInfo> pEntry)
{
    const std::string key = KeyOf(ViewOf(pEntry->_id));
    CopyText(pEntry->_id, key);
    TVWallChnlInfo* pAdded = _chnlInfos.Adopt(std::move(pEntry));
    _firstById.emplace(key, pAdded);
    return pAdded;
}
