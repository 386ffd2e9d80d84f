#pragma once
// Style records that describe the look of a widget; QtObjPalette turns them into style sheets.
//
// Every record holds non-owning pointers to its parts; the caller owns them and keeps them
// alive for the call. A null part leaves its properties out, and inside a part a value of -1
// (WG_COLOR_NONE for the unsigned colours) leaves that one property out, unless the field
// says otherwise. Colours are 0xRRGGBB, lengths whole pixels.

#include <QByteArray>
#include <QString>
#include <cstdint>

// "No colour": all bits set, the unsigned view of -1.
constexpr uint32_t WG_COLOR_NONE = 0xFFFFFFFFu;
// "No value" for the signed fields.
constexpr int WG_VALUE_NONE = -1;

enum WG_BORDER_EDGE_S : int {
    WG_BORDER_EDGE_NONE = 0,
    WG_BORDER_EDGE_SOLID = 1,
    WG_BORDER_EDGE_DOT_DASH = 2,
    WG_BORDER_EDGE_DOT_DOT_DASH = 3,
    WG_BORDER_EDGE_DOTTED = 4,
    WG_BORDER_EDGE_DOUBLE = 5,
    WG_BORDER_EDGE_GROOVE = 6,
    WG_BORDER_EDGE_INSET = 7,
    WG_BORDER_EDGE_OUTSET = 8,
    WG_BORDER_EDGE_RIDGE = 9,
};

enum WG_ALIGNMENT_S : int {
    WG_ALIGNMENT_LEFT = 0,
    WG_ALIGNMENT_TOP = 1,
    WG_ALIGNMENT_RIGHT = 2,
    WG_ALIGNMENT_BOTTOM = 3,
    WG_ALIGNMENT_CENTER = 4,
};

enum WG_ALIGN_POSITION_S : int {
    WG_ALIGN_POSITION_RELATIVE = 0,
    WG_ALIGN_POSITION_ABSOLUTE = 1,
};

enum WG_BOX_MODEL_SIDE : int {
    WG_BOX_MODEL_MARGIN = 0,
    WG_BOX_MODEL_BORDER = 1,
    WG_BOX_MODEL_PADDING = 2,
    WG_BOX_MODEL_CONTENT = 3,
};

// How a setter wraps its declarations: bare (-1), a rule for the named widget (0), or the
// descendant form of that rule (any other value), which Qt also applies to the widget itself.
enum STYLE_SHEET_COVER : int {
    STYLE_SHEET_COVER_ALL = -1,
    STYLE_SHEET_COVER_SELF = 0,
    STYLE_SHEET_COVER_CHILDREN = 1,
};

// Direction of a frame drawn as a line: Qt's frame shapes 4 (HLine) and 5 (VLine).
enum WG_LINE_DIRECTION_S : int {
    WG_LINE_DIRECTION_HORIZONTAL = 0,
    WG_LINE_DIRECTION_VERTICAL = 1,
};

// ---- Parts --------------------------------------------------------------------------------

struct SWidgetColor {
    uint32_t uiColor = WG_COLOR_NONE;
    uint32_t uiBackgroundColor = WG_COLOR_NONE;
    uint32_t uiSelectionColor = WG_COLOR_NONE;
    uint32_t uiSelectionBackgroundColor = WG_COLOR_NONE;
    uint32_t uiAlternateBackgroundColor = WG_COLOR_NONE;
};

// A linear gradient in the widget's 0..1 box; written whole, without -1 tests.
constexpr int WG_GRADIENT_MAX_STOPS = 4;
struct SWidgetGradientColor {
    float fX1 = 0.0f;
    float fY1 = 0.0f;
    float fX2 = 0.0f;
    float fY2 = 0.0f;
    int iStopCount = 0;  // 0..4; clamped when written
    float fStopPos[WG_GRADIENT_MAX_STOPS] = {0.0f, 0.0f, 0.0f, 0.0f};
    uint32_t uiStopColor[WG_GRADIENT_MAX_STOPS] = {0, 0, 0, 0};
};

struct WIDGET_FONT {
    int16_t iPixelSize = -1;   // written only when greater than 0
    uint32_t uiWeight = 0;     // 0 none, 1..9 for 100..900; clamped to 9 when written
    QByteArray strFamily;      // UTF-8; empty leaves it out
};

// The line of a border or of an outline. The width is always written.
struct WIDGET_BORDER_LINE {
    int iWidth = 0;
    int iStyle = WG_VALUE_NONE;     // WG_BORDER_EDGE_S
    uint32_t uiColor = WG_COLOR_NONE;
};

struct WIDGET_BORDER_RADIUS {
    int iRadius = WG_VALUE_NONE;
    int iTopLeft = WG_VALUE_NONE;
    int iTopRight = WG_VALUE_NONE;
    int iBottomRight = WG_VALUE_NONE;
    int iBottomLeft = WG_VALUE_NONE;
};

