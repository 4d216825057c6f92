/// @file
/// Stream conversion: puts the platform's stream (MPEG-TS with H.264 video, AAC audio or both) into another
/// container, without transcoding, and hands the result to a callback or writes it into a file.
///
/// A converter has no thread and no lock: it works, and calls its callback, inside FX_InputData and
/// FX_EndInput. The caller keeps the calls on one handle from overlapping; different handles share nothing.
///
/// A callback may call FX_EndInput and FX_Close on its own converter. It is never entered a second time while
/// it runs, and never again once FX_Close has returned. No function throws.
#pragma once

#include <cstdint>

using FXHANDLE = struct FX_CONVERTER*;

/// What a converter makes. Every type can go to a callback or into a file; MP4 and MOV are fragmented when
/// they go to a callback. Sound goes along, except in a program stream, which does not take AAC.
enum FX_TYPE : int32_t
{
    FX_NONE = -1, ///< the input, unchanged
    FX_TS = 0,
    FX_PS = 1,
    FX_RTP = 2, ///< MPEG-TS in RTP (payload type 33), a packet per call; in a file, framed as in RFC 4571
    FX_MP4_FILE = 3,
    FX_PS_FORM2 = 4,
    FX_PS_FORM3 = 5,
    FX_FLV_FILE = 6,
    FX_ASF_FILE = 7,
    FX_ASF_STREAM = 8,
    FX_FLV_STREAM = 9,
    FX_MP4_NOSEEK = 10, ///< fragmented MP4
    FX_VXF_FILE = 11,   ///< the input, unchanged
    FX_VXF_STREAM = 12, ///< the input, unchanged
    FX_AVI_FILE = 13,
    FX_AVI_STREAM = 14,
    FX_TS_NEW = 15,
    FX_PS_NEW = 16,
    FX_MOV = 17,
    FX_MP464 = 18,
    FX_MOV64 = 19,
    FX_WAV_FILE = 20, ///< the sound alone
    FX_KXPS = 21,
    FX_KXPS_STREAM = 22,
    FX_PS_FORM4 = 23,
    FX_TS_FORM2 = 24,
    FX_RAW = 25, ///< bare frames (Annex B, ADTS); a file gets the video, or the sound when there is no video
};

enum FX_RESULT : int32_t
{
    FX_OK = 0,
    FX_ERROR_PARAM = 1,  ///< a null pointer, a negative length or a path that is none
    FX_ERROR_TYPE = 2,   ///< no such conversion type for this way of opening
    FX_ERROR_FILE = 3,   ///< the file cannot be made
    FX_ERROR_STATE = 4,  ///< input after its end, or from the converter's own callback
    FX_ERROR_FAILED = 5, ///< the output cannot be made or written, as the log says; what was written stays
    FX_ERROR_BUSY = 6,   ///< another converter of the process is writing into that file
};

enum FX_FRAME_TYPE : uint32_t
{
    FX_FRAME_VIDEO_KEY = 1,
    FX_FRAME_VIDEO = 2,
    FX_FRAME_AUDIO = 3,
};

enum FX_ENCODE_TYPE : uint32_t
{
    FX_ENCODE_H264 = 1,
    FX_ENCODE_AAC = 2,
};

struct FX_VIDEO_INFO
{
    uint32_t nEncodeType; ///< FX_ENCODE_TYPE
    uint32_t nWidth;
    uint32_t nHeight;
    uint32_t nFrameRate; ///< 0 when the stream does not tell
    uint32_t nReserved[6];
};

struct FX_AUDIO_INFO
{
    uint32_t nEncodeType; ///< FX_ENCODE_TYPE
    uint32_t nChannel;
    uint32_t nSampleRate;
    uint32_t nBitPerSample;
    uint32_t nReserved[6];
};

struct FX_RAW_FRAME_INFO
{
    uint32_t nFrameType; ///< FX_FRAME_TYPE; tells which member of Info holds
    union
    {
        FX_VIDEO_INFO video;
        FX_AUDIO_INFO audio;
    } Info;
    uint32_t nReserved[21];
};

/// The data, never empty, and the description are the converter's and valid until the callback returns.
using FX_PACKETS_CALLBACK = void (*)(unsigned char* pData, int nLen, void* pUser);
using FX_FRAME_CALLBACK = void (*)(FX_RAW_FRAME_INFO* pInfo, unsigned char* pData, int nLen, void* pUser);

#pragma GCC visibility push(default)
extern "C" {

/// Start-up and clean-up. The layer keeps nothing process-wide, so both are safe in any number and order and
/// leave open converters alone.
FX_RESULT FX_Init();
FX_RESULT FX_Cleanup();

/// Opens a converter of any FX_TYPE but FX_RAW. Like the other two opens, it nulls `*pHandle` when it fails.
FX_RESULT FX_Open(int nType, FX_PACKETS_CALLBACK pCallback, void* pUser, FXHANDLE* pHandle);

/// Opens a converter that delivers frames: `nType` is FX_RAW; `nSourceType` (the platform's form) and
/// `nFlags` are 0.
FX_RESULT FX_OpenProc(int nSourceType, int nType, int nFlags, FX_FRAME_CALLBACK pCallback, void* pUser,
                      FXHANDLE* pHandle);

/// Opens a converter that writes into a file. The `nPathLen` bytes at `szPath` always name a file, never a
/// URL, and a pipe is refused. The file is made now when there is none; one that is there keeps its content
/// until the first byte is written, and one that this converter made and never wrote is removed by
/// FX_Close. While the converter is open, no other converter of the process can open the same regular file,
/// whatever path names it: FX_ERROR_BUSY.
///
/// A plain MP4 or MOV file (FX_MP4_FILE, FX_MP464, FX_MOV, FX_MOV64) gets its index at the end, and keeps it
/// in memory until then: it grows with the length, to about 27 MB for 8 hours. When the writing fails, it has
/// no index and does not play; every other type stays readable up to the failure.
FX_RESULT FX_OpenFile(int nType, const char* szPath, int nPathLen, FXHANDLE* pHandle);

/// Feeds the next bytes of the stream, cut anywhere. Damaged parts are skipped, video starts at its first key
/// frame, and jumps in the time stamps are closed up. A null handle gives FX_ERROR_PARAM, here and below.
FX_RESULT FX_InputData(FXHANDLE hConverter, const unsigned char* pData, int nLen);

/// Puts out what was held back and finishes the container. Further calls do nothing more.
FX_RESULT FX_EndInput(FXHANDLE hConverter);

/// Frees the converter without calling its callback. A file is finished, also without FX_EndInput.
FX_RESULT FX_Close(FXHANDLE hConverter);
}
#pragma GCC visibility pop
