#pragma once
// The serial ports the connection strip offers. The view asks a catalogue instead of
// QSerialPortInfo directly, so that the simulated transponder's pseudo-terminal (which
// QSerialPortInfo never lists) can be offered, and tests can hand in their own ports.

#include <QString>
#include <QVector>

struct SPortEntry
{
    QString strPortName;        // what QSerialPort opens (a short name or a full path)
    QString strSystemLocation;  // the full device path
    QString strDescription;
    bool bBusy = false;         // held by another program
};

class CPortCatalogue
{
public:
    virtual ~CPortCatalogue() = default;
    // The ports present now, in no particular order.
    virtual QVector<SPortEntry> availablePorts() const = 0;
};

// The ports of the operating system, plus the simulated transponder's port when the
// environment variable VELTA_SIM_PORT names an existing path.
class CSystemPortCatalogue : public CPortCatalogue
{
public:
    static constexpr const char* SIM_PORT_VARIABLE = "VELTA_SIM_PORT";
    // The device's own description, so the first fill puts it first.
    static constexpr const char* SIM_PORT_DESCRIPTION = "AIS Virtual Com";

    QVector<SPortEntry> availablePorts() const override;

    // The simulated port's entry; false when the variable is unset or names no existing path.
    static bool simulatedPort(SPortEntry* poEntry);
};

// The two orders of the port list: the first fill puts "AIS Virtual Com" ports first;
// both then sort "COM<n>" ports by n, other names after them in natural order
// (ttyUSB2 before ttyUSB10). A strict total order: ties fall back to the location.
namespace PortOrder {
bool lessFirstFill(const SPortEntry& a, const SPortEntry& b);
bool lessRefresh(const SPortEntry& a, const SPortEntry& b);
void sortPorts(QVector<SPortEntry>* poPorts, bool bFirstFill);
} // namespace PortOrder