struct WIDGET_BORDER {
    WIDGET_BORDER_LINE* poLine = nullptr;
    WIDGET_BORDER_RADIUS* poRadius = nullptr;
};

// A border per side; style and colour are shared, and the colour is written whenever the
// style is set.
struct WIDGET_BORDER_SIDES {
    int iLeft = WG_VALUE_NONE;
    int iTop = WG_VALUE_NONE;
    int iRight = WG_VALUE_NONE;
    int iBottom = WG_VALUE_NONE;
    int iStyle = WG_VALUE_NONE;     // WG_BORDER_EDGE_S
    uint32_t uiColor = WG_COLOR_NONE;
};

struct WIDGET_PADDING {
    int iLeft = WG_VALUE_NONE;
    int iTop = WG_VALUE_NONE;
    int iRight = WG_VALUE_NONE;
    int iBottom = WG_VALUE_NONE;
};

struct WIDGET_MARGIN {
    int iLeft = WG_VALUE_NONE;
    int iTop = WG_VALUE_NONE;
    int iRight = WG_VALUE_NONE;
    int iBottom = WG_VALUE_NONE;
};

// Offsets of a sub-control.
struct WIDGET_POSITION {
    int iLeft = WG_VALUE_NONE;
    int iTop = WG_VALUE_NONE;
    int iRight = WG_VALUE_NONE;
    int iBottom = WG_VALUE_NONE;
};

struct WIDGET_SIZE {
    int iWidth = WG_VALUE_NONE;
    int iHeight = WG_VALUE_NONE;
};

struct WIDGET_OUTLINE {
    WIDGET_BORDER_LINE* poLine = nullptr;
};

struct WIDGET_STYLE {
    SWidgetColor* poColor = nullptr;
    WIDGET_FONT* poFont = nullptr;
    WIDGET_BORDER* poBorder = nullptr;
};

// ---- The program's own widgets ------------------------------------------------------------

struct WIDGET_SELECTOR_SWITCH {
    SWidgetColor* poSwitchColor = nullptr;
    SWidgetColor* poDisabledColor = nullptr;
    WIDGET_BORDER* poBorder = nullptr;       // its radii also round the knob
    WIDGET_FONT* poFont = nullptr;
    SWidgetColor* poKnobColor = nullptr;
};

struct WIDGET_COMBO_SUIT {
    SWidgetColor* poHoverColor = nullptr;
    SWidgetColor* poSelectedColor = nullptr;
};

struct WIDGET_DROP_MENU_BTN {
    SWidgetColor* poColor = nullptr;
    SWidgetGradientColor* poGradient = nullptr;
    WIDGET_BORDER* poBorder = nullptr;
    WIDGET_OUTLINE* poOutline = nullptr;
    QString strImage;
};

struct WIDGET_DROP_MENU_ITEM {
    SWidgetColor* poColor = nullptr;
    SWidgetColor* poCheckedColor = nullptr;
    SWidgetColor* poHoverColor = nullptr;
    SWidgetColor* poHoverCheckedColor = nullptr;
    WIDGET_FONT* poFont = nullptr;
    WIDGET_BORDER_LINE* poLine = nullptr;
};

struct WIDGET_GLOW_LABEL {
    SWidgetColor* poColor = nullptr;
    WIDGET_FONT* poFont = nullptr;
    WIDGET_PADDING* poPadding = nullptr;
};

struct WIDGET_AFFIXES_LABEL {
    SWidgetColor* poColor = nullptr;
    WIDGET_FONT* poFont = nullptr;
};

struct WIDGET_TASK_BAR {
    SWidgetColor* poColor = nullptr;
    WIDGET_BORDER* poBorder = nullptr;
    int iTextAlign = WG_ALIGNMENT_CENTER;   // WG_ALIGNMENT_S; always written
    SWidgetGradientColor* poChunkGradient = nullptr;
};

// ---- Buttons and labels -------------------------------------------------------------------

struct WIDGET_LABEL {
    SWidgetColor* poColor = nullptr;
    WIDGET_FONT* poFont = nullptr;
};

struct WIDGET_RADIO_BUTTON {
    SWidgetColor* poColor = nullptr;
    WIDGET_FONT* poFont = nullptr;
};

struct WIDGET_PUSH_BTN {
    SWidgetColor* poColor = nullptr;
    SWidgetColor* poPressedColor = nullptr;
    SWidgetColor* poCheckedColor = nullptr;
    WIDGET_FONT* poFont = nullptr;           // not written by the push-button sheet
    SWidgetGradientColor* poGradient = nullptr;
    WIDGET_BORDER* poBorder = nullptr;
    WIDGET_OUTLINE* poOutline = nullptr;     // not written: the sheet always has a zero outline
};

struct SToolBtnStateColor {
    uint32_t uiCheckedBorder = WG_COLOR_NONE;
    uint32_t uiDisabledBackground = WG_COLOR_NONE;
};

