#pragma once

#include <functional>
#include <mutex>
#include <vector>

/// Ends the waits of one instance when it is destroyed: those that have begun, and any that begin afterwards.
/// A wait that has its answer keeps it.
class Cancellation
{
public:
    /// While it lives, `end` runs once: when Cancel() is called, or at once when it has been. It runs with
    /// the cancellation's mutex held, so it may take only the locks that are the wait's own.
    class Scope
    {
    public:
        Scope(Cancellation& cancellation, std::function<void()> end);
        ~Scope();

        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend Cancellation;

        Cancellation& m_cancellation;
        const std::function<void()> m_end;
    };

    /// Ends every wait in a scope, and every one to come. Any thread, any number of times.
    void Cancel();

private:
    std::mutex m_mutex; // taken before the locks of the waits
    bool m_bCancelled = false;
    std::vector<Scope*> m_scopes;
};
