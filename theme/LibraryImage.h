#pragma once
// The image library: a table of named picture entries from which the embedded resource paths
// are composed, so callers ask for "the grey LED" instead of writing ":/Led/Symbol/Led/A30/Gray.png".
// ResourceImage holds the widget decorations, symbols and sky-plot graphics (entries 0-34);
// LibraryImage adds the logos, menu, report-status, title-bar and vessel pictures (35-43) and
// registers the embedded pictures. GUI thread only.

#include "foundation/ResourceEntry.h"
#include "foundation/Singleton.h"

#include <string>

class ResourceImage
{
public:
    // Which window-control picture getWinCtrlPath composes.
    enum WG_WINCTRL_S : int {
        WG_WINCTRL_CLOSE = 0,
        WG_WINCTRL_MINI = 1,
    };

    // The state that adds "_Hover" to a window-control picture.
    static constexpr int STATE_HOVER = 4;

    ResourceImage();
    virtual ~ResourceImage();

    // Writes the display mode into the entries that have mode variants (0-9 and 12-29).
    virtual void setImageMode(int iMode);

    // ":/" + group + kind folder + group + style folder + mode-and-name (+ "_Hover" for state 4) + ".png".
    static std::string compImagePath(int iKindIndex, std::string strGroup, std::string strStyleFolder,
                                     std::string strModeAndName, int iState);
    // The entry's mode folder (none for kinds above 3) followed by its name.
    static std::string getModeFileName(const CResource& oEntry);

    // Each getter returns "" for an argument outside the values it lists.
    std::string getWinCtrlPath(int iStyle, WG_WINCTRL_S eWhich, int iState) const; // style 0
    std::string getCheckBoxPath(int iStyle, int iIndex) const;   // style 0 A20Gray, 1 B32Blue; 0 Checked, 1 Unchecked
    std::string getComboBoxPath(int iStyle, int iIndex) const;   // style 0, index 0
    std::string getEditPath(int iStyle, int iIndex) const;       // style 0, index 0
    std::string getSpinBoxPath(int iStyle, int iIndex) const;    // style 0; 0 Add, 1 Sub
    std::string getHeaderViewPath(int iStyle, int iIndex) const; // style 0; 0 Up, 1 Down
    std::string getLedPath(int iStyle, int iColour) const;       // style 0; Red, Green, Blue, Orange, Gray
    std::string getSatellitePath(int iIndex) const;              // 0 Map, 1 InView, 2 InUse

protected:
    static constexpr int RESOURCE_IMAGE_COUNT = 35;
    static constexpr int LIBRARY_IMAGE_COUNT = 44;

    // The path of one entry as the getters compose it; "" when the entry lies outside the table.
    std::string entryPath(int iEntry, int iKindIndex, const char* pszGroup, const char* pszStyleFolder,
                          int iState = 0) const;

    // Entries 0-34 are filled by ResourceImage, 35-43 by LibraryImage.
    CResource m_aoResources[LIBRARY_IMAGE_COUNT];
};

class LibraryImage : public ResourceImage
{
public:
    // Fills entries 35-43 and registers the embedded pictures.
    LibraryImage();
    ~LibraryImage() override;

    std::string getLogoPath(int iIndex) const;         // 0 KELV, 1 Tolvek
    std::string getMainMenuPath(int iIndex) const;     // 0 Home
    std::string getReportStatusPath(int iIndex) const; // 0 Good, 1 Failed
    std::string getThemeFunPath(int iIndex) const;     // 0 Help, 1 About, 2 Book
    std::string getVesselPath() const;                 // the dimension drawing
};

// The process-wide image library.
inline LibraryImage* libraryImage() { return Pattern::Singleton<LibraryImage>::instance(); }
