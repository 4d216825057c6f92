#include "Instance/PDLLOrvex.h"

#include "Common/Json.h"
#include "Common/Text.h"

#include <Calyx/General.h>
#include <Calyx/Ptz.h>

int CPDLLOrvex::AwaitJson(int nSeq, char* szJson, int nTimeout)
{
    return Await(nSeq, nTimeout,
                 [&](int) { return CopyAnswerText(szJson, m_pMessageQueue->TakeJsonAnswer(nSeq)); });
}

int CPDLLOrvex::GeneralJsonTransport(const char* szJson, orvex_mdl_type_e mdltype,
                                     generaljson_trantype_e trantype, int nTimeout)
{
    std::optional<Json::Value> request = json::Parse(szJson);
    if (!request)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    return Await(m_pSDKGeneral->GeneralJsonTransport(*request, static_cast<Orvex::orvex_mdl_type_e>(mdltype),
                                                     static_cast<Orvex::generaljson_trantype_e>(trantype)),
                 nTimeout);
}

int CPDLLOrvex::SendJsonToCMS(const char* szJson, char* szJsonResult, int nTimeout)
{
    return AwaitJson(m_pSDKGeneral->GeneralJsonSendToCMS(szJson), szJsonResult, nTimeout);
}

int CPDLLOrvex::SendJsonToDMS(const char* szJson, const char* szDeviceId, char* szJsonResult, int nTimeout)
{
    return AwaitJson(m_pSDKPtz->GeneralJsonSendToDMS(szJson, szDeviceId), szJsonResult, nTimeout);
}
