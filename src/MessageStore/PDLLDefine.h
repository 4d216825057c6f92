#pragma once

#include <tevo/DMessageQueue.h>

/// Selects a message's handler. The classes of each feature are in its PDLLDefine_<feature>.h.
enum pdll_msg_type_e : int
{
    PDLL_MSG_CALLBACK = 1,
    PDLL_MSG_PLAYBACK = 6,
    PDLL_MSG_ALARM = 7,
    PDLL_MSG_DEVICE_CHANGE = 8,
    PDLL_MSG_DEVICE_STATUS = 9,
    PDLL_MSG_TRAFFIC_FLOW = 10,
    PDLL_MSG_TRAFFIC_ALARM = 11,
    PDLL_MSG_ORG_CHANGE = 12,
    PDLL_MSG_PERSON_CHANGE = 13,
    PDLL_MSG_DEV_TRAFFIC_FLOW = 14,
    PDLL_MSG_AREA_SPEED = 15,
    PDLL_MSG_ISSUE = 16,
    PDLL_MSG_FTP_PIC = 17,
    PDLL_MSG_NVR_CHNL_STATUS = 18,
    PDLL_MSG_PTZ_SIT_ALARM = 19,
    PDLL_MSG_BAY_WANTED_ALARM = 21,
    PDLL_MSG_3G_FLOW = 22,
    PDLL_MSG_REMOTE_FILE = 23,
    PDLL_MSG_SHARE_VIDEO = 24,
    PDLL_MSG_TALK_PARAM = 25,
    PDLL_MSG_DEVICE_SNAP = 26,
    PDLL_MSG_VIDEO_ALARM_HOST = 27,
    PDLL_MSG_NET_ALARM_HOST = 28,
    PDLL_MSG_AREA_CHANGE = 29,
    PDLL_MSG_RELATION_CHANGE = 30,
    PDLL_MSG_PECCANCY_ALARM = 31,
    PDLL_MSG_JSON = 32,
    PDLL_MSG_ALARM_SCHEME = 33,
    PDLL_MSG_BUS_SCHEDULE = 34,
    PDLL_MSG_BUS_SCHEDULE_STATE = 35,
    PDLL_MSG_DISPATCH = 36,
    PDLL_MSG_DATA_CHANGE = 37,
    PDLL_MSG_ORG_DEV_CHANGE = 38,
    PDLL_MSG_RECORD_OPERATE = 39,
    PDLL_MSG_CHNL_ID_BY_SITE_CODE = 40,
    PDLL_MSG_INVITE_CALL = 41,
    PDLL_MSG_START_CALL = 42,
    PDLL_MSG_INVITE_VT_CALL = 43,
    PDLL_MSG_RING = 44,
    PDLL_MSG_BUSY_VT_CALL = 45,
    PDLL_MSG_DOOR_STATUS = 46,
    PDLL_MSG_FTP_PATH = 47,
    PDLL_MSG_NEW_ALARM = 48,
    PDLL_MSG_CHANNEL_VIEW = 49,
    PDLL_MSG_PTS_INFO = 50,
    PDLL_MSG_RTSP_DISCONNECT = 51,
    PDLL_MSG_BROADCAST_STATUS = 52,
    PDLL_MSG_POWER_GRID = 53,
};

/// The header of an answer, and by itself the acknowledgement that wakes a blocked call.
///
/// Like every message it is written by its producer before the push and read by its handler after it, so its
/// fields need no lock.
struct PDLLCallbackInfo : tevo::DMessage
{
    using DMessage::DMessage;

    int m_nSeq = 0;
    int m_nRet = 0;
    int m_nCmd = 0;
    uint64_t m_nAnswer = 0; ///< the answer that the intake took in for m_nSeq, or 0 when it was refused
};