struct WIDGET_TOOL_BTN {
    SWidgetColor* poColor = nullptr;
    SWidgetGradientColor* poGradient = nullptr;
    SToolBtnStateColor* poStateColor = nullptr;
    WIDGET_BORDER* poBorder = nullptr;
    QString strImage;
};

struct WIDGET_CHECK_BOX {
    SWidgetColor* poColor = nullptr;
    SWidgetColor* poCheckedColor = nullptr;
    SWidgetColor* poUncheckedColor = nullptr;
    SWidgetColor* poDisabledColor = nullptr;
    WIDGET_FONT* poFont = nullptr;
    WIDGET_OUTLINE* poOutline = nullptr;
    QString strCheckedImage;
    QString strUncheckedImage;
};

struct WIDGET_GROUP_BTN {
    SWidgetColor* poColor = nullptr;
    SWidgetColor* poCheckedColor = nullptr;
    SWidgetGradientColor* poGradient = nullptr;
    WIDGET_BORDER* poBorder = nullptr;
    WIDGET_BORDER* poCheckedBorder = nullptr;
    WIDGET_FONT* poFont = nullptr;
    WIDGET_FONT* poCheckedFont = nullptr;
    int iCheckedAlign = WG_ALIGNMENT_CENTER;  // WG_ALIGNMENT_S; always written
};

// ---- Input widgets ------------------------------------------------------------------------

struct WIDGET_SPIN_BOX {
    SWidgetColor* poColor = nullptr;
    SWidgetColor* poDisabledColor = nullptr;
    SWidgetColor* poButtonHoverColor = nullptr;
    SWidgetColor* poButtonPressedColor = nullptr;
    WIDGET_BORDER* poBorder = nullptr;
    WIDGET_FONT* poFont = nullptr;
    WIDGET_SIZE* poButtonSize = nullptr;
    QString strUpImage;
    QString strDownImage;
};

struct WIDGET_COMBO_BOX {
    int16_t iItemHeight = -1;                // always written
    uint32_t uiItemColor = WG_COLOR_NONE;
    SWidgetColor* poColor = nullptr;
    SWidgetColor* poSelectedColor = nullptr;
    SWidgetColor* poDisabledColor = nullptr;
    SWidgetGradientColor* poViewGradient = nullptr;
    WIDGET_BORDER* poBorder = nullptr;       // its radii also shape the items
    WIDGET_PADDING* poPadding = nullptr;
    QString strArrowImage;
};

struct WIDGET_EDIT {
    SWidgetColor* poColor = nullptr;
    SWidgetColor* poReadOnlyColor = nullptr;
    const void* poReserved = nullptr;        // read by no sheet
    WIDGET_BORDER* poBorder = nullptr;
    WIDGET_PADDING* poPadding = nullptr;
    QString strArrowImage;
};

struct WIDGET_SLIDER {
    WIDGET_SIZE* poSize = nullptr;
    WIDGET_BORDER_RADIUS* poRadius = nullptr;
    WIDGET_SIZE* poGrooveSize = nullptr;
    WIDGET_BORDER_LINE* poGrooveLine = nullptr;
    WIDGET_MARGIN* poGrooveMargin = nullptr;
    WIDGET_SIZE* poPageSize = nullptr;
    WIDGET_BORDER_LINE* poPageLine = nullptr;
    SWidgetGradientColor* poSubPageGradient = nullptr;
    SWidgetColor* poAddPageColor = nullptr;
    WIDGET_SIZE* poHandleSize = nullptr;
    WIDGET_BORDER_LINE* poHandleLine = nullptr;
    SWidgetGradientColor* poHandleGradient = nullptr;
    WIDGET_MARGIN* poHandleMargin = nullptr;
};

// ---- Views and containers -----------------------------------------------------------------

struct WIDGET_TABLE_VIEW {
    SWidgetColor* poColor = nullptr;
    WIDGET_FONT* poFont = nullptr;
    WIDGET_BORDER* poBorder = nullptr;
};

struct WIDGET_HEADER_VIEW {
    WIDGET_SIZE* poSectionSize = nullptr;
    SWidgetColor* poColor = nullptr;
    QString strUpArrowImage;
    QString strDownArrowImage;
};

struct WIDGET_TAB {
    WIDGET_SIZE* poSize = nullptr;
    WIDGET_FONT* poFont = nullptr;
    SWidgetColor* poColor = nullptr;
    SWidgetColor* poSelectedColor = nullptr;
    WIDGET_BORDER_SIDES* poSides = nullptr;
    WIDGET_BORDER_SIDES* poSelectedSides = nullptr;
};

struct WIDGET_TAB_WIDGET {
    WIDGET_BORDER_SIDES* poPaneSides = nullptr;
    WIDGET_TAB* poTab = nullptr;
};

struct WIDGET_GROUP_BOX {
    SWidgetColor* poColor = nullptr;
    WIDGET_BORDER* poBorder = nullptr;
    WIDGET_MARGIN* poMargin = nullptr;
};
