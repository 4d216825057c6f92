#pragma once

#include "MessageStore/AnswerBlock.h"

/// The document of the resources that are linked to doors.
class DoorStore
{
public:
    void SetLinkResourceData(int nSeq, std::string_view text) { m_LinkResourceData.Put(nSeq, text); }
    std::optional<size_t> GetLinkResourceDataLength(int nSeq) { return m_LinkResourceData.Claim(nSeq); }
    void ForgetLinkResourceData() { m_LinkResourceData.Forget(); }
    int GetLinkResourceData(char* pData, size_t nSize) { return m_LinkResourceData.TakeText(pData, nSize); }

private:
    AnswerBlock m_LinkResourceData;
};
