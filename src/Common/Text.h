#pragma once

#include <orvex/define/base.h>
#include <tevo/Text.h>

#include <string>
#include <string_view>
#include <vector>

// The fixed-text helpers are used on nearly every page of the library, so they go without their namespace.
using tevo::CopyText;
using tevo::CountIn;
using tevo::TextOf;
using tevo::ViewOf;

/// The pieces between the separators, empty ones included: always one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

/// Copies a text whole, with its terminator, into a buffer whose size the interface does not carry.
void CopyWholeText(char* pTarget, std::string_view text);

/// The same for an answer of the platform's length, into a buffer of ORVEX_ANSWER_TEXT_SIZE bytes. 1020, with
/// nothing written, for an answer that would not fit.
int CopyAnswerText(char* pTarget, std::string_view text);
