/// @file
/// Records of talk and broadcast, and the audio formats that calls use too.
#pragma once

#include "base.h"

/// Whom a talk is with.
enum orvex_talk_type_e : int32_t
{
    Talk_Type_Device = 1,
    Talk_Type_Channel = 2,
};

enum orvex_audio_type_e : int32_t
{
    Talk_Coding_Default = 0,
    Talk_Coding_PCM = 1,
    Talk_Coding_G711a = 2,
    Talk_Coding_AMR = 3,
    Talk_Coding_G711u = 4,
    Talk_Coding_G726 = 5,
    Talk_Coding_AAC = 8,
    Talk_Coding_G722 = 101,
    Talk_Coding_G711_MU = 102,
};

enum orvex_talk_bits_e : int32_t
{
    Talk_Audio_Bits_8 = 8,
    Talk_Audio_Bits_16 = 16,
};

enum Talk_Sample_Rate_e : int32_t
{
    Talk_Audio_Sam_8K = 8000,
    Talk_Audio_Sam_16K = 16000,
    Talk_Audio_Sam_8192 = 8192,
    Talk_Audio_Sam_48k = 48000,
};

/// What a broadcast report is about.
enum orvex_broadcast_report_type_e : int32_t
{
    BROADCAST_TYPE_BREAKDOWN = 1500,
    BROADCAST_TYPE_PLAY_STATUS = 1501,
};

/// The talk to start.
typedef struct tagGetTalkStreamInfo
{
    char szCameraId[64]; ///< The id of a device or of a channel, as nTalkType says.
    orvex_audio_type_e nAudioType;
    orvex_talk_type_e nTalkType;
    orvex_talk_bits_e nBitsType;
    Talk_Sample_Rate_e nSampleType;
    orvex_trans_type_e nTransType;
} Get_TalkStream_Info_t;
static_assert(sizeof(Get_TalkStream_Info_t) == 84, "the record's size is part of the interface");

/// The format that the platform proposes for a talk.
typedef struct tagTalkParam
{
    orvex_talk_type_e talkType;
    orvex_audio_type_e audioType;
    orvex_talk_bits_e audioBit;
    Talk_Sample_Rate_e sampleRate;
    orvex_trans_type_e transMode;
} Talk_Param_t;

/// The last argument of an audio send function, `void (*)(char* data, int len, void* user)`. Pass the pointer
/// that came with the function, not one to a copy.
///
/// The record belongs to the instance and is freed by ORVEX_Destroy(). Until then any thread may send with
/// it, also after later starts; audio is dropped while nothing is open. Stop sending before ORVEX_Destroy():
/// the platform client that comes with the library survives a later send, but a new instance may have been
/// given the same address by then.
typedef struct tagAudioUserParam
{
    void* objectPoint; ///< The platform client's own.
} AudioUserParam_t;

/// A talk start was refused for its audio format; one with these values will be accepted. They are those of a
/// Talk_Param_t. Runs on the instance's worker thread, so the new start has to be made on another.
typedef int32_t (*fORVEXTalkParamCallback)(int32_t nPDLLHandle, int32_t nTalkType, int32_t nAudioType,
                                           int32_t nAudioBit, int32_t nSampleRate, int32_t nTransMode,
                                           void* pUserParam);

/// A device reports on a broadcast. Runs on the instance's worker thread.
/// @param szCameraId  valid during the call only
/// @param nReportType an ::orvex_broadcast_report_type_e
/// @param nTime       as the platform sent it
typedef int32_t (*fORVEXBroadcastReportStatusCallback)(int32_t nPDLLHandle, char* szCameraId,
                                                       int32_t nReportType, int64_t nTime, int32_t nStatus,
                                                       void* pUserParam);
