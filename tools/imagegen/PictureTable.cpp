/*
 * Holds a constant table that ties each resource path to a pixel size and a drawing function, and
 * hands it out as a pointer plus a count. Nothing is drawn here: writeResources walks the rows,
 * calls each function on a canvas of the given size and derives the collection and prefix from the
 * path.
 */
#include "PictureTable.h"

#include "Drawings.h"

namespace ImageGen {

namespace {

// The first path part must be a kind that collectionOf knows and the path needs at least three
// parts, or writeResources stops at that row. The style part may be absent, as in
// Graphic/Satellite/Map.png.
const SPicture kPictures[] = {
    {"Widget/WinCtrl/A20/0.Close.png", 16, 16, drawClose},
    {"Widget/WinCtrl/A20/0.Close_Hover.png", 20, 20, drawCloseHover},
    {"Widget/WinCtrl/A20/1.Mini.png", 16, 16, drawMini},
    {"Widget/WinCtrl/A20/1.Mini_Hover.png", 20, 20, drawMiniHover},
    {"Widget/CheckBox/A20Gray/Checked.png", 20, 20, drawCheckBoxChecked},
    {"Widget/CheckBox/A20Gray/Unchecked.png", 20, 20, drawCheckBoxUnchecked},
    {"Widget/ComboBox/A16Gray/DownArrow.png", 16, 16, drawDownChevron},
    {"Widget/Edit/A16Gray/DownArrow.png", 16, 16, drawDownChevron},
    {"Widget/SpinBox/A12Gray/Add.png", 12, 12, drawPlus},
    {"Widget/SpinBox/A12Gray/Sub.png", 12, 12, drawMinus},
    {"Widget/HeaderView/A16Gray/Up.png", 16, 16, drawSortUp},
    {"Widget/HeaderView/A16Gray/Down.png", 16, 16, drawSortDown},
    {"Symbol/Led/A30/Red.png", 30, 30, drawLedRed},
    {"Symbol/Led/A30/Green.png", 30, 30, drawLedGreen},
    {"Symbol/Led/A30/Blue.png", 30, 30, drawLedBlue},
    {"Symbol/Led/A30/Orange.png", 30, 30, drawLedOrange},
    {"Symbol/Led/A30/Gray.png", 30, 30, drawLedGray},
    {"Graphic/Satellite/Map.png", 200, 200, drawSkyDisc},
    {"Graphic/Satellite/InView.png", 24, 24, drawSatelliteInView},
    {"Graphic/Satellite/InUse.png", 24, 24, drawSatelliteInUse},
    {"Images/Logo/Tolvek.png", 32, 32, drawLogo},
    {"Images/MainMenu/0.Home.png", 25, 25, drawHome},
    {"Images/ReportStatus/0.Good.png", 32, 32, drawReportGood},
    {"Images/ReportStatus/1.Failed.png", 32, 32, drawReportFailed},
    {"Images/ThemeFun/0.Help.png", 16, 16, drawHelp},
    {"Images/ThemeFun/1.About.png", 16, 16, drawAbout},
    {"Images/ThemeFun/2.Book.png", 16, 16, drawBook},
    {"Images/Vessel/Dimension.png", 270, 160, drawVesselDimensions},
};

} // namespace

const SPicture* pictureTable(int* piCount)
{
    *piCount = static_cast<int>(sizeof(kPictures) / sizeof(kPictures[0]));
    return kPictures;
}

} // namespace ImageGen
