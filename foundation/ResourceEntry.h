#pragma once

#include <string>

// Kind folders of the embedded images, indexed by CResource::iKind.
namespace ResourceKind {
constexpr int KIND_WIDGET = 0;
constexpr int KIND_SYMBOL = 1;
constexpr int KIND_GRAPHIC = 2;
constexpr int KIND_IMAGES = 3;
constexpr int KIND_SOUNDS = 4;
constexpr int KIND_COUNT = 5;
constexpr const char* const FOLDERS[KIND_COUNT] = {"/Widget/", "/Symbol/", "/Graphic/", "/Images/",
                                                   "/Sounds/"};

// The folder of a kind; empty for a kind outside 0..4.
inline const char* folderOf(int iKind)
{
    return (iKind >= 0 && iKind < KIND_COUNT) ? FOLDERS[iKind] : "";
}
} // namespace ResourceKind

// One entry of the image table: kind folder, file name without extension, display mode.
class CResource
{
public:
    CResource() = default;

    int iKind = -1;            // set by the owner
    std::string strName;
    int iMode = 0;             // 0..4, selects a mode folder
    bool bPlain = true;        // for mode 1: no mode folder
};
