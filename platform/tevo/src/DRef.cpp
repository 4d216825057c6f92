/*
 * Ends an object through delete, so it must come from new.
 */
#include <tevo/DRef.h>

namespace tevo {

void DRefObj::destroy() noexcept
{
    delete this;
}

} // namespace tevo
