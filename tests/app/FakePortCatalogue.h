#pragma once
// A port catalogue whose ports the test sets, for the view's port list.

#include "app/PortCatalogue.h"

class CFakePortCatalogue : public CPortCatalogue
{
public:
    QVector<SPortEntry> availablePorts() const override { return oPorts; }

    static SPortEntry port(const QString& strName, const QString& strDescription, bool bBusy = false)
    {
        SPortEntry oEntry;
        oEntry.strPortName = strName;
        oEntry.strSystemLocation = QStringLiteral("/dev/") + strName;
        oEntry.strDescription = strDescription;
        oEntry.bBusy = bBusy;
        return oEntry;
    }

    QVector<SPortEntry> oPorts;
};
