/*
 * Formats printf-style arguments, already gathered in a va_list, into a string.
 */
#pragma once

#include <cstdarg>
#include <string>

namespace tevo {

std::string FormatV(const char* szFormat, va_list arguments) __attribute__((format(printf, 1, 0)));

} // namespace tevo
