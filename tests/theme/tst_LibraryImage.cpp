// The image library: the table, the composed paths, the display mode, arguments outside the
// table, and the embedded pictures behind every path the program asks for.

#include "Screenshot.h"
#include "theme/LibraryImage.h"

#include <QPainter>
#include <QPixmap>
#include <QtTest>

#include <functional>

namespace {

// Opens the table to the test.
class ProbeImage : public LibraryImage
{
public:
    // The index is not checked here, so callers keep it between 0 and count() - 1.
    const CResource& entry(int i) const { return m_aoResources[i]; }
    static constexpr int count() { return LIBRARY_IMAGE_COUNT; }
};

using PathOf = std::function<std::string(const LibraryImage&)>;

// Every picture the program loads, with its size.
const struct {
    // A Qt resource path, compared and loaded as it stands. A path that the library can compose
    // but that is not loaded, such as the one for KELV.png, does not belong in this list:
    // loadedPictures() fails for an entry without a picture.
    const char* pszPath;
    // Besides being the expected size, the width decides where contactSheet() draws the picture:
    // up to 32 in the grid of small cells, above that in the strip at the bottom.
    int iWidth;
    int iHeight;
} kLoadedPictures[] = {
    {":/WinCtrl/Widget/WinCtrl/A20/0.Close.png", 16, 16},
    {":/WinCtrl/Widget/WinCtrl/A20/0.Close_Hover.png", 20, 20},
    {":/WinCtrl/Widget/WinCtrl/A20/1.Mini.png", 16, 16},
    {":/WinCtrl/Widget/WinCtrl/A20/1.Mini_Hover.png", 20, 20},
    {":/CheckBox/Widget/CheckBox/A20Gray/Checked.png", 20, 20},
    {":/CheckBox/Widget/CheckBox/A20Gray/Unchecked.png", 20, 20},
    {":/ComboBox/Widget/ComboBox/A16Gray/DownArrow.png", 16, 16},
    {":/Edit/Widget/Edit/A16Gray/DownArrow.png", 16, 16},
    {":/SpinBox/Widget/SpinBox/A12Gray/Add.png", 12, 12},
    {":/SpinBox/Widget/SpinBox/A12Gray/Sub.png", 12, 12},
    {":/HeaderView/Widget/HeaderView/A16Gray/Up.png", 16, 16},
    {":/HeaderView/Widget/HeaderView/A16Gray/Down.png", 16, 16},
    {":/Led/Symbol/Led/A30/Red.png", 30, 30},
    {":/Led/Symbol/Led/A30/Green.png", 30, 30},
    {":/Led/Symbol/Led/A30/Blue.png", 30, 30},
    {":/Led/Symbol/Led/A30/Orange.png", 30, 30},
    {":/Led/Symbol/Led/A30/Gray.png", 30, 30},
    {":/Satellite/Graphic/Satellite/Map.png", 200, 200},
    {":/Satellite/Graphic/Satellite/InView.png", 24, 24},
    {":/Satellite/Graphic/Satellite/InUse.png", 24, 24},
    {":/Logo/Images/Logo/Tolvek.png", 32, 32},
    {":/MainMenu/Images/MainMenu/0.Home.png", 25, 25},
    {":/ReportStatus/Images/ReportStatus/0.Good.png", 32, 32},
    {":/ReportStatus/Images/ReportStatus/1.Failed.png", 32, 32},
    {":/ThemeFun/Images/ThemeFun/0.Help.png", 16, 16},
    {":/ThemeFun/Images/ThemeFun/1.About.png", 16, 16},
    {":/ThemeFun/Images/ThemeFun/2.Book.png", 16, 16},
    {":/Vessel/Images/Vessel/Dimension.png", 270, 160},
};

// One review sheet: each small picture on a light and a dark ground and enlarged three times,
// the large ones on both grounds at their own size, each with its path below.
QImage contactSheet()
{
    const QColor oLight(0xee, 0xf0, 0xf2), oDark(0x2e, 0x32, 0x38);
    // iSmall is the number of list entries up to 32 pixels wide and has to follow the list,
    // because the start of the bottom strip is worked out from it.
    const int iCellW = 270, iCellH = 140, iColumns = 4, iSmall = 26;
    // Rounds up to whole rows: (26 + 3) / 4 gives 7 rows, so the strip for the large pictures
    // starts at 7 * 140 = 980. With more small pictures than the rows hold, the grid would run
    // into that strip.
    const int iLargeY = ((iSmall + iColumns - 1) / iColumns) * iCellH;
    QImage oSheet(iColumns * iCellW, iLargeY + 240, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content, so the sheet is filled before anything is drawn.
    oSheet.fill(Qt::white);
    QPainter p(&oSheet);
    QFont oFont = p.font();
    // A size in pixels keeps the labels the same height whatever the screen resolution, so they
    // fit their 20 pixel line.
    oFont.setPixelSize(10);
    p.setFont(oFont);
    int iSmallIndex = 0, iLargeX = 0;
    for (const auto& picture : kLoadedPictures) {
        const QPixmap oPixmap(picture.pszPath);
        // Drops the first two fields, the colon and the resource prefix:
        // ":/Led/Symbol/Led/A30/Red.png" becomes "Symbol/Led/A30/Red.png".
        const QString strLabel = QString::fromLatin1(picture.pszPath).section(QLatin1Char('/'), 2);
        p.setPen(Qt::black);
        if (picture.iWidth <= 32) {
            // Cells fill row by row. The seventh small picture has index 6 and lands in column 2,
            // row 1, at (540, 140). The counter moves for small pictures only, so a large one in
            // the middle of the list leaves no gap.
            const QPoint origin((iSmallIndex % iColumns) * iCellW, (iSmallIndex / iColumns) * iCellH);
            ++iSmallIndex;
            p.fillRect(QRect(origin + QPoint(8, 8), QSize(44, 44)), oLight);
            p.fillRect(QRect(origin + QPoint(8, 60), QSize(44, 44)), oDark);
            p.fillRect(QRect(origin + QPoint(60, 8), QSize(104, 104)), oLight);
            // This ground is 96 wide instead of 104 so that it ends at 168 + 96 = 264, inside the
            // 270 of the cell. A 32 pixel picture enlarged three times is 96 wide and just fills
            // it.
            p.fillRect(QRect(origin + QPoint(168, 8), QSize(104 - 8, 104)), oDark);
            // The offsets are the centres of the grounds: 8 + 22 = 30 for the upper small square
            // and 60 + 22 = 82 for the lower one. The enlarged copies use 60 + 52 = 112 and 168 +
            // 48 = 216 across, and 8 + 52 = 60 down. Moving a ground means moving its centre here
            // as well.
            p.drawPixmap(origin + QPoint(30 - picture.iWidth / 2, 30 - picture.iHeight / 2), oPixmap);
            p.drawPixmap(origin + QPoint(30 - picture.iWidth / 2, 82 - picture.iHeight / 2), oPixmap);
            const QPixmap oLarge = oPixmap.scaled(oPixmap.size() * 3, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawPixmap(origin + QPoint(112 - oLarge.width() / 2, 60 - oLarge.height() / 2), oLarge);
            p.drawPixmap(origin + QPoint(216 - oLarge.width() / 2, 60 - oLarge.height() / 2), oLarge);
            p.drawText(QRect(origin + QPoint(8, 114), QSize(iCellW - 16, 20)), Qt::AlignLeft | Qt::AlignVCenter, strLabel);
        } else {
            for (const QColor& oGround : {oLight, oDark}) {
                // The swatch leaves 4 pixels on either side of the picture and is 208 high, which
                // is room enough for the 200 pixel map.
                const QRect oSwatch(iLargeX + 8, iLargeY + 8, picture.iWidth + 8, 216 - 8);
                p.fillRect(oSwatch, oGround);
                p.drawPixmap(oSwatch.center() - QPoint(picture.iWidth / 2, picture.iHeight / 2), oPixmap);
                // Moves on after each ground, so the two swatches stand side by side and the next
                // large picture follows them. The list's two large ones take 2 * 216 + 2 * 286 =
                // 1004 of the sheet's 1080 pixels; another one would need a wider sheet.
                iLargeX += oSwatch.width() + 8;
            }
            // By now iLargeX is past both swatches, so the label goes back by their joint width, 2
            // * (width + 16), and is centred below the pair.
            p.drawText(QRect(iLargeX - 2 * (picture.iWidth + 16), iLargeY + 216, 2 * (picture.iWidth + 16), 20),
                       Qt::AlignCenter, strLabel);
        }
    }
    // Ends painting before the image is handed out, since the painter must not stay active on an
    // image that is moved or destroyed.
    p.end();
    return oSheet;
}

} // namespace

// Lets QtTest store a PathOf in a data column and fetch it again. It has to stand at global scope
// and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(PathOf)

class TestLibraryImage : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void paths_data();
    void paths();
    void outsideTable_data();
    void outsideTable();
    void imageModeDusk();
    void imageModeDayWhiteNeedsPlainOff();
    void modeFileName_data();
    void modeFileName();
    void singletonIsOneTable();
    void loadedPictures_data();
    void loadedPictures();
    void contactSheetOfPictures();
    void reviewPictureOfOneColourRefused_data();
    void reviewPictureOfOneColourRefused();
};

// Lists the expected table in order, grouped by runs of the same kind. The position of an entry
// matters as much as its name, since imageModeDusk() picks its entries by index.
void TestLibraryImage::entries_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    const struct {
        // Index of the group's first entry, written out so that a reader can find an entry without
        // counting; the loop below checks it.
        int iFirst;
        int iKind;
        QStringList names;
    } groups[] = {
        {0, 1, {"0.Close", "1.Mini"}},
        {2, 0, {"Checked", "Unchecked", "Checked", "Unchecked"}},
        {6, 0, {"DownArrow", "DownArrow", "Add", "Sub", "Up", "Down"}},
        {12, 1, {"Visible", "Invisible", "Left", "Up", "Right", "Down", "Left", "Up", "Right", "Down"}},
        {22, 1, {"Handled", "Unhandled", "Edit", "Red", "Green", "Blue", "Orange", "Gray", "Full", "ExitFull"}},
        {32, 2, {"Map", "InView", "InUse"}},
        {35, 3, {"KELV", "Tolvek", "0.Home", "0.Good", "1.Failed", "0.Help", "1.About", "2.Book", "Dimension"}},
    };
    int iExpected = 0;
    for (const auto& group : groups) {
        // Each group must start where the one before ended: the third starts at 6, after 2 + 4
        // names. A name added to or removed from a group shows here rather than as a shift in all
        // later rows.
        QCOMPARE(group.iFirst, iExpected);
        for (int i = 0; i < group.names.size(); ++i, ++iExpected)
            QTest::addRow("%d %s", iExpected, qPrintable(group.names[i])) << iExpected << group.iKind << group.names[i];
    }
    // Guards against entries at the end of the table that the list does not know: 35 + 9 names
    // make 44, and the table must hold just as many.
    QCOMPARE(iExpected, ProbeImage::count());
}

