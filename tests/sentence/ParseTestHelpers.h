#pragma once
// Small helpers of the sentence library tests: lines with their checksum, and Parser on a
// buffer with the documented headroom.
#include "sentence/FieldReaders.h"
#include "sentence/I62Records.h"
#include "sentence/SentenceDispatch.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace ParseTest {

// The body ("$GPGGA,...") finished with "*hh" CR LF.
inline std::string withChecksum(const std::string& body)
{
    std::unique_ptr<char[]> buffer(new char[body.size() + 8]);
    memcpy(buffer.get(), body.c_str(), body.size() + 1);
    I62_Compose_CheckSum(buffer.get());
    return buffer.get();
}

// Parser on a heap buffer of exactly the line, its terminator and three bytes of headroom,
// so that the sanitizer sees any write beyond it.
inline int parse(const std::string& line, I61162_Data_Structure* sentence)
{
    std::unique_ptr<char[]> buffer(new char[line.size() + 4]);
    memcpy(buffer.get(), line.c_str(), line.size() + 1);
    return Parser(buffer.get(), sentence);
}

inline int parseBody(const std::string& body, I61162_Data_Structure* sentence)
{
    return parse(withChecksum(body), sentence);
}

// A parser called directly on a padded, checksummed line, as I62_Decompose calls it.
inline bool callParser(bool (*parser)(char*, I61162_Data_Structure*), const std::string& body,
                       I61162_Data_Structure* sentence)
{
    char buffer[I62_LINE_BUFFER + 100];
    std::string line = withChecksum(body);
    snprintf(buffer, sizeof(buffer), "%s", line.c_str());
    if (!I62_PreParse(buffer))
        return false;
    return parser(buffer, sentence);
}

}  // namespace ParseTest
