#pragma once
// The system's table of 41 named colours, each a base colour with four darker shades.
// Style sheets, charts and plots read their colours from it by RESOURCE_COLOR_S.

#include "foundation/ColourShade.h"
#include "foundation/Singleton.h"

#include <QColor>

enum RESOURCE_COLOR_S : int {
    COLOR_RED = 0,
    COLOR_FIRE_BRICK,
    COLOR_ROSE,
    COLOR_PALE_VIOLET_RED,
    COLOR_ORANGE,
    COLOR_CORAL,
    COLOR_YELLOW,
    COLOR_GOLD,
    COLOR_PEACH_PUFF,
    COLOR_GOLDENROD,
    COLOR_PURPLE,              // 10
    COLOR_MAGENTA,
    COLOR_SLATE_BLUE,
    COLOR_DARK_SLATE_BLUE,
    COLOR_DEEP_NAVY,
    COLOR_GREEN,
    COLOR_LIME,
    COLOR_DARK_OLIVE_GREEN,
    COLOR_BLUE,
    COLOR_CYAN,
    COLOR_LIGHT_STEEL_BLUE,    // 20
    COLOR_SKY_BLUE,
    COLOR_DODGER_BLUE,
    COLOR_CORNFLOWER_BLUE,
    COLOR_ROYAL_BLUE,
    COLOR_NAVY,
    COLOR_MIDNIGHT_BLUE,
    COLOR_BROWN,
    COLOR_MAROON,
    COLOR_WHITE,
    COLOR_CREAM,               // 30
    COLOR_GRAY,
    COLOR_BLACK,
    COLOR_GRAY_121212,
    COLOR_GRAY_282828,
    COLOR_GRAY_333333,
    COLOR_GRAY_505050,
    COLOR_DIM_GRAY,
    COLOR_DARK_GRAY,
    COLOR_SILVER,
    COLOR_GRAY_ECECEC,         // 40
    RESOURCE_COLOR_COUNT
};

class ResourceColor
{
public:
    // Every entry from its base colour with four darker shades, all at brilliance 0.
    ResourceColor();
    virtual ~ResourceColor();

    // Every reader then gets the shade of that index; held within 0..4.
    virtual void setColorBrill(COLOR_BRILL_M eBrill);

    // A copy of the entry; an index outside the table gives a black entry.
    CColor getColor(RESOURCE_COLOR_S eIndex) const;
    // 0xRRGGBB of the entry's current shade.
    unsigned getHex(RESOURCE_COLOR_S eIndex) const { return getColor(eIndex).getHex(); }
    // The entry's current shade as an opaque colour.
    QColor getQColor(RESOURCE_COLOR_S eIndex) const;

    // The base colour of each entry, in index order.
    static unsigned baseHex(RESOURCE_COLOR_S eIndex);

protected:
    CColor aoColor[RESOURCE_COLOR_COUNT];
};

// The process-wide table, reached through Pattern::Singleton<LibraryColor>::instance().
class LibraryColor : public ResourceColor
{
public:
    LibraryColor() = default;
    ~LibraryColor() override;

    void setColorBrill(COLOR_BRILL_M eBrill) override;
};

inline LibraryColor* libraryColor() { return Pattern::Singleton<LibraryColor>::instance(); }
