#pragma once

#include <Calyx/FuncBase.h>

namespace Orvex {

class IORVEXAlarm;
class IORVEXAlarmBusiness;
class IORVEXBay;
class IORVEXCall;
class IORVEXExtra_M;
class IORVEXGeneral;
class IORVEXIntelligent;
class IORVEXPec;
class IORVEXPlayback;
class IORVEXPrison;
class IORVEXPtz;
class IORVEXReal;
class IORVEXTalk;
class IORVEXTvWall;

/// The library passes none; a platform client that needs start-up settings defines it.
struct ORVEX_CreateParam_t;

enum sdk_entity_type_e : int
{
    SDK_ENTITY_DEFAULT = 0,
};

enum orvex_config_deviceid_type_e : int
{
    CFG_DEVICE_NORMAL = 0,
    CFG_DEVICE_INCLUDE_$ = 1,
};

enum orvex_config_alarm_e : int
{
    ORVEX_NEED_ALARM = 0,
};

enum orvex_config_devid_lookup_e : int
{
    ORVEX_GET_DEVID_BY_CHNID = 1,
};

typedef struct tagORVEX_Param
{
    char szUserIdFlag[64];
} ORVEX_Param_t;

/// One client of the platform, with its function modules.
class IORVEXEntity
{
public:
    virtual ~IORVEXEntity() = default;

    virtual int Init() = 0;
    /// No callback of any kind runs after this has returned.
    virtual int UnInit() = 0;
    /// Null when the module is not available. The entity owns it.
    virtual IORVEXFuncBase* GetFuncMdl(orvex_func_mdl_e id) = 0;
    virtual int SetConfig(orvex_config_deviceid_type_e form, orvex_config_alarm_e alarms,
                          orvex_config_devid_lookup_e lookup) = 0;
    virtual int SetDevInfoCompressType(int nKind) = 0;
    /// A fresh sequence, for the requests that take one.
    virtual int GetSequence() = 0;
    virtual int SetORVEXParam(ORVEX_Param_t* pParam) = 0;
};

class ORVEXFactory
{
public:
    /// Null on failure.
    static IORVEXEntity* CreateSDKEntity(ORVEX_CreateParam_t* pParam, sdk_entity_type_e type);
    static void ReleaseSDKEntity(IORVEXEntity* pEntity, sdk_entity_type_e type);
};

} // namespace Orvex
