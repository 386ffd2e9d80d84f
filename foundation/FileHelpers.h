#pragma once

#include <string>

namespace Portal {
namespace File {

// True when the path can be examined (stat succeeds).
bool CheckFileExists(const char* pszPath);
// Everything after the last '.' of the whole path ("./dir.old/file" gives "old/file");
// empty when there is none.
std::string GetExtension(const char* pszPath);

} // namespace File
} // namespace Portal
