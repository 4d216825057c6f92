#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole files for the documents. Their descriptors are close-on-exec, so that a program that the host starts
// meanwhile inherits none, and neither waits on a pipe or a device.

/// The bytes of a regular file; none for whatever else the path names, or when it cannot be read.
std::optional<std::string> ReadRegularFile(const char* szPath);

/// Replaces the file's bytes with `bytes`; false when that did not succeed whole.
bool WriteWholeFile(const char* szPath, std::string_view bytes);
