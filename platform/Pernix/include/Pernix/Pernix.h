#pragma once

#include <cstdint>

// The client of the picture service. A picture centre (PCS) announces the servers that keep the pictures
// (PTS) and the vehicles that pass the checkpoints. There is one client in a process; any thread may call it,
// also from inside a callback, except for EAS_Clean(). Callbacks come on its own thread, and what they are
// given is valid during the call only. Results are 0 or a negative number.

struct SDK_Config
{
    int pcsRefreshTime; ///< seconds
    int ptsRefreshTime;
    char logLevel;
};

/// A picture server, which may have two addresses.
struct PtsInfo
{
    char _ip[64];
    int _serverId;
    char _ipy[64];
    int _port;
    int picPort;  ///< of _ip
    int picPorty; ///< of _ipy
    int status;
};

enum eas_pts_operation_e : int
{
    EAS_PTS_ADDED = 2,
    EAS_PTS_REMOVED = 3,
};

/// A vehicle at a checkpoint. Its paths are "<server id>/<path on that server>".
struct EAS_CarPass
{
    char szDeviceId[64];
    int32_t nDevChnId;
    char szChannelId[64];
    char szDeviceName[256], szDeviceChnName[256];
    char szCarNum[32];
    int32_t nCarNumType, nCarNumColor, nCarSpeed, nCarType, nCarColor, nCarLen, nCarDirect, nWayId;
    uint64_t lCaptureTime, lPicGroupStoreID;
    int32_t nIsNeedStore, nIsStoraged;
    char szCaptureOrg[256], szOptOrg[256], szOptUser[256], szOptNote[256];
    char szImg0Path[256], szImg1Path[256], szImg2Path[256], szImg3Path[256], szImg4Path[256], szImg5Path[256];
    char szImgPlatePath[256];
    int icarLog, iPlateLeft, iPlateRight, iPlateTop, iPlateBottom;
};

using fEASPTSUpdateCallBack = void (*)(int nOperation, PtsInfo* pServers, int nCount, void* pUser);
using fEASServiceCallBack = void (*)(int, int, int, void* pUser);
/// pRecord is an EAS_CarPass of nLength bytes.
using fEASPictureCallBack = int (*)(int nReserved, void* pRecord, int nLength, void* pUser);

/// The callbacks may be set before the start. A setter does not wait for the callback that it replaces.
int EAS_SetMsgPTSUpdateCallBack(fEASPTSUpdateCallBack pFun, void* pUser);
int EAS_SetMsgServiceCallBack(fEASServiceCallBack pFun, void* pUser);
int EAS_SetPictureCallBack(fEASPictureCallBack pFun, void* pUser);

int EAS_Init(SDK_Config* pConfig);
/// Forgets the callbacks and the picture centre, and waits for the client's thread to end.
int EAS_Clean();

/// Lets the picture centre choose the client's id.
constexpr int EAS_ANY_CLIENT_ID = -100;

int EAS_RegisterPCS(const char* szIp, int nPort, int nClientId);
/// Takes over the servers of an announcement, as the callback was given them.
int EAS_AddPTS(PtsInfo* pServers);
int EAS_DeletePTS(int nServerId);
