/// @file
/// Creating and destroying instances; the log and the crash monitor.
#pragma once

#include "../define/instance.h"

/// Creates and starts an instance. Handles count up from 1 and are never given out twice.
/// @return 0; 1001 for another type than ::ORVEX_CORE_SDK_SERVER, which leaves nPDLLHandle as it was;
///         1005 when the instance could not start, with nPDLLHandle set to -1.
ORVEX_API int32_t ORVEX_Create(orvex_sdk_type_e nType, int32_t& nPDLLHandle);

/// Destroys an instance without waiting for the platform. Calls that are running on other threads end first:
/// one whose answer has come with its result, one that still waits with 1035, and so does an asynchronous
/// login or tree load, whose callback gets 1035. Later calls get 1008. Open streams are closed, without
/// waiting for the platform's answer, and files being saved are finished. No callback of the instance runs
/// after this has returned, so do not call it while holding a lock that one of your callbacks takes.
/// @return 0; 1006 when it would have to wait for the very callback that it is called from, or for a callback
///         that waits for that one: when callbacks of two instances destroy each other at the same time, one
///         destroy succeeds and the other gives 1006. The instance is then not destroyed and goes on working.
ORVEX_API int32_t ORVEX_Destroy(int32_t nPDLLHandle);

/// Sets up the log, which is off until then and is shared by all instances of the process. No password or
/// token is ever written to it, and each line goes in whole or, on a full disk or at the file size limit, not
/// at all. The file is kept open, and grows without bound: to rotate it, rename it and call this again with
/// the same name (see the guide).
///
/// A thread that logs only queues the line: the file, standard error and syslog are each written by a thread
/// of the library's own. An output that stalls, such as a pipe that nobody reads, holds no call and no other
/// output; it loses its oldest lines beyond 8,192 or 4 MiB, and says how many before the next line that gets
/// through. A reader that has gone, or the file size limit, costs lines and never the process: SIGPIPE and
/// SIGXFSZ are blocked on those threads, and the application's signal dispositions are left alone. The call
/// returns once the lines logged before it are in the file that was set, or after a second at most.
/// @param szFilename the file to append to, made with any folders of its path that are missing; null or empty
///                   for none
/// @param bScreen    also write to standard error
/// @param bDebugger  also write to syslog, with the application's openlog() settings
/// @return 0; 1023 when the file cannot be opened or is no regular file, such as a pipe, a device or a
///         folder, or when a stream is being saved into it. That is reported on standard error, and the log
///         then goes on as it was, settings and all.
ORVEX_API int32_t ORVEX_SetLog(int32_t nPDLLHandle, orvex_log_level_e nLevel, const char* szFilename,
                               bool bScreen, bool bDebugger);

/// Starts the process-wide crash monitor. A fatal signal then appends its number and a backtrace to the file
/// before it goes on to the handler that was installed earlier, or to the default action. A relative path is
/// taken from the current folder at this call. The file is made by the first report; until then no save may
/// take its path. Should the path name anything but a regular file by then, the report is left out, so that
/// the process ends all the same.
/// @return 0; 1009 for a name that is null, empty or too long for a path; 1023, with the monitor left as it
///         was, when no report could be written there: something that is no regular file, such as a pipe or a
///         device, is at the path, the file or its folder is missing or cannot be written, or a stream is
///         being saved into the file.
ORVEX_API int32_t ORVEX_StartMonitor(int32_t nPDLLHandle, const char* szFilename);

/// Hands settings to the platform client.
/// @return the platform client's result; -1 for a null record.
ORVEX_API int32_t ORVEX_SetParam(int32_t nPDLLHandle, ORVEXParam_t* pORVEXParam);

/// Writes the text nLog, exactly as it is, to the log.
/// @param ntype an ::orvex_log_type_e; with any other value nothing is written and the result is 0
ORVEX_API int32_t ORVEX_WriteORVEXLog(int32_t nPDLLHandle, const char* nLog, int32_t ntype);
