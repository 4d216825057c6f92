#pragma once

namespace tevo {

/// The one process-wide T, made on first use and never destroyed. Threads of an instance that the application
/// left open keep running while exit() destroys statics, so whatever they reach has to outlive that.
template <class T>
T& Immortal()
{
    static T* const pObject = new T();
    return *pObject;
}

} // namespace tevo
