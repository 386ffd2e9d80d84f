#pragma once
// The "!" road of Parser: fragment assembly, six-bit de-armour, AIS decoding and the station
// table. Internal to the library.
struct I61162_Data_Structure;

// `kept` is the caller's line as received (at most 99 characters). Returns the parse result.
int ProcessEncapsulatedSentence(const char* kept, I61162_Data_Structure* sentence);
// Clears the last completed message and the unpacked AIS message (every non-"!" line).
void ClearReceivedAisMessage();