// Besides kind and name, this fixes the starting state of a new library: mode 0 and plain set,
// which gives file names without a mode folder.
void TestLibraryImage::entries()
{
    QFETCH(int, index);
    QFETCH(int, kind);
    QFETCH(QString, name);
    const ProbeImage oImages;
    QCOMPARE(oImages.entry(index).iKind, kind);
    QCOMPARE(QString::fromStdString(oImages.entry(index).strName), name);
    QCOMPARE(oImages.entry(index).iMode, 0);
    QVERIFY(oImages.entry(index).bPlain);
}

// Each row holds a call, not a result, so one test body can check getters with different
// parameters. The lambdas are wrapped in PathOf by hand because the row takes the type of the
// value it is given, which must be that of the column.
void TestLibraryImage::paths_data()
{
    QTest::addColumn<PathOf>("pathOf");
    QTest::addColumn<QString>("path");
    using R = ResourceImage;
    QTest::newRow("close") << PathOf([](const LibraryImage& o) { return o.getWinCtrlPath(0, R::WG_WINCTRL_CLOSE, 0); })
                           << ":/WinCtrl/Widget/WinCtrl/A20/0.Close.png";
    // State 4 is the one that adds "_Hover" to the file name. The rows for states 3 and 5 check
    // its neighbours, which give the ordinary picture.
    QTest::newRow("close hover") << PathOf([](const LibraryImage& o) { return o.getWinCtrlPath(0, R::WG_WINCTRL_CLOSE, 4); })
                                 << ":/WinCtrl/Widget/WinCtrl/A20/0.Close_Hover.png";
    QTest::newRow("mini state 3") << PathOf([](const LibraryImage& o) { return o.getWinCtrlPath(0, R::WG_WINCTRL_MINI, 3); })
                                  << ":/WinCtrl/Widget/WinCtrl/A20/1.Mini.png";
    QTest::newRow("mini state 5") << PathOf([](const LibraryImage& o) { return o.getWinCtrlPath(0, R::WG_WINCTRL_MINI, 5); })
                                  << ":/WinCtrl/Widget/WinCtrl/A20/1.Mini.png";
    QTest::newRow("mini hover") << PathOf([](const LibraryImage& o) { return o.getWinCtrlPath(0, R::WG_WINCTRL_MINI, 4); })
                                << ":/WinCtrl/Widget/WinCtrl/A20/1.Mini_Hover.png";
    QTest::newRow("check box 0,0") << PathOf([](const LibraryImage& o) { return o.getCheckBoxPath(0, 0); })
                                   << ":/CheckBox/Widget/CheckBox/A20Gray/Checked.png";
    QTest::newRow("check box 0,1") << PathOf([](const LibraryImage& o) { return o.getCheckBoxPath(0, 1); })
                                   << ":/CheckBox/Widget/CheckBox/A20Gray/Unchecked.png";
    // The style changes only the folder, from A20Gray to B32Blue; the file name for index 0 stays
    // the same.
    QTest::newRow("check box 1,0") << PathOf([](const LibraryImage& o) { return o.getCheckBoxPath(1, 0); })
                                   << ":/CheckBox/Widget/CheckBox/B32Blue/Checked.png";
    QTest::newRow("combo box") << PathOf([](const LibraryImage& o) { return o.getComboBoxPath(0, 0); })
                               << ":/ComboBox/Widget/ComboBox/A16Gray/DownArrow.png";
    QTest::newRow("date edit") << PathOf([](const LibraryImage& o) { return o.getEditPath(0, 0); })
                               << ":/Edit/Widget/Edit/A16Gray/DownArrow.png";
    QTest::newRow("spin add") << PathOf([](const LibraryImage& o) { return o.getSpinBoxPath(0, 0); })
                              << ":/SpinBox/Widget/SpinBox/A12Gray/Add.png";
    QTest::newRow("spin sub") << PathOf([](const LibraryImage& o) { return o.getSpinBoxPath(0, 1); })
                              << ":/SpinBox/Widget/SpinBox/A12Gray/Sub.png";
    QTest::newRow("header up") << PathOf([](const LibraryImage& o) { return o.getHeaderViewPath(0, 0); })
                               << ":/HeaderView/Widget/HeaderView/A16Gray/Up.png";
    QTest::newRow("header down") << PathOf([](const LibraryImage& o) { return o.getHeaderViewPath(0, 1); })
                                 << ":/HeaderView/Widget/HeaderView/A16Gray/Down.png";
    const char* const leds[] = {"Red", "Green", "Blue", "Orange", "Gray"};
    // The lambda captures i by value: it runs later, in paths(), when this loop and its counter
    // are gone.
    for (int i = 0; i < 5; ++i)
        QTest::addRow("led %d", i) << PathOf([i](const LibraryImage& o) { return o.getLedPath(0, i); })
                                   << QString(":/Led/Symbol/Led/A30/%1.png").arg(leds[i]);
    const char* const satellites[] = {"Map", "InView", "InUse"};
    for (int i = 0; i < 3; ++i)
        QTest::addRow("satellite %d", i) << PathOf([i](const LibraryImage& o) { return o.getSatellitePath(i); })
                                         << QString(":/Satellite/Graphic/Satellite/%1.png").arg(satellites[i]);
    // Only the text of the path is compared, so a row may name a picture that is not among
    // kLoadedPictures.
    QTest::newRow("logo 0") << PathOf([](const LibraryImage& o) { return o.getLogoPath(0); })
                            << ":/Logo/Images/Logo/KELV.png";
    QTest::newRow("logo 1") << PathOf([](const LibraryImage& o) { return o.getLogoPath(1); })
                            << ":/Logo/Images/Logo/Tolvek.png";
    QTest::newRow("main menu") << PathOf([](const LibraryImage& o) { return o.getMainMenuPath(0); })
                               << ":/MainMenu/Images/MainMenu/0.Home.png";
    QTest::newRow("report good") << PathOf([](const LibraryImage& o) { return o.getReportStatusPath(0); })
                                 << ":/ReportStatus/Images/ReportStatus/0.Good.png";
    QTest::newRow("report failed") << PathOf([](const LibraryImage& o) { return o.getReportStatusPath(1); })
                                   << ":/ReportStatus/Images/ReportStatus/1.Failed.png";
    const char* const themeFun[] = {"0.Help", "1.About", "2.Book"};
    for (int i = 0; i < 3; ++i)
        QTest::addRow("theme fun %d", i) << PathOf([i](const LibraryImage& o) { return o.getThemeFunPath(i); })
                                         << QString(":/ThemeFun/Images/ThemeFun/%1.png").arg(themeFun[i]);
    QTest::newRow("vessel") << PathOf([](const LibraryImage& o) { return o.getVesselPath(); })
                            << ":/Vessel/Images/Vessel/Dimension.png";
}

