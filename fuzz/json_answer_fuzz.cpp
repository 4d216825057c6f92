// No shape of a JSON answer, or of the request beside it, makes the intake throw. The input's first line is
// the answer and the rest is the request.

#include "Common/Json.h"

#include <Calyx/Json.h>
#include <Calyx/Simulation.h>
#include <orvex/ORVEX_Core.h>

#include <cstdlib>

namespace {

std::shared_ptr<Orvex::sim::Control> StartInstance()
{
    int32_t h = -1;
    if (ORVEX_Create(ORVEX_CORE_SDK_SERVER, h) != ORVEX_RET_SUCCESS)
        std::abort();
    return Orvex::sim::Control::LastCreated();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static const auto platform = StartInstance();

    const std::string_view text(reinterpret_cast<const char*>(pData), nSize);
    const size_t nBreak = std::min(text.find('\n'), nSize);
    const auto pMsg = tevo::MakeRef<Orvex::GeneralJsonTransportMsg>();
    pMsg->m_cmd = Orvex::ORVEX_CMD_GENERALJSONTRANSPORT;
    pMsg->rdata = json::Parse(text.substr(0, nBreak)).value_or(Json::Value());
    pMsg->sdata = json::Parse(text.substr(nBreak)).value_or(Json::Value());

    // An exception in the intake shows as its result.
    if (platform->Deliver(Orvex::ORVEX_FUNC_GENERAL, *pMsg) != ORVEX_RET_SUCCESS)
        std::abort();
    return 0;
}
