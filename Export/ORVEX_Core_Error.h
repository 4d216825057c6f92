/// @file
/// The codes that every exported function returns.
#pragma once

#include <stdint.h>

/// Return codes. The library raises 1001 to 1038 and 1009002 itself; the results of the platform client (1 to
/// 70) and of the servers (from 1000000) are passed on as they arrive, also where this list has no name for
/// them.
enum orvex_retval_e : int32_t
{
    // The platform client.
    ORVEX_RET_SYNC_FAIL = -1,
    ORVEX_RET_SUCCESS = 0,
    ORVEX_RET_SERIALIZE_PDU_FAILED = 1,
    ORVEX_RET_SENDDATA_FAILED = 2,
    ORVEX_RET_NET_CONNECT_FAILED = 3,
    ORVEX_RET_ALREADY_LOGIN = 4,
    ORVEX_RET_ALREADY_LOGOUT = 5,
    ORVEX_RET_SERIALIZE_XML_FAILED = 6,
    ORVEX_RET_NODE_NO_RIGHT = 7,
    ORVEX_RET_UNKNOW_DEVICE = 8,
    ORVEX_RET_UNKNOW_CHANNEL = 9,
    ORVEX_RET_DEVICE_OFFLINE = 10,
    ORVEX_RET_RTSP_CONNECT_FAILED = 11,
    ORVEX_RET_RTP_LISTEN_FAILED = 12,
    ORVEX_RET_RTP_CONNECT_FAILED = 13,
    ORVEX_RET_PARSE_TRANSPORT_FAILED = 14,
    ORVEX_RET_ALREADY_CANCELED = 15,
    ORVEX_RET_UNKNOWN_SESSION = 16,
    ORVEX_RET_TALK_INNVALIDPARAM = 17,
    ORVEX_RET_TALK_NOT_SUPPORT = 18,
    ORVEX_RET_DMSSESSION_NOT_FOUND = 19,
    ORVEX_RET_ADSSESSION_NOT_FOUND = 20,
    ORVEX_RET_ADSSESSION_NOT_LOGIN = 21,
    ORVEX_RET_DATABASE_NO_RECORD = 22,
    ORVEX_RET_ALARMTYPE_NOT_MATCH = 23,
    ORVEX_RET_PLAYBACK_SESSION_NOT_FOUND = 24,
    ORVEX_RET_PLAYBACK_UNKNOW_PLAYTYPE = 25,
    ORVEX_RET_PLAYBACK_NETSDK_SEEK_FAIL = 26,
    ORVEX_RET_PLAYBACK_SEEK_SIZE_ERROR = 27,
    ORVEX_RET_PLAYBACK_SEEK_TIME_ERROR = 28,
    ORVEX_RET_PLAYBACK_DEVICE_NOT_FOUND = 29,
    ORVEX_RET_PLAYBACK_PLAY_REPEAT = 30,
    ORVEX_RET_INVALID_CONFIGTYPE = 31,
    ORVEX_RET_UNSUPPORTED_STREAM = 32,
    ORVEX_RET_PLAYBACK_NOTFIND_DEV = 33,
    ORVEX_RET_PLAYBACK_PARAM = 34,
    ORVEX_RET_PLAYBACK_PARAM_CAMERA = 35,
    ORVEX_RET_FTPSERVER_NOT_FIND = 36,
    ORVEX_RET_FTPCURL_ERROR = 37,
    ORVEX_RET_FTPCURL_LOCALFILE_NOT_OPEN = 38,
    ORVEX_RET_FTPCURL_LOCALFILE_NOT_READ = 39,
    ORVEX_RET_FTPCURL_FTPFILE_ERROR = 40,
    ORVEX_RET_FTPCURL_FREE_ERROR = 41,
    ORVEX_RET_PCS_ERROR = 42,
    ORVEX_RET_PES_ERROR = 43,
    ORVEX_RET_PES_NOT_LOGIN = 44,
    ORVEX_RET_PES_ENCODE_AHSOTCMD_FAILED = 45,
    ORVEX_RET_PES_ENCODE_DCTRL_FAILED = 46,
    ORVEX_RET_PES_ENCODE_PGRID_FAILED = 47,
    ORVEX_RET_CHANNEL_EMPTY = 48,
    ORVEX_RET_MSG_EMPTY = 49,
    ORVEX_RET_MSG_INVALID_CMD = 50,
    ORVEX_RET_DECODE_PDU_FAILED = 51,
    ORVEX_RET_SENDDATA_EMPTY = 52,
    ORVEX_RET_PESSESSION_NOT_FOUND = 53,
    ORVEX_RET_ALARMREPORT_NEW_FAILED = 54,
    ORVEX_RET_PCS_NOT_LOGIN = 55,
    ORVEX_RET_RTSPMDL_NOT_FIND = 56,
    ORVEX_RET_RTSPMSG_INVALID_CMD = 57,
    ORVEX_RET_LOAD_XML = 58,
    ORVEX_RET_CONFIGEX_LOGIN_FAIL = 59,
    ORVEX_RET_CONFIGEX_LOGINOUT_FAIL = 60,
    ORVEX_RET_NETSDK_ERROR = 61,
    ORVEX_RET_DEVCONFIG_STRUCT_UNABLE_OPERATOR = 62,
    ORVEX_RET_LOCAL_INVALID_USERNAME = 63,
    ORVEX_RET_LOCAL_INVALID_PASSWORD = 64,
    ORVEX_RET_CMS_RET_ERROR = 65,
    ORVEX_RET_DMS_RET_ERROR = 66,
    ORVEX_RET_PCS_RET_ERROR = 67,
    ORVEX_RET_RTSP_RET_ERROR = 68,
    ORVEX_RET_CMS_ERR_NOT_FOUND = 69,
    ORVEX_RET_RTSP_DISCONNECTED = 70,

