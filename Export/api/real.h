/// @file
/// Live video.
///
/// A stream is known by the sequence that its open hands out. Its media callback runs on a thread of the
/// platform client, one call at a time, and may run before the open has returned. The data is valid during
/// the call only. The callback may close any stream, its own included. With a null callback the stream opens
/// all the same, and its media is dropped.
///
/// Once a close has returned 0 no callback of that stream begins, and none is still running, with two
/// exceptions that could never end otherwise: the callback that closes its own stream, and one of two
/// callbacks that close each other's. So do not hold a lock around a close that the callback takes. The same
/// holds after 1017, 16, 1032, 1000521 and a 1011 for a request that could not be sent, and after 1008 or
/// 1035 that ORVEX_Destroy() gave while it ran at the same time: such a close returns only once the destroy
/// has returned. After 1010 or another failure the stream is still open.
///
/// Besides the codes named, each function returns 0, 1008 for an unknown handle, 1009 for a null record,
/// 1010 when no answer comes in `nTimeout` milliseconds, 1011 when the request cannot be sent, or the
/// platform's result.
#pragma once

#include "../define/real.h"

/// Opens a live stream. `pFun` gets the platform's own buffers, without a copy. `nRealSeq` is written as soon
/// as the request is sent; after a failure nothing is open under it.
ORVEX_API int32_t ORVEX_GetRealStream(int32_t nPDLLHandle, int32_t& nRealSeq, Get_RealStream_Info_t* pGetInfo,
                                      fMediaDataCallback pFun, void* pUser, int32_t nTimeout);

/// Like ORVEX_GetRealStream(), but `pFun` gets the stream converted to `scType`. The container's last bytes
/// come during the close, on the closing thread, unless the stream is closed by its own callback. 1032 for an
/// unknown type.
ORVEX_API int32_t ORVEX_GetRealStreamEx(int32_t nPDLLHandle, int32_t& nRealSeq,
                                        Get_RealStream_Info_t* pGetInfo, orvex_stream_convertor_type_e scType,
                                        fMediaDataCallback pFun, void* pUser, int32_t nTimeout);

/// Like ORVEX_GetRealStream(), for a device's preview of its channels from `nStartChannelIndex` on. The
/// record's track is not used.
ORVEX_API int32_t ORVEX_GetRealStreamPreview(int32_t nPDLLHandle, int32_t& nRealSeq,
                                             Get_RealStream_Info_t* pGetInfo, int32_t nStartChannelIndex,
                                             fMediaDataCallback pFun, void* pUser, int32_t nTimeout);

/// Opens a live stream and writes it, converted to `scType`, into a file. The file is complete once the
/// stream is closed or the instance destroyed. 1009 for a null path; 1032 when the type is unknown, the file
/// cannot be made or is a pipe, or another save of this process, in any instance, is writing into it (the
/// other save goes on), or the log or the crash report (ORVEX_SetLog(), ORVEX_StartMonitor()) is.
///
/// A file that is already there keeps its content until the first byte of the stream goes in, and media that
/// comes before the platform has accepted the stream waits for that answer, so a save that fails, times out
/// or is closed before any media came leaves it as it was; a file that the save made and never wrote is
/// removed again, also where a link to nothing pointed.
///
/// When a write fails, as on a full disk or at the process's file size limit, the writing ends, it is
/// logged, and the close gives 1032 in place of 0. What was written stays readable, except for a plain MP4 or
/// MOV file (::ORVEX_CORE_FX_MP4_FILE,
/// ::ORVEX_CORE_FX_MP464, ::ORVEX_CORE_FX_MOV, ::ORVEX_CORE_FX_MOV64), which then lacks its index and does
/// not play.
///
/// Such a file is given its index at the close, and holds it in memory until then: about 27 MB for 8 hours,
/// growing with the length of the save. TS, fragmented MP4 (::ORVEX_CORE_FX_MP4_NOSEEK) and the other types
/// stay near 1.7 MB however long the save runs, so use one of them for a long save.
ORVEX_API int32_t ORVEX_SaveRealStream(int32_t nPDLLHandle, int32_t& nRealSeq,
                                       Get_RealStream_Info_t* pGetInfo, orvex_stream_convertor_type_e scType,
                                       const char* pFilePath, int32_t nTimeout);

/// Closes a live stream. 1017 when there is none under `nRealSeq`, but only once no callback of it is
/// running: when its callback has closed it and runs on, after that callback has returned. A close that finds
/// another close of the stream under way waits for that one, and for the callback, and then closes the stream
/// itself if that one left it open, or gives 1017. It waits no longer than its own `nTimeout`, and then gives
/// 1010 with nothing sent: the stream is still the other close's. It gives 1017 at once where the wait could
/// never end: in the stream's own callback, or in a callback that the other close is waiting for.
/// After a time-out or a failed answer the stream stays open and can be closed again; when the request cannot
/// be sent (1011), or the platform no longer knows the stream (::ORVEX_RET_UNKNOWN_SESSION), it is closed all
/// the same. 1032 when the stream is closed but the file of its save could not be written whole (see
/// ORVEX_SaveRealStream()). 1000521 when logged out: the platform could not be told, and the stream is closed
/// here all the same, its save's file included (see ORVEX_Logout()).
ORVEX_API int32_t ORVEX_CloseRealStreamBySeq(int32_t nPDLLHandle, int32_t nRealSeq, int32_t nTimeout);

/// Asks for the address of a live stream and fills the record's out fields.
ORVEX_API int32_t ORVEX_GetRealStreamUrl(int32_t nPDLLHandle, Get_RealStreamUrl_Info_t* pRealStreamUrlInfo,
                                         int32_t nTimeout);

/// Asks for an address that players outside the platform can open and writes it to the record's `szUrl`.
ORVEX_API int32_t ORVEX_GetExternalRealStreamUrl(int32_t nPDLLHandle,
                                                 Get_ExternalRealStreamUrl_Info_t* pRealStreamUrlInfo,
                                                 int32_t nTimeout);

/// Locks a camera's video for this user, or unlocks it. 1009 for a null camera.
ORVEX_API int32_t ORVEX_LockVideo(int32_t nPDLLHandle, const char* szCameraId,
                                  orvex_video_locktype_e lockType, int32_t nTimeout);

/// Fetches the video-analysis rule of an open stream, keeps it with the stream, and writes its size with the
/// terminator to `*pSzLen` (0 when there is no rule). 1009 for a null pointer; 1011 when no stream is open
/// under `nRealSeq`.
ORVEX_API int32_t ORVEX_GetIvsRuleSzLen(int32_t nPDLLHandle, const char* szCameraId, int32_t nRealSeq,
                                        int32_t* pSzLen, int32_t nTimeout);

/// Copies the rule that ORVEX_GetIvsRuleSzLen() fetched into the caller's `iSzLen` bytes, cut to fit and
/// terminated. Sends nothing. 1009 for a null buffer or a negative size; 1011 without such a stream or rule.
/// `szCameraId` is not used.
ORVEX_API int32_t ORVEX_GetIvsRule(int32_t nPDLLHandle, const char* szCameraId, int32_t nRealSeq,
                                   char* szIvsRule, int32_t iSzLen, int32_t nTimeout);

/// Registers the callback for lost live and playback streams. 1009 for a null function.
ORVEX_API int32_t ORVEX_SetVideoRTSPDisConnectCallback(int32_t nPDLLHandle, fVideoRTSPDisConnectCallback pFun,
                                                       void* UserParam);
