// Words of the enumerations and the declaration builders of the composer.

#include "widgets/QtObjPalette.h"

#include <algorithm>

namespace {

// Zero and negative numbers are written as they stand, such as "-3px"; leaving out unset values is
// the caller's task.
QString px(int iValue)
{
    return QString::number(iValue) + QLatin1String("px");
}

QString hexColor(uint32_t uiColor)
{
    // Pads to six digits, so 0xff becomes "#0000ff". Six is a minimum: a value with bits above the
    // lower 24 prints more digits.
    return QString::asprintf("#%06x", uiColor);
}

// A value of one decimal, as printf "%.1f" writes it (C locale, whatever the process locale).
QString oneDecimal(float fValue)
{
    // One decimal limits gradient positions to tenths: 0.52 and 0.54 both become "0.5".
    return QString::asprintf("%.1f", static_cast<double>(fValue));
}

// " word #rrggbb", the tail of a border or outline line.
QString compLineTail(int iStyle, uint32_t uiColor)
{
    // The leading blank lets the tail follow a width directly: the solid style with 0xff gives "
    // solid #0000ff".
    return QLatin1Char(' ') + QString::fromLatin1(QtObjPalette::getWgBorderStyleStr(static_cast<WG_BORDER_EDGE_S>(iStyle)))
           + QLatin1Char(' ') + hexColor(uiColor);
}

// "name:Npx<tail>;" for every side that is set, in the order left, top, right, bottom.
QString compSidesStr(const char* const aszNames[4], int iLeft, int iTop, int iRight, int iBottom,
                     const QString& strTail = QString())
{
    // The values pair with aszNames by index, so each caller's names must also run left, top,
    // right, bottom. With left 2, right 4, the other two unset and a tail of " solid #0000ff", the
    // "border-" names give "border-left:2px solid #0000ff;border-right:4px solid #0000ff;".
    const int aiValues[4] = {iLeft, iTop, iRight, iBottom};
    QString strText;
    for (int i = 0; i < 4; ++i) {
        if (aiValues[i] != WG_VALUE_NONE)
            strText += QLatin1String(aszNames[i]) + px(aiValues[i]) + strTail + QLatin1Char(';');
    }
    return strText;
}

// "<property>Npx", the line's tail when both style and colour are set, ";". The width is
// always written.
QString compLineStr(const char* szProperty, const WIDGET_BORDER_LINE* poLine)
{
    // A null line returns before the semicolon is added, so callers can join the result without a
    // stray separator.
    if (!poLine)
        return QString();
    QString strText = QLatin1String(szProperty) + px(poLine->iWidth);
    // Style and colour go together or not at all: width 1, solid and 0x112233 under "border:" give
    // "border:1px solid #112233;", while either one missing gives "border:1px;".
    if (poLine->iStyle != WG_VALUE_NONE && poLine->uiColor != WG_COLOR_NONE)
        strText += compLineTail(poLine->iStyle, poLine->uiColor);
    return strText + QLatin1Char(';');
}

// Maps a weight index to a CSS weight. Entry 0 is not reached, because compFontStyleStr skips a
// zero weight.
const uint16_t kFontWeights[10] = {0, 100, 200, 300, 400, 500, 600, 700, 800, 900};

} // namespace

QByteArray QtObjPalette::getWgBorderStyleStr(WG_BORDER_EDGE_S eStyle)
{
    // Indexed directly by the enumeration value, so the words must stay in the order of
    // WG_BORDER_EDGE_S.
    static const char* const aszWords[] = {"",       "solid", "dot-dash", "dot-dot-dash", "dotted",
                                           "double", "groove", "inset",   "outset",       "ridge"};
    // compLineTail casts a plain int to this enumeration, so a number outside it can arrive; the
    // test keeps the index within the table.
    if (eStyle < WG_BORDER_EDGE_SOLID || eStyle > WG_BORDER_EDGE_RIDGE)
        return QByteArray();
    return QByteArray(aszWords[eStyle]);
}

QString QtObjPalette::getWgAligStyleStr(WG_ALIGNMENT_S eAlign)
{
    static const char* const aszWords[] = {"left", "top", "right", "bottom", "center"};
    // As with the border words, the range is tested before the value is used as an index, so the
    // table and the enumeration must change together.
    if (eAlign < WG_ALIGNMENT_LEFT || eAlign > WG_ALIGNMENT_CENTER)
        return QString();
    return QLatin1String(aszWords[eAlign]);
}