    // The library.
    ORVEX_CORE_BEGIN = 1000,
    ORVEX_CORE_ERROR_NOT_SUPPORT = 1001,              ///< The SDK type is not supported.
    ORVEX_CORE_ERROR_GET_MEMORY_FAIL = 1002,          ///< Out of memory.
    ORVEX_CORE_ERROR_WITHOUT_CREATE = 1003,           ///< Reserved.
    ORVEX_CORE_ERROR_CREATE_FAIL = 1004,              ///< Reserved.
    ORVEX_CORE_ERROR_INIT_FAIL = 1005,                ///< The instance could not start.
    ORVEX_CORE_ERROR_UINIT_FAIL = 1006,               ///< The instance was not destroyed and still works.
    ORVEX_CORE_ERROR_WITHOUT_INIT = 1007,             ///< The instance lacks what the call needs.
    ORVEX_CORE_ERROR_INVALID_HANDLE = 1008,           ///< No instance has this handle.
    ORVEX_CORE_ERROR_INVALID_PARAM = 1009,            ///< A null pointer or a value out of range.
    ORVEX_CORE_ERROR_TIMEOUT = 1010,                  ///< No answer came in time.
    ORVEX_CORE_ERROR_SYNCFUN_ERROR = 1011,            ///< The request was not sent, or failed without a code.
    ORVEX_CORE_ERROR_SERIES = 1012,                   ///< The length given is not the text's length.
    ORVEX_CORE_ERROR_FOUND_FAIL = 1013,               ///< No such item.
    ORVEX_CORE_ERROR_SIZE_ZERO = 1014,                ///< There is nothing in the list.
    ORVEX_CORE_ERROR_PARSE_ALARM_ENABLE_FAIL = 1015,  ///< An alarm-enable scheme could not be read.
    ORVEX_CORE_ERROR_GET_FREEPORT_FAIL = 1016,        ///< Reserved.
    ORVEX_CORE_ERROR_INVALID_SEQ = 1017,              ///< Nothing is open or waiting under this sequence.
    ORVEX_CORE_ERROR_WITHOUT_LOGIN = 1018,            ///< No user is logged in.
    ORVEX_CORE_ERROR_WITHOUT_LOADGROUP = 1019,        ///< The organisation has not been loaded.
    ORVEX_CORE_ERROR_ERROR_LEN = 1020,                ///< The count or length given does not fit.
    ORVEX_CORE_ERROR_RANGE_OVER = 1021,               ///< A value lies outside its range.
    ORVEX_CORE_ERROR_CAPTURE_FAIL = 1022,             ///< Reserved.
    ORVEX_CORE_ERROR_OPEN_FILE_FAIL = 1023,           ///< A file could not be opened.
    ORVEX_CORE_ERROR_SAVE_FILE_FAIL = 1024,           ///< A file could not be saved.
    ORVEX_CORE_ERROR_VIDEO_NOT_PLAYING = 1025,        ///< Reserved.
    ORVEX_CORE_ERROR_STARTRECORD_FAIL = 1026,         ///< Reserved.
    ORVEX_CORE_ERROR_STOPRECORD_FAIL = 1027,          ///< Reserved.
    ORVEX_CORE_ERROR_SETOSDTXT_FAIL = 1028,           ///< Reserved.
    ORVEX_CORE_ERROR_CLEANUP_OSDTXT_FAIL = 1029,      ///< Reserved.
    ORVEX_CORE_ERROR_OPENWINDOW_FAIL = 1030,          ///< The wall window could not be opened.
    ORVEX_CORE_ERROR_GETDEVICEINFO_FAIL = 1031,       ///< Nothing is known of the device.
    ORVEX_CORE_ERROR_FLUVIA_FAIL = 1032,              ///< The stream could not be converted.
    ORVEX_CORE_ERROR_PLAYSDK_FAIL = 1033,             ///< Reserved.
    ORVEX_CORE_ERROR_STREAMANALYSER_FAIL = 1034,      ///< Reserved.
    ORVEX_CORE_ERROR_CANCELED = 1035,                 ///< Ended by a cancel, ORVEX_Destroy() or a callback.
    ORVEX_CORE_ERROR_NONE_LOGIC_ORG = 1036,           ///< The tree has no logic organisation.
    ORVEX_CORE_ERROR_GET_LOGIC_ID = 1037,             ///< The logic organisation has no such member.
    ORVEX_CORE_ERROR_OPENWINDOW_NOT_BIGSCREEN = 1038, ///< Windows open on big screens only.
    ORVEX_CORE_ERROR_CREATE_JNI_ERROR = 1999,         ///< Reserved.
    ORVEX_CORE_END = 2000,
    ORVEX_RET_END = 5000,

