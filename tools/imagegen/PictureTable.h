#pragma once
// The pictures the program embeds: where each lies, its size and what draws it.

#include <QSize>

class QPainter;

namespace ImageGen {

// Draws a picture into a transparent canvas of the picture's size, painter antialiased.
using DrawFunction = void (*)(QPainter& oPainter, const QSize& oSize);

struct SPicture {
    // <Kind>/<Group>/<Style>/<Name>.png below the resource folder; the kind selects the
    // collection and the group its resource prefix.
    const char* pszPath;
    int iWidth;
    int iHeight;
    DrawFunction pfnDraw;
};

// Every embedded picture, in no particular order.
const SPicture* pictureTable(int* piCount);

} // namespace ImageGen
