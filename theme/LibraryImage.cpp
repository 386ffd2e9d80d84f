/*
 * Builds Qt resource paths for pictures from one array of entries, the first part filled by the
 * base constructor and the rest by the derived one. A getter checks its indexes, turns them into
 * an array position and hands that to entryPath with fixed folder names; a rejected index gives an
 * empty string. The image mode is stored in the entries, so a change affects paths fetched
 * afterwards but not strings already returned. The positions in the getters are literal numbers
 * and must stay in step with the table order.
 */
#include "theme/LibraryImage.h"

#include <QtGlobal>

namespace {

using namespace ResourceKind;

// The name has neither folder nor extension; those are added when a path is built.
struct SImageEntry {
    int iKind;
    const char* pszName;
};

// Entries 0-34, in table order; the comments name the group the files lie under.
const SImageEntry kResourceEntries[] = {
    {KIND_SYMBOL, "0.Close"}, {KIND_SYMBOL, "1.Mini"},                               // WinCtrl
    {KIND_WIDGET, "Checked"}, {KIND_WIDGET, "Unchecked"},                            // CheckBox A20Gray
    {KIND_WIDGET, "Checked"}, {KIND_WIDGET, "Unchecked"},                            // CheckBox B32Blue
    {KIND_WIDGET, "DownArrow"},                                                      // ComboBox
    {KIND_WIDGET, "DownArrow"},                                                      // Edit
    {KIND_WIDGET, "Add"}, {KIND_WIDGET, "Sub"},                                      // SpinBox
    {KIND_WIDGET, "Up"}, {KIND_WIDGET, "Down"},                                      // HeaderView
    {KIND_SYMBOL, "Visible"}, {KIND_SYMBOL, "Invisible"},                            // Visible
    {KIND_SYMBOL, "Left"}, {KIND_SYMBOL, "Up"}, {KIND_SYMBOL, "Right"}, {KIND_SYMBOL, "Down"},
    {KIND_SYMBOL, "Left"}, {KIND_SYMBOL, "Up"}, {KIND_SYMBOL, "Right"}, {KIND_SYMBOL, "Down"}, // Arrow
    {KIND_SYMBOL, "Handled"}, {KIND_SYMBOL, "Unhandled"},                            // Handled
    {KIND_SYMBOL, "Edit"},                                                           // Modify
    {KIND_SYMBOL, "Red"}, {KIND_SYMBOL, "Green"}, {KIND_SYMBOL, "Blue"},
    {KIND_SYMBOL, "Orange"}, {KIND_SYMBOL, "Gray"},                                  // Led
    {KIND_SYMBOL, "Full"}, {KIND_SYMBOL, "ExitFull"},                                // Extension
    {KIND_GRAPHIC, "Map"}, {KIND_GRAPHIC, "InView"}, {KIND_GRAPHIC, "InUse"},        // Satellite
};

// Entries 35-43.
const SImageEntry kLibraryEntries[] = {
    {KIND_IMAGES, "KELV"}, {KIND_IMAGES, "Tolvek"},                                  // Logo
    {KIND_IMAGES, "0.Home"},                                                         // MainMenu
    {KIND_IMAGES, "0.Good"}, {KIND_IMAGES, "1.Failed"},                              // ReportStatus
    {KIND_IMAGES, "0.Help"}, {KIND_IMAGES, "1.About"}, {KIND_IMAGES, "2.Book"},      // ThemeFun
    {KIND_IMAGES, "Dimension"},                                                      // Vessel
};

constexpr int kResourceCount = sizeof(kResourceEntries) / sizeof(kResourceEntries[0]);
constexpr int kLibraryCount = sizeof(kLibraryEntries) / sizeof(kLibraryEntries[0]);

// The entries that have mode variants; the header arrows (10, 11) and everything from 30 on do not.
bool takesImageMode(int iEntry)
{
    return (iEntry >= 0 && iEntry <= 9) || (iEntry >= 12 && iEntry <= 29);
}

// Both ends are inclusive.
bool within(int iValue, int iLow, int iHigh)
{
    return iValue >= iLow && iValue <= iHigh;
}

// Puts each entry in mode 0 with bPlain set, so paths have no mode folder until a mode is chosen.
void fill(CResource* pEntries, const SImageEntry* pSource, int iCount)
{
    for (int i = 0; i < iCount; ++i) {
        pEntries[i].iKind = pSource[i].iKind;
        pEntries[i].strName = pSource[i].pszName;
        pEntries[i].iMode = 0;
        pEntries[i].bPlain = true;
    }
}

const char* modeFolder(const CResource& oEntry)
{
    // This compares the order of the kind values, so where a kind stands in its enum decides
    // whether it can have a mode folder.
    if (oEntry.iKind < KIND_WIDGET || oEntry.iKind > KIND_IMAGES)
        return "";
    switch (oEntry.iMode) {
    case 1:
        // With bPlain set, as fill leaves it, mode 1 uses the same file as mode 0.
        return oEntry.bPlain ? "" : "DayWhite/";
    case 2:
        return "DayBlack/";
    case 3:
        return "Dusk/";
    case 4:
        return "Night/";
    // Mode 0 and unknown modes fall back to the file without a mode folder.
    default:
        return "";
    }
}

} // namespace