QString QtObjPalette::getWgPositionStyleStr(WG_ALIGN_POSITION_S ePosition)
{
    // There is no default branch: an unlisted value leaves the switch and gets the empty text
    // below, and a compiler can still warn of an unhandled enumerator.
    switch (ePosition) {
    case WG_ALIGN_POSITION_RELATIVE: return QStringLiteral("relative");
    case WG_ALIGN_POSITION_ABSOLUTE: return QStringLiteral("absolute");
    }
    return QString();
}

QString QtObjPalette::getWgBoxModelStyleStr(WG_BOX_MODEL_SIDE eSide)
{
    switch (eSide) {
    case WG_BOX_MODEL_MARGIN: return QStringLiteral("margin");
    case WG_BOX_MODEL_BORDER: return QStringLiteral("border");
    case WG_BOX_MODEL_PADDING: return QStringLiteral("padding");
    case WG_BOX_MODEL_CONTENT: return QStringLiteral("content");
    }
    return QString();
}

QString QtObjPalette::compColorStyleStr(const SWidgetColor* poColor, bool bAlpha)
{
    if (!poColor)
        return QString();
    // Eight digits put the alpha first, as Qt reads "#AARRGGBB". 0x00ff0000 becomes "#00ff0000"
    // with alpha, fully transparent, and "#ff0000" without.
    const char* szFormat = bAlpha ? "#%08x" : "#%06x";
    // The order of this table is the order of the declarations in the sheet. Each name carries its
    // colon, so a new colour needs only a new row.
    const struct {
        const char* szName;
        uint32_t uiValue;
    } aFields[] = {
        {"color:", poColor->uiColor},
        {"background-color:", poColor->uiBackgroundColor},
        {"selection-color:", poColor->uiSelectionColor},
        {"selection-background-color:", poColor->uiSelectionBackgroundColor},
        {"alternate-background-color:", poColor->uiAlternateBackgroundColor},
    };
    QString strText;
    for (const auto& oField : aFields) {
        // WG_COLOR_NONE marks a colour as unset; its property is then left out and the widget
        // keeps what other rules give it.
        if (oField.uiValue != WG_COLOR_NONE)
            strText += QLatin1String(oField.szName) + QString::asprintf(szFormat, oField.uiValue) + QLatin1Char(';');
    }
    return strText;
}

QString QtObjPalette::compFontStyleStr(const WIDGET_FONT* poFont)
{
    if (!poFont)
        return QString();
    QString strText;
    // A size of 0 or less counts as unset. Size 12, weight 7 and family Tahoma give
    // "font-size:12px;font-weight:700;font-family:"Tahoma";".
    if (poFont->iPixelSize > 0)
        strText += QLatin1String("font-size:") + px(poFont->iPixelSize) + QLatin1Char(';');
    // The weight is an index into kFontWeights, not a CSS weight: 4 gives 400, but passing 400 is
    // held to 9 and gives 900.
    if (poFont->uiWeight != 0) {
        // An index above the table stands for the heaviest weight rather than reading past it.
        const uint32_t uiIndex = std::min<uint32_t>(poFont->uiWeight, 9);
        strText += QLatin1String("font-weight:") + QString::number(kFontWeights[uiIndex]) + QLatin1Char(';');
    }
    // The quotes keep a family name with blanks in one piece.
    if (!poFont->strFamily.isEmpty())
        strText += QLatin1String("font-family:\"") + QString::fromUtf8(poFont->strFamily) + QLatin1String("\";");
    return strText;
}

QString QtObjPalette::compBorderStyleStr(const WIDGET_BORDER* poBorder)
{
    if (!poBorder)
        return QString();
    // Either part may be null on its own, since both builders turn null into empty text.
    return compBorderLineStyleStr(poBorder->poLine) + compBorderRadiusStyleStr(poBorder->poRadius);
}

QString QtObjPalette::compBorderLineStyleStr(const WIDGET_BORDER_LINE* poLine)
{
    return compLineStr("border:", poLine);
}

