#pragma once
// Sentence framing as the transponder does it: checksums, field splitting and the
// caret escapes that the configurator uses in free-text fields.
#include <string>
#include <vector>

namespace Sim {

// XOR of every character between the start character and '*' (or the end).
unsigned char NmeaChecksum(const std::string& strBody);

// "<body>*HH\r\n"; strBody starts with '$' or '!'.
std::string FinishSentence(const std::string& strBody);

// Same, but with a checksum that is off by one, for the bad-checksum knob.
std::string FinishSentenceBadChecksum(const std::string& strBody);

// True when the line (no line ending) carries "*HH" matching its body.
bool HasValidChecksum(const std::string& strLine);

// Body without the "*HH" tail (the whole line when there is no '*').
std::string StripChecksum(const std::string& strLine);

// Fields split at every comma; the start of the body is field 0.
std::vector<std::string> SplitFields(const std::string& strBody);

// "^hh" becomes the character with that hexadecimal code; a broken escape stays as it is.
std::string UnescapeCaret(const std::string& strText);

// CR and LF shown as \r and \n, other control characters as \xHH, for logs.
std::string VisibleText(const std::string& strText);

} // namespace Sim