// The pictures live in the theme library's resources (theme/CMakeLists.txt), which a static
// library only keeps when something asks for them by name.
static void registerEmbeddedImages()
{
    // This macro can't be used inside a namespace, which is why the function is static at global
    // scope and not in the block above.
    Q_INIT_RESOURCE(theme_images);
}

// The getters rely on fixed positions, so an added or dropped row must stop the build. The check
// sees only the number of rows; two swapped rows would still pass.
static_assert(kResourceCount == 35, "ResourceImage fills entries 0-34");
static_assert(kLibraryCount == 9, "LibraryImage fills entries 35-43");

ResourceImage::ResourceImage()
{
    fill(m_aoResources, kResourceEntries, kResourceCount);
}

ResourceImage::~ResourceImage() = default;

// Stores the mode as given, without a range check. Skipped entries keep the mode 0 from fill, and
// so do the library entries, which the loop doesn't reach.
void ResourceImage::setImageMode(int iMode)
{
    for (int i = 0; i < RESOURCE_IMAGE_COUNT; ++i) {
        if (takesImageMode(i))
            m_aoResources[i].iMode = iMode;
    }
}

std::string ResourceImage::compImagePath(int iKindIndex, std::string strGroup, std::string strStyleFolder,
                                         std::string strModeAndName, int iState)
{
    // The group appears twice, before and after the kind's folder. For the unchecked box of style
    // 0 the path is ":/CheckBox", the widget folder, then "CheckBox/A20Gray/Unchecked.png".
    std::string strPath = ":/" + strGroup + folderOf(iKindIndex) + strGroup + strStyleFolder + strModeAndName;
    // The suffix goes before the extension; any state other than hover gives the normal picture.
    if (iState == STATE_HOVER)
        strPath += "_Hover";
    return strPath + ".png";
}

std::string ResourceImage::getModeFileName(const CResource& oEntry)
{
    // In mode 3 the entry "Checked" becomes "Dusk/Checked".
    return modeFolder(oEntry) + oEntry.strName;
}

std::string ResourceImage::entryPath(int iEntry, int iKindIndex, const char* pszGroup, const char* pszStyleFolder,
                                     int iState) const
{
    if (!within(iEntry, 0, LIBRARY_IMAGE_COUNT - 1))
        return std::string();
    // The kind passed in picks the folder, while the entry's own kind only decides about the mode
    // folder. The two may differ: the window buttons are symbol entries filed under the widget
    // folder.
    return compImagePath(iKindIndex, pszGroup, pszStyleFolder, getModeFileName(m_aoResources[iEntry]), iState);
}

std::string ResourceImage::getWinCtrlPath(int iStyle, WG_WINCTRL_S eWhich, int iState) const
{
    if (iStyle != 0 || !within(eWhich, WG_WINCTRL_CLOSE, WG_WINCTRL_MINI))
        return std::string();
    return entryPath(2 * iStyle + eWhich, KIND_WIDGET, "WinCtrl", "/A20/", iState);
}

