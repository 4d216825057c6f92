#pragma once

#include "TVWallConfig/TVWall.h"

#include <pugixml.hpp>

/// The most screens and panes that one layout text may hold in all: far beyond any wall, yet some tens of
/// megabytes at worst.
constexpr size_t kMaxLayoutElements = 65536;

/// Adds the document's walls to an empty map. False, with nothing added, for a document that nests deeper
/// than kMaxXmlDepth or holds more than kMaxLayoutElements.
bool ReadWallLayout(const pugi::xml_document& doc, TVWALL_MAP& walls);

pugi::xml_document WriteWallLayout(const TVWALL_MAP& walls);
