/// @file
/// Playing, controlling and downloading recorded video.
///
/// A playback is known by the sequence that its start hands out; after a failed start nothing is open under
/// it. Media callbacks and closing follow the rules of live video (real.h), but a playback needs its media
/// callback: a null one gives 1009. A block of length 0 marks the end of the recording; the playback stays
/// open until it is closed.
///
/// Besides the codes named, each function returns 0, 1008 for an unknown handle, 1009 for a null pointer,
/// 1010 when no answer comes in `nTimeout` milliseconds, 1011 when the request cannot be sent, or the
/// platform's result.
#pragma once

#include "../define/playback.h"

/// Plays a stretch of time. `pFun` gets the platform's own buffers, without a copy.
ORVEX_API int32_t ORVEX_GetRecordStreamByTime(int32_t nPDLLHandle, int32_t& nPlaybackSeq,
                                              Get_RecordStream_Time_Info_t* pRecordInfo,
                                              fMediaDataCallback pFun, void* pUser, int32_t nTimeout);

/// Like ORVEX_GetRecordStreamByTime(), with a choice of stream and transport; `bBack` plays backwards.
ORVEX_API int32_t ORVEX_GetRecordStreamByStreamType(int32_t nPDLLHandle, int32_t& nPlaybackSeq,
                                                    Get_RecordStream_Time_Info_t* pRecordInfo,
                                                    orvex_stream_type_e nStreamType, fMediaDataCallback pFun,
                                                    void* pUser, int32_t nTimeout,
                                                    orvex_trans_type_e nTransMode, bool bBack);

/// Plays a recording that ORVEX_QueryRecord() found. 1009 for the index -1; 1013 for an index past the end;
/// 1014 when no query is kept for the camera.
ORVEX_API int32_t ORVEX_GetRecordStreamByFile(int32_t nPDLLHandle, int32_t& nPlaybackSeq,
                                              Get_RecordStream_File_Info_t* pRecordInfo,
                                              fMediaDataCallback pFun, void* pUser, int32_t nTimeout);

/// Starts writing a stretch of the main stream, converted to `scType`, into a file. The file is complete when
/// the save-finished callback comes, the playback is closed or the instance destroyed. 1032 when the type is
/// unknown, the file cannot be made or is a pipe, or another save of this process, the log or the crash
/// report is writing into it. As for ORVEX_SaveRealStream(), a file that is there keeps its content until the
/// first byte goes in, media waits for the platform to accept the playback, and a file that the save made and
/// never wrote is removed.
///
/// When a write fails, as on a full disk or at the process's file size limit, the save-finished callback does
/// not come, and the close gives 1032
/// in place of 0 or 16. What was written stays readable, except for a plain MP4 or MOV file. That one holds
/// its index in memory until the end, about 27 MB for 8 hours; TS, fragmented MP4
/// (::ORVEX_CORE_FX_MP4_NOSEEK) and the other types stay near 1.7 MB.
ORVEX_API int32_t ORVEX_SaveRecordStreamByTime(int32_t nPDLLHandle, int32_t& nPlaybackSeq,
                                               Get_RecordStream_Time_Info_t* pRecordInfo,
                                               orvex_stream_convertor_type_e scType, const char* pFilePath,
                                               int32_t nTimeout);

/// Like ORVEX_SaveRecordStreamByTime(), for a recording chosen as in ORVEX_GetRecordStreamByFile(), with the
/// same codes, the same care for the file that is there, and the same index in memory for a plain MP4 or
/// MOV file.
ORVEX_API int32_t ORVEX_SaveRecordStreamByFile(int32_t nPDLLHandle, int32_t& nPlaybackSeq,
                                               Get_RecordStream_File_Info_t* pRecordInfo,
                                               orvex_stream_convertor_type_e scType, const char* pFilePath,
                                               int32_t nTimeout);

/// Registers the callback for finished saves, those under way included; null removes it. Like a close, it
/// waits for the open saves that are in the previous callback.
ORVEX_API int32_t ORVEX_SetORVEXSaveRecordFinishedCallback(int32_t nPDLLHandle,
                                                           fSaveRecordFinishedCallback fun, void* pUser);

/// Closes a playback. Both 0 and 16 (the platform no longer knew it) mean closed. 1017 when there is none
/// under `nPlaybackSeq`, but only once no callback of it is running, and no other close of it: these are
/// waited for as for live video (ORVEX_CloseRealStreamBySeq()), the save-finished callback among them. 1032
/// means closed too, but the file of its save could not be written whole; 1000521 means closed while logged
/// out, without the platform being told (see ORVEX_Logout()). After any other result it can be closed again;
/// when the request cannot be sent (1011) its callbacks end all the same.
ORVEX_API int32_t ORVEX_CloseRecordStreamBySeq(int32_t nPDLLHandle, int32_t nPlaybackSeq, int32_t nTimeout);

/// Like ORVEX_CloseRecordStreamBySeq(), asking the platform for a synchronous stop.
ORVEX_API int32_t ORVEX_SynchroCloseRecordStreamBySeq(int32_t nPDLLHandle, int32_t nPlaybackSeq,
                                                      int32_t nTimeout);

/// Closes every playback of a camera, all within `nTimeout`, and returns the first failure: 0 when all are
/// closed or there was none, 1010 when time ran out before one was closed, which stays open, 1032 when one
/// was a save whose file could not be written whole, 1000521 when they were closed while logged out. Like a
/// close by sequence it waits for the closes of other threads under way, and for callbacks that have closed
/// their own playback and run on.
ORVEX_API int32_t ORVEX_CloseRecordStreamByCameraId(int32_t nPDLLHandle, const char* szCameraId,
                                                    int32_t nTimeout);

/// Like ORVEX_CloseRecordStreamByCameraId(), asking the platform for synchronous stops.
ORVEX_API int32_t ORVEX_SynchroCloseRecordStreamByCameraId(int32_t nPDLLHandle, const char* szCameraId,
                                                           int32_t nTimeout);

/// Pauses a playback. Like the other controls it does not wait for an answer, and `nTimeout` is not used.
/// 1017 for an unknown playback.
ORVEX_API int32_t ORVEX_PauseRecordStreamBySeq(int32_t nPDLLHandle, int32_t nPlaybackSeq, int32_t nTimeout);

/// Goes on at the speed that was set last. 1011 for an unknown playback.
ORVEX_API int32_t ORVEX_ResumeRecordStreamBySeq(int32_t nPDLLHandle, int32_t nPlaybackSeq, int32_t nTimeout);

/// Changes the speed. 1017 for an unknown playback.
ORVEX_API int32_t ORVEX_SetRecordStreamSpeed(int32_t nPDLLHandle, int32_t nPlaybackSeq,
                                             orvex_playback_speed_e nSpeed, int32_t nTimeout);

/// Goes on from `seekBegin` to `seekEnd` at normal speed. 1011 for an unknown playback.
ORVEX_API int32_t ORVEX_SeekRecordStreamBySeq(int32_t nPDLLHandle, int32_t nPlaybackSeq, uint64_t seekBegin,
                                              uint64_t seekEnd, int32_t nTimeout);

/// Asks for the address of a stretch of recorded video and fills the record's out fields.
ORVEX_API int32_t ORVEX_GetPlaybackByTimeUrl(int32_t nPDLLHandle, Get_RecordStreamUrl_Time_Info_t* pUrlInfo,
                                             int32_t nTimeout);
