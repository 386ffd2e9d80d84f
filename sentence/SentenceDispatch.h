#pragma once
// Entry of the library for one received line, and the group and type numbering of every
// formatter. Not re-entrant: callers hold I62_LibraryLock().
#include "sentence/I62Records.h"

#include <cstddef>

// `line` ends with CR LF and is NUL-terminated; its buffer needs three bytes of room beyond
// the terminator (a missing checksum is appended as "*FF"). Lines longer than 98 characters
// are refused with 8. The rest of the work is done on the library's own copy of the line.
int Parser(char* line, I61162_Data_Structure* sentence);
// Framing, checksum, padding, address field and the formatter's parser (codes 0, 1, 2, 3, 8).
int I62_Decompose(char* line, I61162_Data_Structure* sentence);
// Sets the sentence's group and stores it into its group's record.
void I62_ProcessData(I61162_Data_Structure* sentence);
void I62_GetGroupType(int* group, int* type, const char* formatter);
bool MsgCodecInitial();

// The query parser: exactly one comma; the queried formatter is the text up to '*'.
bool I62_FMT_Query(char* line, I61162_Data_Structure* sentence);

// Compose side. Composers write at most I62_COMPOSE_MAX characters; the buffer needs
// I62_COMPOSE_BUFFER bytes so that the checksum and CR LF fit after them.
constexpr size_t I62_COMPOSE_MAX = 160;
constexpr size_t I62_COMPOSE_BUFFER = I62_COMPOSE_MAX + 6;
bool I62_Compose(char* buffer, I61162_Data_Structure* sentence);
bool ComposeI62QuerySentence(char* buffer, const char* talker, const char* listener, const char* formatter);
bool I62_ExtraProcess(struct Encapsulation_Sentence_Structure* record, I61162_Data_Structure* sentence);
void I62_ReadData(I61162_Data_Structure* sentence);
bool ComposeI62Sentence(char* buffer, I61162_Data_Structure* sentence, const char* formatter, const char* talker);

// Working records of the receive path.
extern int32_t ExtCount_TxChA;  // own VDO messages received on channel A
extern int32_t ExtCount_TxChB;  // and on channel B