    // Central management server.
    SERVER_RET_CMS_ERR_BEGIN = 1000000,
    SERVER_RET_CMS_ERR_QUERY_PU_SUCCESS = 1000001,
    SERVER_RET_CMS_CLIENT_ERR_BEGIN = 1000420,
    SERVER_RET_CMS_ERR_PASSWORD_INVALID = 1000424,
    SERVER_RET_CMS_ERR_USER_LOCKED = 1000426,
    SERVER_RET_CMS_ERR_UNAUTHORIZED = 1000443,
    SERVER_RET_CMS_ERR_PASSWORD_LOCKED = 1000446,
    SERVER_RET_CMS_CLIENT_ERR_END = 1000520,
    SERVER_RET_CMS_SERVER_ERR_BEGIN = 1000520,
    /// No login to the central server: before the first login, after a logout, and while the server has
    /// closed the login, almost every request that goes to the platform gives this. Only ORVEX_GetUserID(),
    /// ORVEX_GetUserInfo() and ORVEX_ChangeUserPassword() give ORVEX_CORE_ERROR_WITHOUT_LOGIN instead; a
    /// close of a live stream or playback that gives it has closed the stream all the same.
    SERVER_RET_CMS_ERR_NO_CONNECTION = 1000521,
    SERVER_RET_CMS_ERR_END = 1001000,

    // Device management server.
    SERVER_RET_DMS_ERR_BEGIN = 1001000,
    SERVER_RET_DMS_ERR_HAS_NO_RIGHT = 1001401,
    SERVER_RET_DMS_CLIENT_ERR_BEGIN = 1001420,
    SERVER_RET_DMS_CLIENT_ERR_END = 1001520,
    SERVER_RET_DMS_SERVER_ERR_BEGIN = 1001520,
    SERVER_RET_DMS_ERR_PTZ_FAILED = 1001521,
    SERVER_RET_DMS_ERR_END = 1002000,

    // Video management server.
    SERVER_RET_VMS_ERR_BEGIN = 1002000,
    SERVER_RET_VMS_SERVER_ERR_BEGIN = 1002520,
    SERVER_RET_VMS_ERR_FAILED = 1002520,
    SERVER_RET_VMS_ERR_END = 1003000,

    // Media relay server.
    SERVER_RET_RTSP_ERR_BEGIN = 1003000,
    SERVER_RET_RTSP_ERR_SETUP_FAILED = 1003503,
    SERVER_RET_RTSP_SERVER_ERR_BEGIN = 1003520,
    SERVER_RET_RTSP_ERR_END = 1004000,

    // Alarm server; its range overlaps the next one.
    SERVER_RET_ALARM_ERR_BEGIN = 1004720,
    SERVER_RET_ALARM_ERR_URL = 1004721,
    SERVER_RET_ALARM_ERR_RES = 1004722,
    SERVER_RET_ALARM_ERR_END = 1005720,

    // Media storage server.
    SERVER_RET_MS_ERR_BEGIN = 1005000,
    SERVER_RET_MS_CLIENT_ERR_BEGIN = 1005420,
    SERVER_RET_MS_ERR_ALREADY_LOGIN = 1005421,
    SERVER_RET_MS_CLIENT_ERR_END = 1005520,
    SERVER_RET_MS_SERVER_ERR_BEGIN = 1005520,
    SERVER_RET_MS_ERR_RECORD_QUERY_TIMEOUT = 1005533,
    SERVER_RET_MS_SERVER_ERR_END = 1005620,
    SERVER_RET_MS_ERR_END = 1006000,

    // Picture server.
    SERVER_RET_PCS_ERR_BEGIN = 1006000,
    SERVER_RET_PCS_ERR_DEVICE_OFFLINE = 1006710,
    SERVER_RET_PCS_ERR_END = 1007000,

    // Streaming server.
    SERVER_RET_FMS_ERR_BEGIN = 1007000,
    SERVER_RET_FMS_ERR_NO_FREE_RTMPCLIENT = 1007002,
    SERVER_RET_FMS_ERR_END = 1008000,

    // Analysis server.
    SERVER_RET_ANA_ERR_BEGIN = 1008000,
    SERVER_RET_MP3_ENC_INIT_FAILED = 1008002,
    SERVER_RET_ANA_ERR_END = 1009000,

    // The library again.
    ORVEX_CORE_ERROR_NO_RECORD_FILES = 1009001,   ///< Reserved.
    ORVEX_CORE_ERROR_JSON_RETURN_FALSE = 1009002, ///< The JSON answer reported a failure.
    ORVEX_CORE_ERROR_OSD_TO0_LONG = 1009003,      ///< Reserved.

    // Reserved for a further server.
    SERVER_RET_QZ_ERR_BEGIN = 1010000,
    SERVER_RET_QZ_ERR_END = 1011000,
};
