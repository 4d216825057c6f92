#include "MessageStore/PictureStore.h"

#include "Common/Text.h"

#include <tevo/DPrintLog.h>

#include <cstdio>

namespace {

constexpr const char* kScheme = "http://";

Server_Info_t ServerAt(std::string_view ip, int port)
{
    Server_Info_t server{{}, port};
    CopyText(server.ip, ip);
    return server;
}

} // namespace

void PictureStore::SetServerInfo(int nSeq, std::string_view ip, int port)
{
    const Server_Info_t server = ServerAt(ip, port);
    m_serverInfo.Put(nSeq, server);
    TEVO_LOG_INFO("CPDLLMessageQueue::SetServerInfo():ip = %s, port = %d", server.ip, server.port);
}

void PictureStore::AddPtsServerInfo(int serverId, std::string_view ip, int port)
{
    m_PtsMap.Put(serverId, ServerAt(ip, port));
}

// Runs seven times for each car pass, so it allocates nothing.
void PictureStore::PackageImagePath(char* path, size_t nSize) const
{
    const std::string_view text(path, strnlen(path, nSize));
    const size_t nSlash = text.find('/');
    if (nSlash == std::string_view::npos || text.find(kScheme) != std::string_view::npos || m_PtsMap.Empty())
        return;

    const int nServerId = tevo::ToInt(text.substr(0, nSlash));
    const std::optional<Server_Info_t> server = GetPtsServerInfo(nServerId);
    TEVO_LOG_INFO("[ORVEX_CORE]GetPtsServerInfo() bresult = %s, nServerid = %d, info.ip = %s, info.port = %d",
                  server ? "true" : "false", nServerId, server ? server->ip : "", server ? server->port : 0);
    if (!server)
        return;

    char szOrigin[2 * sizeof server->ip];
    std::snprintf(szOrigin, sizeof szOrigin, "%s%s:%d", kScheme, server->ip, server->port);
    const size_t nOrigin = std::min(std::strlen(szOrigin), nSize - 1);
    CopyText(path + nOrigin, nSize - nOrigin, text.substr(nSlash)); // first: the origin overwrites it
    std::copy_n(szOrigin, nOrigin, path);
}
