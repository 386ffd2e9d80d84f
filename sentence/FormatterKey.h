#pragma once
// A formatter name (up to four characters) packed into one integer, so that the dispatcher
// and the stores compare formatters with one integer comparison instead of strcmp.
#include <cstdint>

constexpr uint32_t I62_FormatterKey(const char* formatter)
{
    uint32_t key = 0;
    if (!formatter)
        return key;
    for (int i = 0; i < 4 && formatter[i]; ++i)
        key |= static_cast<uint32_t>(static_cast<unsigned char>(formatter[i])) << (8 * i);
    return key;
}
