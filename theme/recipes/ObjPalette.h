#pragma once
// ObjPalette: the application's theme recipes. Static functions only, no state.
//
// A tone composer fills the composer's style records (widgets/WidgetStyle.h) with colours of
// the colour table, fonts and pictures of the image library, lets QtObjPalette write the
// rules and returns the text. A recipe composes one sheet and installs it with setStyleSheet,
// replacing the widget's whole sheet: the last recipe applied to a widget wins. A null widget
// is ignored. GUI thread only: the colour table and the image library are created on first use.

#include "theme/LibraryImage.h"
#include "widgets/WidgetStyle.h"

#include <QString>

class CStyledItemDelegate;
class QWidget;

// The colour schemes of the tone composers. A value that a composer does not name (any value
// outside 0..6 included) gives the white tone.
enum WG_COLOR_TONE_S : int {
    WG_COLOR_TONE_WHITE = 0,
    WG_COLOR_TONE_BLACK = 1,
    WG_COLOR_TONE_SILVER = 2,
    WG_COLOR_TONE_GRAY = 3,
    WG_COLOR_TONE_CREAM = 4,
    WG_COLOR_TONE_BLUE = 5,
    WG_COLOR_TONE_NAVY = 6,
};

class ObjPalette
{
public:
    ObjPalette() = default;

    // ---- Tone composers (name, tone, descendant form, then what the kind needs) ----
    // The tone has no effect on the tab widget.
    static QString compTabWidgetColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bDescendant,
                                               const WIDGET_SIZE& oTabSize);
    static QString compPushButtonColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bDescendant,
                                                int iRadius);
    // The selector switch's sheets have fixed selectors: the name is not used.
    static QString compSelectorSwitchColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bOn);
    // Always descendant rules: they style the band and label inside the widget.
    static QString compCornerShapeColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bFramed,
                                                 bool bBold);
    static QString compLabelColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bDescendant);
    static QString compLineColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bDescendant,
                                          WG_LINE_DIRECTION_S eDirection);
    static QString compRadioBtnColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bDescendant);

    // ---- Tone composers of input widgets ----
    // szType: "QLineEdit", "QTextEdit", "QDateEdit" or "QTimeEdit"; only the date edit gets arrow rules.
    static QString compEditColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bDescendant,
                                          const char* szType);
    static QString compSpinBoxColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bDescendant,
                                             bool bHideButtons);
    static QString compComboBoxColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bDescendant,
                                              int iBorderWidth);
    static QString compCheckBoxColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bDescendant);

    // ---- White theme and tone setters ----
    // Gives every combo box inside the form the delegate (which the caller owns and which must
    // outlive them; no delegate is ever deleted), then installs the form's own rule followed by
    // the white theme.
    static void setWhiteThemeWgsStyle(QWidget* poForm, CStyledItemDelegate& oDelegate);
    static QString compWhiteThemeWgsStyle();
    static void setMainWidgetWhiteStyle(QWidget* poWidget);
    static void setTextEditWhiteStyle(QWidget* poWidget);
    static void setCornerTitleColorToneStyle(QWidget* poWidget, const QString& strName, WG_COLOR_TONE_S eTone);
    static void setPushBtnColorToneStyle(QWidget* poWidget, const QString& strName, WG_COLOR_TONE_S eTone);
    static void setSelectorSwitchColorToneStyle(QWidget* poWidget, const QString& strName, WG_COLOR_TONE_S eTone,
                                                bool bOn);

    // ---- Title bar, menu and window controls ----
    static void setRedLabelStyle(QWidget* poWidget);
    static void setAboutIconStyle(QWidget* poWidget);
    static void setHelpIconStyle(QWidget* poWidget);
    // The logo may be null.
    static void setBorderTitleStyle(QWidget* poLogo, QWidget* poTitle);
    static void setWidgetIconStyle(QWidget* poWidget, const QString& strPath);
    // uiBackground: 0xRRGGBB, or WG_COLOR_NONE for none.
    static void setWinCtrlIconStyle(QWidget* poWidget, unsigned int uiBackground, ResourceImage::WG_WINCTRL_S eWhich);
    static void setMainMenuStyle(QWidget* poWidget, const QString& strPath);
    static QString compMenuStyle(const QString& strName, const QString& strPath);

    // ---- Page recipes ----
    // The three panel recipes select the panel by its object name (generated when it has none).
    static void setGroupStyle(QWidget* poWidget, bool bHover);
    static void setHomeSatelliteGroupStyle(QWidget* poWidget);
    static void setSatelliteStatusStyle(QWidget* poWidget);
    static void setHomeTitleStyle(QWidget* poWidget);
    static void setHomeMoreLabelStyle(QWidget* poWidget);
    static void setAdvencedCfgMoreLabelStyle(QWidget* poWidget);
    static void setConfigVslDimStyle(QWidget* poWidget);
    static void setNormalTitleStyle(QWidget* poWidget);
    static void setBoldTextStyle(QWidget* poWidget, bool bBlack);
    static void setSatelliteMapStyle(QWidget* poWidget);
    // Only WG_COLOR_TONE_BLACK differs from the white look.
    static void setOtherVesselStyle(QWidget* poWidget, const QString& strName, WG_COLOR_TONE_S eTone);
    static void setConntStatusLabelStyle(QWidget* poWidget, bool bAlert);
    static void setAboutSoftwareNameLabelStyle(QWidget* poWidget);
    static void setAboutSoftwareVersionLabelStyle(QWidget* poWidget);
    // Leaves the widget as it is.
    static void setReportStatusStyle(QWidget* poWidget);
};
