#include "Common/Cancellation.h"

#include <algorithm>
#include <utility>

Cancellation::Scope::Scope(Cancellation& cancellation, std::function<void()> end)
    : m_cancellation(cancellation), m_end(std::move(end))
{
    const std::lock_guard lock(m_cancellation.m_mutex);
    if (m_cancellation.m_bCancelled)
        m_end();
    else
        m_cancellation.m_scopes.push_back(this);
}

Cancellation::Scope::~Scope()
{
    const std::lock_guard lock(m_cancellation.m_mutex);
    auto& scopes = m_cancellation.m_scopes;
    scopes.erase(std::remove(scopes.begin(), scopes.end(), this), scopes.end());
}

void Cancellation::Cancel()
{
    const std::lock_guard lock(m_mutex);
    m_bCancelled = true;
    for (Scope* pScope : std::exchange(m_scopes, {}))
        pScope->m_end();
}
