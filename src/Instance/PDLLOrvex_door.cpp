#include "Common/Text.h"
#include "Instance/PDLLOrvex.h"

#include <Calyx/Pec.h>

int CPDLLOrvex::SetDoorCmd(const SetDoorCmd_Request_t& request, int nTimeout)
{
    const auto command = static_cast<Orvex::door_cmd_e>(request.cmd);
    return Await(m_pPEC->SetDoorCmd(TextOf(request.szCameraId).c_str(), command, request.start, request.end),
                 nTimeout);
}

int CPDLLOrvex::QueryLinkResource(uint32_t& nLen, int nTimeout)
{
    const int nRet = Await(m_pPEC->GetLinkResource(), nTimeout, [&](int nSeq) -> int {
        const size_t nLength = m_pMessageQueue->GetLinkResourceDataLength(nSeq).value_or(0);
        if (nLength == 0)
            return AnswerBlock::kNotCopied;
        nLen = static_cast<uint32_t>(nLength);
        return ORVEX_RET_SUCCESS;
    });
    return ForgetOnFailure(nRet, [&] { m_pMessageQueue->ForgetLinkResourceData(); });
}

int CPDLLOrvex::GetLinkResource(const GetLinkResource_Responce_t& response)
{
    return m_pMessageQueue->GetLinkResourceData(response.pXmlData, response.nLen);
}