// Builds a new library for each row, so no display mode set elsewhere can put a folder into the
// path.
void TestLibraryImage::paths()
{
    QFETCH(PathOf, pathOf);
    QFETCH(QString, path);
    const LibraryImage oImages;
    QCOMPARE(QString::fromStdString(pathOf(oImages)), path);
}

// Every row has one argument out of range and expects an empty path. Checking the final table
// index would not be enough, because most of these would land on a neighbour's entry: the check
// boxes start at entry 2, so index 2 counted from there is entry 4, which is a "Checked" again.
// Each getter therefore has to test its own arguments.
void TestLibraryImage::outsideTable_data()
{
    QTest::addColumn<PathOf>("pathOf");
    using R = ResourceImage;
    QTest::newRow("win ctrl style 1") << PathOf([](const LibraryImage& o) { return o.getWinCtrlPath(1, R::WG_WINCTRL_CLOSE, 0); });
    QTest::newRow("win ctrl style -1") << PathOf([](const LibraryImage& o) { return o.getWinCtrlPath(-1, R::WG_WINCTRL_MINI, 0); });
    QTest::newRow("win ctrl which 2") << PathOf([](const LibraryImage& o) { return o.getWinCtrlPath(0, R::WG_WINCTRL_S(2), 0); });
    QTest::newRow("win ctrl which -1") << PathOf([](const LibraryImage& o) { return o.getWinCtrlPath(0, R::WG_WINCTRL_S(-1), 4); });
    QTest::newRow("check box style 2") << PathOf([](const LibraryImage& o) { return o.getCheckBoxPath(2, 0); });
    QTest::newRow("check box index 2") << PathOf([](const LibraryImage& o) { return o.getCheckBoxPath(0, 2); });
    QTest::newRow("check box index -1") << PathOf([](const LibraryImage& o) { return o.getCheckBoxPath(1, -1); });
    QTest::newRow("combo box style 1") << PathOf([](const LibraryImage& o) { return o.getComboBoxPath(1, 0); });
    QTest::newRow("combo box index 1") << PathOf([](const LibraryImage& o) { return o.getComboBoxPath(0, 1); });
    QTest::newRow("edit index -1") << PathOf([](const LibraryImage& o) { return o.getEditPath(0, -1); });
    QTest::newRow("spin box index 2") << PathOf([](const LibraryImage& o) { return o.getSpinBoxPath(0, 2); });
    QTest::newRow("spin box style 1") << PathOf([](const LibraryImage& o) { return o.getSpinBoxPath(1, 0); });
    QTest::newRow("header index 2") << PathOf([](const LibraryImage& o) { return o.getHeaderViewPath(0, 2); });
    // Red is entry 25 and Gray entry 29. Colour 5 counted on from there would be entry 30, "Full",
    // and colour -1 would be entry 24, "Edit".
    QTest::newRow("led colour 5") << PathOf([](const LibraryImage& o) { return o.getLedPath(0, 5); });
    QTest::newRow("led colour -1") << PathOf([](const LibraryImage& o) { return o.getLedPath(0, -1); });
    QTest::newRow("led style 1") << PathOf([](const LibraryImage& o) { return o.getLedPath(1, 0); });
    QTest::newRow("satellite 3") << PathOf([](const LibraryImage& o) { return o.getSatellitePath(3); });
    QTest::newRow("satellite -1") << PathOf([](const LibraryImage& o) { return o.getSatellitePath(-1); });
    QTest::newRow("logo 2") << PathOf([](const LibraryImage& o) { return o.getLogoPath(2); });
    QTest::newRow("main menu 1") << PathOf([](const LibraryImage& o) { return o.getMainMenuPath(1); });
    QTest::newRow("report status 2") << PathOf([](const LibraryImage& o) { return o.getReportStatusPath(2); });
    QTest::newRow("theme fun 3") << PathOf([](const LibraryImage& o) { return o.getThemeFunPath(3); });
    // 1 << 30 is far beyond the 44 entries, yet small enough that adding a start index to it does
    // not overflow an int.
    QTest::newRow("theme fun huge") << PathOf([](const LibraryImage& o) { return o.getThemeFunPath(1 << 30); });
}

