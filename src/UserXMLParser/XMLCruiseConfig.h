#pragma once

#include "Common/XmlDocument.h"
#include "UserXMLParser/XMLSingleCruise.h"

class TiXmlDocument;
class TiXmlElement;

/// All cruises of one camera, which its device keeps as one XML text. It has no lock of its own.
///
/// The readers and writers give an ::xml_result_e. A text that does not parse leaves the cruises as they
/// were; after any other fault the document holds what was read before it.
class XMLCruiseConfig
{
public:
    int fromStream(const char* text);
    int loadFile(const char* filename);
    /// The text is terminated, and len does not count the terminator. One that does not fit is a failure.
    int toStream(char* buf, int buflen, int& len);
    int saveFile(const char* filename);
    const char* getErrorMsg() const { return _errorMsg.c_str(); }

    /// Null for a null name. The id need not be unique.
    XMLSingleCruise* addCruise(uint32_t id, const char* name);
    /// The first cruise with this id, or null.
    XMLSingleCruise* getCruise(uint32_t id) const;
    bool isCruiseExist(uint32_t id) const { return getCruise(id) != nullptr; }
    /// Deletes what getCruise() finds; -1 when that is nothing, else 0.
    int delCruise(uint32_t id) { return _cruises.Erase(getCruise(id)); }
    void clearCruises() { _cruises.Clear(); }

    XMLSingleCruise* firstCruise() { return _cruises.First(); }
    XMLSingleCruise* nextCruise() { return _cruises.Next(); }
    const auto& cruises() const { return _cruises.items(); }

    std::unique_ptr<XMLCruiseConfig> clone() const;

private:
    int parseXmlInside(const TiXmlDocument& doc);
    int parseCruise(const TiXmlElement& element);
    void packetXmlInside(TiXmlDocument& doc) const;
    int FailInvalidParam() { return _errorMsg.Fail(XML_ERROR_INVALID_PARAM, "Invalid Param"); }
    int FailMissing(const char* szAttribute);

    OwnedList<XMLSingleCruise> _cruises;
    XmlErrorText _errorMsg;
};
