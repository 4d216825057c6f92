#pragma once

/// Turns a password as the platform stores it into clear text. The stored form is two hexadecimal digits for
/// each byte: an encoding, which protects nothing.
///
/// Reads szStored up to its terminator or nStoredSize. Returns the length of the clear text, or -1, with
/// szClear unchanged, when the text is not in that form or does not fit nClearSize with its terminator.
int DecodeZephPassword(const char* szStored, int nStoredSize, char* szClear, int nClearSize);