QString QtObjPalette::compBorderRadiusStyleStr(const WIDGET_BORDER_RADIUS* poRadius)
{
    if (!poRadius)
        return QString();
    // The general radius stands before the corners because a later declaration overrides an
    // earlier one. Radius 4 with top left 8 gives "border-radius:4px;border-top-left-radius:8px;",
    // which rounds three corners by 4 and one by 8.
    const struct {
        const char* szName;
        int iValue;
    } aFields[] = {
        {"border-radius:", poRadius->iRadius},
        {"border-top-left-radius:", poRadius->iTopLeft},
        {"border-top-right-radius:", poRadius->iTopRight},
        {"border-bottom-right-radius:", poRadius->iBottomRight},
        {"border-bottom-left-radius:", poRadius->iBottomLeft},
    };
    QString strText;
    for (const auto& oField : aFields) {
        if (oField.iValue != WG_VALUE_NONE)
            strText += QLatin1String(oField.szName) + px(oField.iValue) + QLatin1Char(';');
    }
    return strText;
}

QString QtObjPalette::compBorderSidesStyleStr(const WIDGET_BORDER_SIDES* poSides)
{
    if (!poSides)
        return QString();
    // The colour is not tested: only the style decides whether the tail is written.
    const QString strTail = poSides->iStyle != WG_VALUE_NONE ? compLineTail(poSides->iStyle, poSides->uiColor) : QString();
    static const char* const aszNames[4] = {"border-left:", "border-top:", "border-right:", "border-bottom:"};
    // One style and one colour serve all four sides; only the widths differ. Unlike compLineStr, a
    // record with a style must also carry a colour.
    return compSidesStr(aszNames, poSides->iLeft, poSides->iTop, poSides->iRight, poSides->iBottom, strTail);
}

QString QtObjPalette::compGradientColorStyleStr(const SWidgetGradientColor* poGradient)
{
    if (!poGradient)
        return QString();
    // A vertical run from red to blue gives "background: qlineargradient(x1:0.0, y1:0.0, x2:0.0,
    // y2:1.0, stop:0.0 #ff0000, stop:1.0 #0000ff);".
    QString strText = QLatin1String("background: qlineargradient(");
    strText += QLatin1String("x1:") + oneDecimal(poGradient->fX1) + QLatin1String(", y1:") + oneDecimal(poGradient->fY1)
               + QLatin1String(", x2:") + oneDecimal(poGradient->fX2) + QLatin1String(", y2:")
               + oneDecimal(poGradient->fY2);
    // The record holds four stops; a count outside 0..4 must not read past them.
    const int iStops = std::clamp(poGradient->iStopCount, 0, WG_GRADIENT_MAX_STOPS);
    // Each stop brings its own leading comma, so the list needs no trimming and closes properly
    // even with no stops. Stops are written in stored order, without sorting.
    for (int i = 0; i < iStops; ++i) {
        strText += QLatin1String(", stop:") + oneDecimal(poGradient->fStopPos[i]) + QLatin1Char(' ')
                   + hexColor(poGradient->uiStopColor[i]);
    }
    return strText + QLatin1String(");");
}

QString QtObjPalette::compImageStyleStr(const QString& strPath)
{
    // The path goes in unquoted and untested: an empty one still writes "image: url();", whereas
    // compBackgroundImageStyleStr writes nothing.
    return QLatin1String("image: url(") + strPath + QLatin1String(");");
}

QString QtObjPalette::compBackgroundImageStyleStr(const QString& strPath, WG_ALIGNMENT_S eAlignFirst,
                                                  WG_ALIGNMENT_S eAlignSecond)
{
    if (strPath.isEmpty())
        return QString();
    // The two alignments are written in the order given: left and top become "background-position:
    // left top;". The origin and repeat fragments are fixed.
    return QLatin1String("background-image: url(") + strPath + QLatin1String(");") + QLatin1String("background-position: ")
           + getWgAligStyleStr(eAlignFirst) + QLatin1Char(' ') + getWgAligStyleStr(eAlignSecond) + QLatin1Char(';')
           + QLatin1String("background-origin: content;") + QLatin1String("background-repeat: none;");
}

