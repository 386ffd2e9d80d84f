#pragma once
// The "!" road of Parser: fragment assembly, six-bit de-armour, AIS decoding and the station
// table. Internal to the library.
struct I61162_Data_Structure;

// `line` is the caller's line (at most 98 characters) with "*FF" appended when
// `checksumAppended`; an ABM or BBM goes to the output port as it was received.
// Returns the parse result.
int ProcessEncapsulatedSentence(const char* line, bool checksumAppended, I61162_Data_Structure* sentence);
// Clears the last completed message and the unpacked AIS message (every non-"!" line).
void ClearReceivedAisMessage();
