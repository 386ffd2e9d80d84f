/*
 * Tells whether stat can reach a path and what follows its last dot; a null path gives false or an
 * empty string.
 */
#include "foundation/FileHelpers.h"

#include <sys/stat.h>

#include <cstring>

namespace Portal {
namespace File {

bool CheckFileExists(const char* pszPath)
{
    if (!pszPath)
        return false;
    struct stat oStat;
    // Directories pass too, since only stat's success counts.
    return ::stat(pszPath, &oStat) == 0;
}

std::string GetExtension(const char* pszPath)
{
    if (!pszPath)
        return std::string();
    const char* pszDot = std::strrchr(pszPath, '.');
    return pszDot ? std::string(pszDot + 1) : std::string();
}

} // namespace File
} // namespace Portal
