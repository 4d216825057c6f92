#include "QZCheckAuth/HttpAnswer.h"

namespace {

constexpr int kGoOn = 0;
constexpr int kStop = -1;

HttpAnswer& AnswerOf(http_parser* pParser)
{
    return *static_cast<HttpAnswer*>(pParser->data);
}

} // namespace

void HttpAnswer::Append(std::string_view block)
{
    if (m_state != State::Incomplete || block.empty())
        return;
    if (!ContinuesProtocolName(block) || m_nReceived == kMaxSize) {
        m_state = State::Broken;
        return;
    }

    const std::string_view allowed = block.substr(0, kMaxSize - m_nReceived);
    m_nReceived += allowed.size();
    Parse(allowed);
    const bool bFailed = HTTP_PARSER_ERRNO(&m_parser) != HPE_OK || allowed.size() < block.size();
    if (m_state == State::Incomplete && bFailed)
        m_state = State::Broken;
}

void HttpAnswer::OnClosed()
{
    m_bClosed = true;
    if (m_state == State::Incomplete)
        Parse({});
    if (m_state != State::Incomplete)
        return;

    // A refusal's status says all, even if its head is unfinished.
    m_state = IsRefusal() ? State::Complete : State::Cut;
}

http_parser HttpAnswer::NewParser()
{
    http_parser parser{};
    http_parser_init(&parser, HTTP_RESPONSE);
    return parser;
}

void HttpAnswer::Parse(std::string_view block)
{
    http_parser_settings settings{};
    settings.on_headers_complete = OnHead;
    settings.on_body = OnBody;
    settings.on_message_complete = OnEnd;

    m_strBody.reserve(m_strBody.size() + block.size()); // so that OnBody() cannot throw through the parser
    m_parser.data = this;
    http_parser_execute(&m_parser, &settings, block.data(), block.size());
}

// Unless it was built strict, the parser takes any five characters that begin with 'H' for the name.
bool HttpAnswer::ContinuesProtocolName(std::string_view block) const
{
    constexpr std::string_view kName = "HTTP/";
    const std::string_view expected = kName.substr(std::min(m_nReceived, kName.size()), block.size());
    return block.substr(0, expected.size()) == expected;
}

bool HttpAnswer::IsInterim() const
{
    return Status() / 100 == 1 && Status() != HTTP_STATUS_SWITCHING_PROTOCOLS;
}

bool HttpAnswer::IsRefusal() const
{
    return Status() >= HTTP_STATUS_CONTINUE && Status() != kStatusOk && !IsInterim();
}

int HttpAnswer::Finish(State state)
{
    m_state = state;
    return kStop;
}

int HttpAnswer::OnHead(http_parser* pParser)
{
    HttpAnswer& answer = AnswerOf(pParser);
    if (answer.IsRefusal())
        return answer.Finish(State::Complete);

    const bool bTooLarge = (pParser->flags & F_CONTENTLENGTH) != 0 && pParser->content_length > kMaxSize;
    if (answer.Status() < HTTP_STATUS_CONTINUE || bTooLarge)
        return answer.Finish(State::Broken);
    return kGoOn;
}

int HttpAnswer::OnBody(http_parser* pParser, const char* pData, size_t nLength)
{
    HttpAnswer& answer = AnswerOf(pParser);
    if (!answer.IsInterim())
        answer.m_strBody.append(pData, nLength);
    return kGoOn;
}

int HttpAnswer::OnEnd(http_parser* pParser)
{
    HttpAnswer& answer = AnswerOf(pParser);
    return answer.IsInterim() ? kGoOn : answer.Finish(State::Complete);
}
