/*
 * Converts a list of cruises to XML and back, through a string or a file. Reading parses into a
 * TinyXML document first and then rebuilds the list from its elements; writing builds such a
 * document and prints or saves it. Both directions run the same two attribute lists, so the
 * element layout is stated once. A failure returns its code and leaves its text in _errorMsg for
 * getErrorMsg().
 */
#include "UserXMLParser/XMLCruiseConfig.h"

#include "Common/TinyXml.h"

namespace {

constexpr const char* kRootElement = "CruiseConfig";
constexpr const char* kCruiseElement = "Cruise";
constexpr const char* kPointElement = "PrePoint";

// Reading passes a TinyAttributeReader as the visitor and writing a TinyAttributeWriter, so a
// field added here is written and from then on also required: a text without it fails with
// XML_ERROR_NO_ATTRIBUTE.
template <class Cruise, class Visit>
void CruiseAttributes(Cruise& cruise, Visit&& attribute)
{
    attribute("id", cruise._id);
    attribute("name", cruise._name);
    attribute("pointId", cruise._prePointId);
}

template <class Point, class Visit>
void PointAttributes(Point& point, Visit&& attribute)
{
    attribute("id", point._id);
    attribute("code", point._code);
    attribute("stay", point._stay);
}

} // namespace

int XMLCruiseConfig::fromStream(const char* text)
{
    if (!text)
        return FailInvalidParam();
    TiXmlDocument doc;
    // parseXmlInside() clears the list, so it is reached only once the text has parsed.
    return ParseXml(doc, text)
               ? parseXmlInside(doc)
               : _errorMsg.Fail(XML_ERROR_FAILED, "Document Parse Data Failed, Maybe Invalid XML Format");
}

int XMLCruiseConfig::loadFile(const char* filename)
{
    if (!filename)
        return FailInvalidParam();
    TiXmlDocument doc;
    return LoadXml(doc, filename) ? parseXmlInside(doc)
                                  : _errorMsg.Fail(XML_ERROR_FAILED, "Load File Failed");
}

int XMLCruiseConfig::toStream(char* buf, int buflen, int& len)
{
    if (!buf)
        return FailInvalidParam();
    TiXmlDocument doc;
    packetXmlInside(doc);
    const std::string strText = PrintXml(doc);
    // The terminator needs a byte too: 10 characters fit a buflen of 11, not of 10. Values below 1
    // are caught first, because the cast would turn a negative one into a huge size. On failure
    // neither buf nor len is written.
    if (buflen < 1 || strText.size() >= static_cast<size_t>(buflen))
        return _errorMsg.Fail(XML_ERROR_FAILED, "Document to String Failed");
    CopyWholeText(buf, strText);
    len = static_cast<int>(strText.size());
    return XML_RESULT_OK;
}

int XMLCruiseConfig::saveFile(const char* filename)
{
    if (!filename)
        return FailInvalidParam();
    TiXmlDocument doc;
    packetXmlInside(doc);
    return SaveXml(doc, filename) ? XML_RESULT_OK : _errorMsg.Fail(XML_ERROR_FAILED, "Save File Failed");
}

XMLSingleCruise* XMLCruiseConfig::addCruise(uint32_t id, const char* name)
{
    return name ? _cruises.Emplace(id, name) : nullptr;
}

XMLSingleCruise* XMLCruiseConfig::getCruise(uint32_t id) const
{
    return _cruises.Find([id](const XMLSingleCruise& cruise) { return cruise._id == id; });
}

std::unique_ptr<XMLCruiseConfig> XMLCruiseConfig::clone() const
{
    auto pClone = std::make_unique<XMLCruiseConfig>();
    pClone->_cruises = _cruises.Clones();
    return pClone;
}

int XMLCruiseConfig::parseXmlInside(const TiXmlDocument& doc)
{
    // Clearing precedes the root check, so well-formed XML with another root empties the list and
    // then fails.
    clearCruises();
    const TiXmlElement* pRoot = doc.FirstChildElement(kRootElement);
    if (!pRoot)
        return _errorMsg.Fail(XML_ERROR_NO_ROOT, "No CruiseConfig Element");
    for (const TiXmlElement* pElement : ChildElements(pRoot, kCruiseElement)) {
        if (const int nRet = parseCruise(*pElement); nRet != XML_RESULT_OK)
            return nRet;
    }
    return XML_RESULT_OK;
}

int XMLCruiseConfig::parseCruise(const TiXmlElement& element)
{
    auto pRead = std::make_unique<XMLSingleCruise>(0, "");
    TinyAttributeReader read(element);
    CruiseAttributes(*pRead, read);
    if (read.Missing())
        return FailMissing(read.Missing());
    // Up to here the cruise belongs to pRead, and a missing attribute discards it. From here the
    // list holds it, so a faulty point leaves it there with the points read before.
    XMLSingleCruise* pCruise = _cruises.Adopt(std::move(pRead));

    // With "pointId" 3 and points 1 to 3, addPrePoint() hands out 4, 5 and 6, which are replaced
    // by 1, 2 and 3, and the counter ends at 6.
    for (const TiXmlElement* pElement : ChildElements(&element, kPointElement)) {
        XMLPrePoint point;
        TinyAttributeReader readPoint(*pElement);
        PointAttributes(point, readPoint);
        if (readPoint.Missing())
            return FailMissing(readPoint.Missing());
        // A point keeps its own id, yet advances the counter: "pointId" grows with every reading.
        pCruise->addPrePoint(point._code, point._stay)->_id = point._id;
    }
    return XML_RESULT_OK;
}

void XMLCruiseConfig::packetXmlInside(TiXmlDocument& doc) const
{
    // The root is written even for an empty list; without it the result could not be read back.
    TiXmlElement& root = AppendRoot(doc, kRootElement);
    for (const auto& pCruise : _cruises) {
        TiXmlElement& element = AppendElement(root, kCruiseElement);
        CruiseAttributes(*pCruise, TinyAttributeWriter(element));
        for (const auto& pPoint : pCruise->points())
            PointAttributes(*pPoint, TinyAttributeWriter(AppendElement(element, kPointElement)));
    }
}

int XMLCruiseConfig::FailMissing(const char* szAttribute)
{
    return _errorMsg.Fail(XML_ERROR_NO_ATTRIBUTE, tevo::Format("No %s Attribute", szAttribute));
}