void TestLibraryImage::outsideTable()
{
    QFETCH(PathOf, pathOf);
    const LibraryImage oImages;
    // QString compares null and empty as equal, so this accepts an empty std::string from the
    // getter.
    QCOMPARE(QString::fromStdString(pathOf(oImages)), QString());
}

// Mode 3 is set for the library as a whole, but only some entries take it. The test checks file
// names for the whole table and then a few full paths.
void TestLibraryImage::imageModeDusk()
{
    ProbeImage oImages;
    oImages.setImageMode(3);
    for (int i = 0; i < ProbeImage::count(); ++i) {
        // Entries 10 and 11, the header arrows, and everything from 30 on keep their plain names:
        // entry 10 stays "Up", while entry 12 becomes "Dusk/Visible".
        const bool bTakesMode = (i <= 9) || (i >= 12 && i <= 29);
        const std::string strFile = ResourceImage::getModeFileName(oImages.entry(i));
        QCOMPARE(strFile, (bTakesMode ? "Dusk/" : "") + oImages.entry(i).strName);
    }
    // The mode folder goes between the style folder and the file name, and the hover suffix still
    // goes at the end.
    QCOMPARE(oImages.getWinCtrlPath(0, ResourceImage::WG_WINCTRL_CLOSE, 4),
             std::string(":/WinCtrl/Widget/WinCtrl/A20/Dusk/0.Close_Hover.png"));
    QCOMPARE(oImages.getHeaderViewPath(0, 0), std::string(":/HeaderView/Widget/HeaderView/A16Gray/Up.png"));
    QCOMPARE(oImages.getSatellitePath(0), std::string(":/Satellite/Graphic/Satellite/Map.png"));
    QCOMPARE(oImages.getLogoPath(1), std::string(":/Logo/Images/Logo/Tolvek.png"));
}

