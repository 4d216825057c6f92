#pragma once

#include "Common/TinyXml.h"
#include "MonitorScheme/XMLMonitorScheme.h"

/// One reading of one text into a scheme. Every step returns whether to go on; a failure leaves its code in
/// Failure() and its text in the scheme.
class XMLMonitorScheme::Reader
{
public:
    enum Mode
    {
        Strict,
        Lenient,
    };

    Reader(XMLMonitorScheme& scheme, Mode mode) : m_scheme(scheme), m_bStrict(mode == Strict) {}

    /// One of these comes first: they find the root.
    bool Open(const TiXmlDocument& doc);
    bool Open(const char* szText);

    bool ReadAll() { return ReadOsdTxt() && ReadTasks() && ReadProjects(); }
    bool ReadTasks();
    bool ReadProjects();

    /// These delete from the scheme what has the id of a task, or of a project, in the text.
    bool DeleteReplacedTasks();
    bool DeleteReplacedProjects(std::string& strOldName);

    int Failure() const { return m_nFailure; }
    /// Of the last task or project read.
    int LastId() const { return static_cast<int>(m_nLastId); }

private:
    bool ReadOsdTxt();
    bool ReadIdCreator(const TiXmlElement* pTasks);
    bool ReadTask(const TiXmlElement& element);
    bool ReadSplit(const TiXmlElement* pElement, XMLTask& task);
    bool ReadWindows(const TiXmlElement& element, XMLTask& task);
    bool ReadChannels(const TiXmlElement& element, XMLWindow& window);
    bool ReadProject(const TiXmlElement& element);

    bool Complete(const TinyAttributeReader& read);
    bool Afford(size_t nMade, size_t nWritten);
    bool FailUnreadable();
    bool Fail(int nCode, std::string_view text);

    XMLMonitorScheme& m_scheme;
    const bool m_bStrict;
    TiXmlDocument m_doc;
    const TiXmlElement* m_pRoot = nullptr;
    int m_nFailure = XML_RESULT_OK;
    uint32_t m_nLastId = 0;
    int m_nLastRight = 0;
    size_t m_nUnwrittenWindows = 0;
};
