#pragma once
// Writes the drawn pictures and the resource collections that list them.

#include "PictureTable.h"

#include <QString>

namespace ImageGen {

// The collection a kind folder's pictures go to ("Widget" -> "ImageWidget"); empty if none.
QString collectionOf(const QString& strKind);

// Draws every picture into <strFolder>/<Kind>/<Group>/<Style>/<Name>.png and writes
// <strFolder>/<Collection>.qrc for the four collections, one resource prefix per group, so a
// picture's resource path is ":/<Group>/<Kind>/<Group>/<Style>/<Name>.png".
// On failure returns false with the reason in strError.
bool writeResources(const QString& strFolder, const SPicture* pPictures, int iCount, QString& strError);

} // namespace ImageGen
