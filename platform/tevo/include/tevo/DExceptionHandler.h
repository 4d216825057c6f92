#pragma once

namespace tevo {

/// The process-wide crash monitor.
class DExceptionHandler
{
public:
    /// From now on a fatal signal appends its number and a backtrace to the file, and then goes on to the
    /// handler that was installed before, or to the default action. A later call only changes the file. 0, or
    /// -1 for a path that is null, empty or too long.
    static int StartMonitor(const char* szPath);
};

} // namespace tevo
