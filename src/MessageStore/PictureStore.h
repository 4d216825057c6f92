#pragma once

#include "MessageStore/ResultStores.h"

typedef struct server_info
{
    char ip[46];
    int port;
} Server_Info_t;

/// Where the picture centre and the picture servers are.
class PictureStore
{
public:
    void SetServerInfo(int nSeq, std::string_view ip, int port);
    /// The picture centre that this answer named.
    Server_Info_t TakeServerInfo(int nSeq) { return m_serverInfo.Take(nSeq).value_or(Server_Info_t()); }

    void AddPtsServerInfo(int serverId, std::string_view ip, int port);
    void DeletePtsServerInfo(int serverId) { m_PtsMap.Take(serverId); }
    std::optional<Server_Info_t> GetPtsServerInfo(int serverId) const { return m_PtsMap.Get(serverId); }

    /// Turns "<server id>/<path>" into an "http://" address, cut to the field, when that server is known.
    template <size_t N>
    void PackageImagePath(char (&path)[N]) const
    {
        PackageImagePath(path, N);
    }

private:
    using Servers = KeyedStore<int, Server_Info_t>;

    void PackageImagePath(char* path, size_t nSize) const;

    AnswerStore<Server_Info_t> m_serverInfo;
    Servers m_PtsMap{Servers::kUnbounded};
};