// Setting mode 1 leaves the plain flag on, and with that flag mode 1 adds no folder. Every name
// must therefore match that of a library whose mode was never set.
void TestLibraryImage::imageModeDayWhiteNeedsPlainOff()
{
    ProbeImage oImages;
    const ProbeImage oUntouched;
    oImages.setImageMode(1);
    for (int i = 0; i < ProbeImage::count(); ++i)
        QCOMPARE(ResourceImage::getModeFileName(oImages.entry(i)), ResourceImage::getModeFileName(oUntouched.entry(i)));
    QCOMPARE(oImages.getWinCtrlPath(0, ResourceImage::WG_WINCTRL_CLOSE, 0),
             std::string(":/WinCtrl/Widget/WinCtrl/A20/0.Close.png"));
}

// Varies kind, mode and the plain flag for the name "X". Modes 1 to 4 have a folder, and kinds 0
// to 3 may use it; all else gives the bare name.
void TestLibraryImage::modeFileName_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QString>("file");
    QTest::newRow("mode 0") << 0 << 0 << true << "X";
    // This row and the next differ only in the plain flag, which decides for mode 1.
    QTest::newRow("day white plain") << 0 << 1 << true << "X";
    QTest::newRow("day white") << 0 << 1 << false << "DayWhite/X";
    // Plain is set in the rows for modes 2, 3 and 4 and the folder still comes, so the flag holds
    // back mode 1 alone.
    QTest::newRow("day black") << 1 << 2 << true << "DayBlack/X";
    QTest::newRow("dusk") << 2 << 3 << true << "Dusk/X";
    QTest::newRow("night") << 3 << 4 << true << "Night/X";
    // Plain is off here, so only the mode being out of range can explain the bare name. The same
    // goes for the last two rows, where mode 3 is valid and the kind is what rules the folder out.
    QTest::newRow("mode 5") << 0 << 5 << false << "X";
    QTest::newRow("mode -1") << 0 << -1 << false << "X";
    QTest::newRow("sounds never") << 4 << 3 << false << "X";
    QTest::newRow("unset kind") << -1 << 3 << false << "X";
}