QString QtObjPalette::compSizeStyleStr(const WIDGET_SIZE* poSize)
{
    if (!poSize)
        return QString();
    QString strText;
    // Width and height are independent: a record with only width 20 gives "width:20px;".
    if (poSize->iWidth != WG_VALUE_NONE)
        strText += QLatin1String("width:") + px(poSize->iWidth) + QLatin1Char(';');
    if (poSize->iHeight != WG_VALUE_NONE)
        strText += QLatin1String("height:") + px(poSize->iHeight) + QLatin1Char(';');
    return strText;
}

QString QtObjPalette::compPaddingStyleStr(const WIDGET_PADDING* poPadding)
{
    if (!poPadding)
        return QString();
    static const char* const aszNames[4] = {"padding-left:", "padding-top:", "padding-right:", "padding-bottom:"};
    // No tail is passed, so each side that is set ends right after its width, as in
    // "padding-left:4px;".
    return compSidesStr(aszNames, poPadding->iLeft, poPadding->iTop, poPadding->iRight, poPadding->iBottom);
}

QString QtObjPalette::compMarginStyleStr(const WIDGET_MARGIN* poMargin)
{
    if (!poMargin)
        return QString();
    // Keeps the left, top, right, bottom order that compSidesStr expects; another order would put
    // a value under the wrong side.
    static const char* const aszNames[4] = {"margin-left:", "margin-top:", "margin-right:", "margin-bottom:"};
    return compSidesStr(aszNames, poMargin->iLeft, poMargin->iTop, poMargin->iRight, poMargin->iBottom);
}

QString QtObjPalette::compPositionStyleStr(const WIDGET_POSITION* poPosition)
{
    if (!poPosition)
        return QString();
    static const char* const aszNames[4] = {"left:", "top:", "right:", "bottom:"};
    // The same helper writes the offsets, so a side left unset has no declaration at all rather
    // than a zero offset.
    return compSidesStr(aszNames, poPosition->iLeft, poPosition->iTop, poPosition->iRight, poPosition->iBottom);
}

// A height of 20 gives "min-height:20px"; any declaration appended to it needs a semicolon first.
QString QtObjPalette::compMinHeightStyleStr(int iHeight)
{
    // No semicolon: the caller decides what follows.
    return QLatin1String("min-height:") + px(iHeight);
}

QString QtObjPalette::compTextAlignStyleStr(WG_ALIGNMENT_S eAlign)
{
    // The property is written for any value; the word comes from getWgAligStyleStr, so center
    // gives "text-align:center;".
    return QLatin1String("text-align:") + getWgAligStyleStr(eAlign) + QLatin1Char(';');
}

QString QtObjPalette::compOutlineLineStyleStr(const WIDGET_BORDER_LINE* poLine)
{
    return compLineStr("outline-width:", poLine);
}

QString QtObjPalette::compOutlineStyleStr(const WIDGET_OUTLINE* poOutline)
{
    if (!poOutline)
        return QString();
    // A record whose line pointer is null also gives empty text, through compLineStr.
    return compOutlineLineStyleStr(poOutline->poLine);
}

QString QtObjPalette::compSelectorStyleSheet(const QString& strName, const QByteArray& strType,
                                             const QByteArray& strSubControl, const QByteArray& strState,
                                             bool bDescendant, const QString& strBody)
{
    // The name is kept as Unicode, while type, sub-control and state are read as Latin-1.
    const QString strId = strName.isEmpty() ? QString() : QLatin1Char('#') + strName;
    const QString strType16 = QString::fromLatin1(strType);
    // The sub-control stands before the state, as Qt's selector syntax requires: "::indicator" and
    // ":checked" join to "::indicator:checked".
    const QString strTail = QString::fromLatin1(strSubControl) + QString::fromLatin1(strState);
    // For name ok, type QPushButton and state ":hover", false gives "QPushButton#ok:hover", which
    // matches the named button itself; true gives "#ok QPushButton:hover", which matches buttons
    // inside the widget named ok. With an empty name the first form matches every button in the
    // sheet's reach.
    const QString strSelector =
        bDescendant ? strId + QLatin1Char(' ') + strType16 + strTail : strType16 + strId + strTail;
    return strSelector + QLatin1String(" {") + strBody + QLatin1Char('}');
}
