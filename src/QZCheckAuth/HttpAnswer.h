#pragma once

#include <http_parser.h>

#include <string>
#include <string_view>

/// Puts one HTTP answer together from the blocks in which TCP delivers it. Only the body of a 200 is read.
class HttpAnswer
{
public:
    static constexpr size_t kMaxSize = 1024 * 1024; ///< as sent, the head included
    static constexpr int kStatusOk = 200;

    enum class State
    {
        Incomplete,
        Complete,
        Broken, ///< not HTTP, or too large
        Cut,    ///< the connection ended before the whole answer, unless its status had refused already
    };

    /// Both do nothing once the answer is complete or broken.
    void Append(std::string_view block);
    void OnClosed();

    State GetState() const { return m_state; }
    /// Whether the connection has ended: nothing more can come.
    bool IsClosed() const { return m_bClosed; }
    int Status() const { return static_cast<int>(m_parser.status_code); }
    const std::string& Body() const { return m_strBody; }

private:
    static http_parser NewParser();
    static int OnHead(http_parser* pParser);
    static int OnBody(http_parser* pParser, const char* pData, size_t nLength);
    static int OnEnd(http_parser* pParser);

    /// The empty block tells the parser that the connection is closed.
    void Parse(std::string_view block);
    bool ContinuesProtocolName(std::string_view block) const;
    bool IsInterim() const;
    bool IsRefusal() const;
    int Finish(State state);

    http_parser m_parser = NewParser();
    State m_state = State::Incomplete;
    bool m_bClosed = false;
    size_t m_nReceived = 0;
    std::string m_strBody;
};