void TestLibraryImage::modeFileName()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(bool, plain);
    QFETCH(QString, file);
    // getModeFileName() is static and looks only at the entry it is given, so combinations can be
    // tried without a library.
    CResource oEntry;
    oEntry.iKind = kind;
    oEntry.iMode = mode;
    oEntry.bPlain = plain;
    oEntry.strName = "X";
    QCOMPARE(QString::fromStdString(ResourceImage::getModeFileName(oEntry)), file);
}

// The free function and the singleton must give the same object, so that a display mode set
// through one is seen through the other.
void TestLibraryImage::singletonIsOneTable()
{
    QCOMPARE(libraryImage(), Pattern::Singleton<LibraryImage>::instance());
    QCOMPARE(libraryImage()->getLedPath(0, 4), std::string(":/Led/Symbol/Led/A30/Gray.png"));
}

// The path doubles as the row's name, so a failure names the picture; each path may be listed only
// once if the names are to stay distinct.
void TestLibraryImage::loadedPictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const auto& picture : kLoadedPictures)
        QTest::newRow(picture.pszPath) << QString::fromLatin1(picture.pszPath) << QSize(picture.iWidth, picture.iHeight);
}

void TestLibraryImage::loadedPictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    libraryImage(); // registers the embedded pictures
    const QPixmap oPixmap(path);
    // Comes before the size check, because a picture that failed to load would otherwise only be
    // reported as one of size 0 by 0.
    QVERIFY2(!oPixmap.isNull(), qPrintable(path));
    QCOMPARE(oPixmap.size(), size);
    // A picture can load with the right size and still be blank; this catches that case.
    QVERIFY2(!Screenshot::isOneColour(oPixmap.toImage()), "nothing drawn");
}