std::string ResourceImage::getCheckBoxPath(int iStyle, int iIndex) const
{
    if (!within(iStyle, 0, 1) || !within(iIndex, 0, 1))
        return std::string();
    // Two entries per style from position 2 on: style 1 with index 0 gives 2 + 2 + 0 = 4, the
    // checked box of the blue set.
    return entryPath(2 + 2 * iStyle + iIndex, KIND_WIDGET, "CheckBox", iStyle == 0 ? "/A20Gray/" : "/B32Blue/");
}

std::string ResourceImage::getComboBoxPath(int iStyle, int iIndex) const
{
    if (iStyle != 0 || iIndex != 0)
        return std::string();
    return entryPath(6 + iStyle + iIndex, KIND_WIDGET, "ComboBox", "/A16Gray/");
}

std::string ResourceImage::getEditPath(int iStyle, int iIndex) const
{
    if (iStyle != 0 || iIndex != 0)
        return std::string();
    return entryPath(7 + iStyle + iIndex, KIND_WIDGET, "Edit", "/A16Gray/");
}

std::string ResourceImage::getSpinBoxPath(int iStyle, int iIndex) const
{
    if (iStyle != 0 || !within(iIndex, 0, 1))
        return std::string();
    return entryPath(8 + 2 * iStyle + iIndex, KIND_WIDGET, "SpinBox", "/A12Gray/");
}

std::string ResourceImage::getHeaderViewPath(int iStyle, int iIndex) const
{
    if (iStyle != 0 || !within(iIndex, 0, 1))
        return std::string();
    // Positions 10 and 11 are left out of the image mode, so these two paths are the same in every
    // mode.
    return entryPath(10 + 2 * iStyle + iIndex, KIND_WIDGET, "HeaderView", "/A16Gray/");
}

std::string ResourceImage::getLedPath(int iStyle, int iColour) const
{
    if (iStyle != 0 || !within(iColour, 0, 4))
        return std::string();
    // Colour 3 gives position 25 + 3 = 28, the orange lamp. Position 29 is the last one that
    // follows the image mode.
    return entryPath(25 + 5 * iStyle + iColour, KIND_SYMBOL, "Led", "/A30/");
}

std::string ResourceImage::getSatellitePath(int iIndex) const
{
    if (!within(iIndex, 0, 2))
        return std::string();
    return entryPath(32 + iIndex, KIND_GRAPHIC, "Satellite", "/");
}

LibraryImage::LibraryImage()
{
    // The base constructor has already filled the entries before this offset, so the two tables
    // join without overlapping.
    fill(m_aoResources + RESOURCE_IMAGE_COUNT, kLibraryEntries, kLibraryCount);
    // Done in this constructor, so the pictures are registered before any path from a LibraryImage
    // can be used.
    registerEmbeddedImages();
}

LibraryImage::~LibraryImage() = default;

std::string LibraryImage::getLogoPath(int iIndex) const
{
    if (!within(iIndex, 0, 1))
        return std::string();
    return entryPath(35 + iIndex, KIND_IMAGES, "Logo", "/");
}

std::string LibraryImage::getMainMenuPath(int iIndex) const
{
    if (iIndex != 0)
        return std::string();
    return entryPath(37 + iIndex, KIND_IMAGES, "MainMenu", "/");
}

std::string LibraryImage::getReportStatusPath(int iIndex) const
{
    if (!within(iIndex, 0, 1))
        return std::string();
    // Index 1 gives position 39, "1.Failed".
    return entryPath(38 + iIndex, KIND_IMAGES, "ReportStatus", "/");
}

std::string LibraryImage::getThemeFunPath(int iIndex) const
{
    if (!within(iIndex, 0, 2))
        return std::string();
    // Index 2 gives position 42, "2.Book", the last one before the vessel picture.
    return entryPath(40 + iIndex, KIND_IMAGES, "ThemeFun", "/");
}

std::string LibraryImage::getVesselPath() const
{
    // A single picture at the last position, so there is no index to check.
    return entryPath(43, KIND_IMAGES, "Vessel", "/");
}
