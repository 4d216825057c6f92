#pragma once

namespace tevo {

/// The process-wide crash monitor.
class DExceptionHandler
{
public:
    enum Result : int
    {
        kStarted = 0,
        kBadPath = -1,       ///< null, empty or too long
        kNoRegularFile = -2, ///< there is something at the path, and it is no regular file
        kUnusable = -3,      ///< the file, or the folder that is to hold it, cannot be written
        kBusy = -4,          ///< a stream is being saved into the file
    };

    /// From now on a fatal signal appends its number and a backtrace to the file, and then goes on to the
    /// handler that was installed before, or to the default action. A later call only changes the file; one
    /// that fails leaves the monitor as it was. A relative path is taken from the current folder now. The
    /// file is made by the first report. When the path names anything but a regular file then, such as a pipe
    /// that a write would wait on, the report is left out, so that the process ends all the same.
    static Result StartMonitor(const char* szPath);
};

} // namespace tevo