void TestLibraryImage::contactSheetOfPictures()
{
    // Called here as well because test functions can be run one at a time, and the pictures must
    // be registered before contactSheet() loads them. One that fails to load leaves its ground
    // empty but does not fail this test; loadedPictures() is the check for that.
    libraryImage();
    VERIFY_SCREENSHOT_IMAGE(contactSheet(), "theme", "LibraryImagePictures");
}

// The contact sheet's check: a sheet where nothing was drawn is not written.
void TestLibraryImage::reviewPictureOfOneColourRefused_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<bool>("oneColour");
    // The format with alpha is needed for this image and for the one derived from it, which
    // differs in alpha only.
    QImage oTransparent(8, 8, QImage::Format_ARGB32);
    oTransparent.fill(Qt::transparent);
    QImage oWhite(8, 8, QImage::Format_RGB32);
    oWhite.fill(Qt::white);
    QImage oOnePixel = oWhite;
    // Writing the pixel detaches the copy, so oWhite stays white for its own row. The pixel is the
    // last one of the 8 by 8 image, so a scan that stops early would miss it.
    oOnePixel.setPixel(7, 7, qRgb(0, 0, 1));
    QImage oAlphaOnly = oTransparent;
    // Colour stays 0, 0, 0 and alpha goes from 0 to 1, so a comparison that ignores alpha would
    // take this image for one colour.
    oAlphaOnly.setPixel(0, 0, qRgba(0, 0, 0, 1));
    // An image without pixels counts as one colour, so it is refused like a blank one.
    QTest::newRow("null") << QImage() << true;
    QTest::newRow("transparent") << oTransparent << true;
    QTest::newRow("white") << oWhite << true;
    QTest::newRow("one pixel differs") << oOnePixel << false;
    QTest::newRow("alpha differs") << oAlphaOnly << false;
}

void TestLibraryImage::reviewPictureOfOneColourRefused()
{
    QFETCH(QImage, image);
    QFETCH(bool, oneColour);
    QCOMPARE(Screenshot::isOneColour(image), oneColour);
    // Only images that must be refused are passed to saveImage(), so this test is not meant to
    // leave a file behind. A refusal has three parts: a false result, an error text and no file at
    // the path.
    if (oneColour) {
        QString strError;
        QVERIFY(!Screenshot::saveImage(image, "theme", "Refused", &strError));
        QVERIFY(!strError.isEmpty());
        QVERIFY(!QFile::exists(Screenshot::filePath("theme", "Refused")));
    }
}

// Unlike the colour test, this one needs an application object, because QPixmap and text drawing
// depend on a running QGuiApplication.
QTEST_MAIN(TestLibraryImage)
#include "tst_LibraryImage.moc"
