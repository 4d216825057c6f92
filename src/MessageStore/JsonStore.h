#pragma once

#include "MessageStore/ResultStores.h"

/// The JSON answers that go back to their callers as text: those of the pass-through and of the bus queries.
/// Their buffers have no size, so no caller may ever be given another's answer.
class JsonStore
{
public:
    void SetJsonAnswer(int nSeq, std::string text) { m_mapJsonAnswer.Put(nSeq, std::move(text)); }
    std::string TakeJsonAnswer(int nSeq) { return m_mapJsonAnswer.Take(nSeq).value_or(""); }

private:
    AnswerStore<std::string> m_mapJsonAnswer;
};
