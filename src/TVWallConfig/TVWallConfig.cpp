/*
 * Fills the set of walls from a text or file and prints it back: input is parsed into a pugixml
 * document and then turned into walls, and output takes the reverse path.
 */
#include "TVWallConfig/TVWallConfig.h"

#include "Common/PugiXml.h"
#include "TVWallConfig/TVWallConfigXml.h"

int TVWallConfig::addTVWall(int id, const TVWall* pWall)
{
    // The clone is made before the id is checked, so a taken id costs a full deep copy that is
    // dropped again.
    return pWall ? _tvwallMap.Add(id, pWall->clone()) : -1;
}

int TVWallConfig::fromStream(const char* text)
{
    if (!text)
        return _errorMsg.Fail(XML_ERROR_INVALID_PARAM, "Invalid Param");
    // ReadWallLayout only adds: a wall left over here would keep its id, and the one read under
    // that id would be dropped.
    clearTVWall();
    pugi::xml_document doc;
    if (!doc.load_string(text) || !ReadWallLayout(doc, _tvwallMap))
        return _errorMsg.Fail(XML_ERROR_FAILED, "Document Parse Data Failed, Maybe Invalid XML Format");
    return XML_RESULT_OK;
}

int TVWallConfig::loadFile(const char* path)
{
    if (!path)
        return _errorMsg.Fail(XML_ERROR_INVALID_PARAM, "Invalid Param");
    clearTVWall();
    pugi::xml_document doc;
    if (!LoadRegularFile(doc, path) || !ReadWallLayout(doc, _tvwallMap))
        return _errorMsg.Fail(XML_ERROR_FAILED, "Load File Failed");
    return XML_RESULT_OK;
}

int TVWallConfig::toStream(char* buffer, int size, int& length)
{
    if (!buffer)
        return _errorMsg.Fail(XML_ERROR_INVALID_PARAM, "Invalid Param");
    // A text that was cut is still XML_RESULT_OK, so the caller has to compare length with size.
    length = PrintInto(WriteWallLayout(_tvwallMap), buffer, size);
    return XML_RESULT_OK;
}

int TVWallConfig::saveFile(const char* path)
{
    if (!path)
        return _errorMsg.Fail(XML_ERROR_INVALID_PARAM, "Invalid Param");
    if (!SaveXmlFile(WriteWallLayout(_tvwallMap), path))
        return _errorMsg.Fail(XML_ERROR_FAILED, "Save File Failed");
    return XML_RESULT_OK;
}
