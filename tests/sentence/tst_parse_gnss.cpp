// GNSS, heading and speed sentences: their parsers and the GPS and sensor records they fill,
// with the validity stamps of the library clock.
#include <QtTest>

#include "ParseTestHelpers.h"
#include "sentence/GlobalRecords.h"
#include "sentence/LibraryClock.h"
#include "sentence/LibraryReset.h"

#include <cstring>
#include <string>

using ParseTest::parseBody;

namespace {

// The time that testClock hands to the library; it moves only when a test changes it, so stamps
// can be compared exactly.
uint64_t gNowMs = 0;
uint64_t testClock() { return gNowMs; }

// Changing gNowMs is not enough: the library takes the new time over in T1msTimerEvent, and only
// sentences parsed after that carry the new stamp.
void advanceClock(uint64_t ms)
{
    gNowMs += ms;
    T1msTimerEvent();
}

// Looks up CurGpsPort on each call and returns the live global record, so a check made after a
// parse sees what that parse stored.
const GPS_Data& gps() { return GpsData[CurGpsPort]; }

}  // namespace

// The tests work at two levels: the fields Parser leaves in the sentence record, and what is then
// stored in the global records GpsData and EXTGnssData with validity flags and time stamps.
class TestParseGnss : public QObject {
    Q_OBJECT

private slots:
    // The order matters. SensorInitial stamps the records with the library's current time, so the
    // test clock has to be installed and ticked to 0 first. It also sets the last formatter to
    // XXX, which nothingStoredOnFailure relies on.
    void init()
    {
        I62_ResetLibrary();
        gNowMs = 0;
        I62_SetMillisecondSource(&testClock);
        T1msTimerEvent();
        SensorInitial();
    }

    // A number after the formatter in a row name is mostly the comma count, which selects the
    // accepted form. A wrong count and a value out of range both give 8, so a row with a bad value
    // keeps a valid count.
    void commaForms_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("result");
        QTest::newRow("GGA") << "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,," << 0;
        // GGA refuses 13 satellites, while the GNS rows below are accepted with the same 13.
        QTest::newRow("GGA 13 satellites") << "$GPGGA,123519,4807.038,N,01131.000,E,1,13,0.9,545.4,M,46.9,M,," << 8;
        QTest::newRow("GGA HDOP 99.9") << "$GPGGA,123519,4807.038,N,01131.000,E,1,08,99.9,545.4,M,46.9,M,," << 0;
        QTest::newRow("GGA HDOP 100") << "$GPGGA,123519,4807.038,N,01131.000,E,1,08,100.0,545.4,M,46.9,M,," << 8;
        QTest::newRow("GGA station 1024") << "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,1024" << 8;
        // One trailing comma fewer than the accepted 14, though the missing field would have been
        // blank anyway.
        QTest::newRow("GGA 13 commas") << "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M," << 8;
        QTest::newRow("GLL 7") << "$GPGLL,4916.45,N,12311.12,W,225444,A,A" << 0;
        // The last field, the mode, may be left out; dropping the status before it as well is
        // refused.
        QTest::newRow("GLL 6") << "$GPGLL,4916.45,N,12311.12,W,225444,A" << 0;
        QTest::newRow("GLL 5") << "$GPGLL,4916.45,N,12311.12,W,225444" << 8;
        // Three lengths are valid: 11 commas end at the variation direction, 12 add the mode and
        // 13 add the navigation status.
        QTest::newRow("RMC 13") << "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W,A,S" << 0;
        QTest::newRow("RMC 12") << "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W,A" << 0;
        QTest::newRow("RMC 11") << "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W" << 0;
        QTest::newRow("RMC 10") << "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1" << 8;
        // 17 commas: mode and fix type, twelve satellite ids of which some are blank, and three
        // DOP values.
        QTest::newRow("GSA") << "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1" << 0;
        // Three leading fields plus four per satellite: 7, 11, 15 or 19 commas for one to four
        // blocks.
        QTest::newRow("GSV 1 block") << "$GPGSV,3,1,11,03,03,111,00" << 0;
        QTest::newRow("GSV 4 blocks") << "$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00" << 0;
        QTest::newRow("GSV azimuth 360") << "$GPGSV,3,1,11,03,03,360,00" << 8;
        QTest::newRow("GSV elevation 91") << "$GPGSV,3,1,11,03,91,111,00" << 8;
        QTest::newRow("GSV SNR 100") << "$GPGSV,3,1,11,03,03,111,100" << 8;
        // 9 commas is neither 3 + 4n nor 3 + 4n + 1, so the second block is cut short.
        QTest::newRow("GSV 9 commas") << "$GPGSV,3,1,11,03,03,111,00,04,15" << 8;
        // NMEA 4.10: one more trailing field (system or signal id), and no other count.
        QTest::newRow("GSA 4.10") << "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1,1" << 0;
        QTest::newRow("GSA 19 commas") << "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1,1,1" << 8;
        // With one id missing, the DOP values would move up into the wrong places.
        QTest::newRow("GSA 16 commas") << "$GPGSA,A,3,04,05,,09,12,,,24,,,,2.5,1.3,2.1" << 8;
        QTest::newRow("GSV 4.10 1 block") << "$GPGSV,3,1,11,03,03,111,00,1" << 0;
        QTest::newRow("GSV 4.10 4 blocks") << "$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00,8" << 0;
        // The extra id does not relax the range checks: 100 is still read as the SNR and refused.
        QTest::newRow("GSV 4.10 SNR 100") << "$GPGSV,3,1,11,03,03,111,100,1" << 8;
        QTest::newRow("GSV 21 commas") << "$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00,8,1" << 8;
        QTest::newRow("GSV 6 commas") << "$GPGSV,3,1,11,03,03,111" << 8;
        QTest::newRow("GSV 5 commas") << "$GPGSV,3,1,11,03,03" << 8;
        // 4 commas would fit 3 + 4n + 1 with n = 0, but the form with a trailing id needs at least
        // one block.
        QTest::newRow("GSV 4 commas") << "$GPGSV,1,1,00,1" << 8;
        QTest::newRow("VTG 9") << "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A" << 0;
        QTest::newRow("VTG 8") << "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K" << 0;
        // A unit has to be a single letter.
        QTest::newRow("VTG unit KK") << "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,KK,A" << 8;
        QTest::newRow("ZDA") << "$GPZDA,201530.00,04,07,2002,00,00" << 0;
        QTest::newRow("ZDA day 0") << "$GPZDA,201530.00,00,07,2002,00,00" << 8;
        // The zone hours are accepted from -13 to 13, and the row with 14 is refused.
        QTest::newRow("ZDA zone -13") << "$GPZDA,201530.00,04,07,2002,-13,00" << 0;
        QTest::newRow("ZDA zone 13") << "$GPZDA,201530.00,04,07,2002,13,00" << 0;
        QTest::newRow("ZDA zone 14") << "$GPZDA,201530.00,04,07,2002,14,00" << 8;
        QTest::newRow("ZDA month 13") << "$GPZDA,201530.00,04,13,2002,00,00" << 8;
        QTest::newRow("ZDA minutes 60") << "$GPZDA,201530.00,04,07,2002,00,60" << 8;
        // Day, month and zone have ranges, but the year is taken as it comes, even with six
        // digits.
        QTest::newRow("ZDA year unchecked") << "$GPZDA,201530.00,04,07,200200,00,00" << 0;
        QTest::newRow("GBS") << "$GPGBS,015509.00,-0.031,-0.186,0.219,19,0.000,-0.354,6.972" << 0;
        QTest::newRow("DTM") << "$GPDTM,W84,,0.0,N,0.0,E,0.0,W84" << 0;
        QTest::newRow("GNS 12") << "$GPGNS,014035.00,4332.69262,S,17235.48549,E,RR,13,0.9,25.63,11.24,," << 0;
        QTest::newRow("GNS 13") << "$GPGNS,014035.00,4332.69262,S,17235.48549,E,RR,13,0.9,25.63,11.24,,,S" << 0;
        QTest::newRow("GNS 11") << "$GPGNS,014035.00,4332.69262,S,17235.48549,E,RR,13,0.9,25.63,11.24," << 8;
        QTest::newRow("GST") << "$GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031" << 0;
        // RMA and WPL have no group, yet they are parsed and their forms checked like the others.
        QTest::newRow("RMA") << "$GPRMA,A,4916.45,N,12311.12,W,,,,,," << 0;
        QTest::newRow("RMA short") << "$GPRMA,A,4916.45,N" << 8;
        QTest::newRow("WPL") << "$GPWPL,4807.038,N,01131.000,E,WPTNME" << 0;
        QTest::newRow("HDT") << "$HEHDT,123.4,T" << 0;
        // A blank field at the end still counts: the third comma alone gets the line refused.
        QTest::newRow("HDT 3 commas") << "$HEHDT,123.4,T," << 8;
        QTest::newRow("ROT") << "$HEROT,-3.5,A" << 0;
        QTest::newRow("VBW") << "$VDVBW,1.0,0.1,A,1.1,0.2,A" << 0;
        QTest::newRow("OSD 9") << "$RAOSD,35.1,A,36.0,P,10.2,P,15.3,0.1,N" << 0;
        QTest::newRow("OSD 8") << "$RAOSD,35.1,A,36.0,P,10.2,P,15.3,0.1" << 8;
        QTest::newRow("RSD") << "$RARSD,1,2,3,4,5,6,7,8,9,10,11,N,H" << 0;
        QTest::newRow("TTM") << "$RATTM,11,1.2,45.0,T,10.0,90.0,T,0.5,3.0,N,TGT,T,,123519,A" << 0;
    }

    void commaForms()
    {
        QFETCH(QString, body);
        QFETCH(int, result);
        I61162_Data_Structure sentence;
        QCOMPARE(parseBody(body.toStdString(), &sentence), result);
    }

    void ggaFields()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$GPGGA,123519,4807.038,N,01131.000,W,1,08,0.9,545.4,M,46.9,M,,", &s), 0);
        QCOMPARE(int(s.group), int(I62_GROUP_GPS));
        QCOMPARE(int(s.data.gga.utc.hour), 12);
        // 4807.038 is degrees and minutes: 48 + 7.038 / 60 = 48.1173.
        QVERIFY(qAbs(s.data.gga.position.latitude - 48.1173) < 1e-4);
        // West turns the sign: 01131.000 is 11 + 31 / 60 = 11.5167, stored as a negative value.
        QVERIFY(s.data.gga.position.longitude < -11.5);
        QCOMPARE(int(s.data.gga.satellites), 8);
        QCOMPARE(s.data.gga.altitudeUnit, 'M');
        // Blank fields are stored as values that cannot occur: -100000 for the age and 0xFFFF for
        // the station, whose valid numbers stop below 1024.
        QCOMPARE(s.data.gga.dgpsAge, -100000.0f);
        QCOMPARE(int(s.data.gga.dgpsStation), 0xFFFF);
    }

    void rmcForms()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W", &s), 0);
        QCOMPARE(s.data.rmc.variationDirection, 'W');
        // 128 marks a character field that is absent. The cast is needed because plain char may be
        // signed, and the same byte would then compare as -128.
        QCOMPARE(int(uint8_t(s.data.rmc.mode)), 128);
        QCOMPARE(int(uint8_t(s.data.rmc.navStatus)), 128);
        // Blank variation fields still count as commas, so D is the twelfth field and is read as
        // the mode.
        QCOMPARE(parseBody("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,,,D", &s), 0);
        QCOMPARE(int(uint8_t(s.data.rmc.variationDirection)), 128);
        QCOMPARE(s.data.rmc.mode, 'D');
        QCOMPARE(int(uint8_t(s.data.rmc.navStatus)), 128);
        QCOMPARE(parseBody("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W,A,S", &s), 0);
        QCOMPARE(s.data.rmc.navStatus, 'S');
        // The two-digit year is added to 2000, so 94 becomes 2094.
        QCOMPARE(int(s.data.rmc.date.year), 2094);
        QVERIFY(qAbs(s.data.rmc.sog - 22.4f) < 1e-4f);
    }

    void gsvBlocks()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$GPGSV,3,1,11,03,03,111,00", &s), 0);
        // (7 commas - 3) / 4 = 1 block.
        QCOMPARE(int(s.data.gsv.blockCount), 1);
        QCOMPARE(int(s.data.gsv.azimuths[0]), 111);
        // Slots beyond blockCount are marked too, not left at 0, since 0 is a valid elevation,
        // azimuth and SNR. The azimuth needs the wider marker 0xFFFF because 128 degrees is a real
        // azimuth.
        for (int k = 1; k < 4; ++k) {
            QCOMPARE(int(s.data.gsv.satelliteIds[k]), 128);
            QCOMPARE(int(s.data.gsv.elevations[k]), 128);
            QCOMPARE(int(s.data.gsv.snrs[k]), 128);
            QCOMPARE(int(s.data.gsv.azimuths[k]), 0xFFFF);
        }
        QCOMPARE(int(gps().gsvCount), 1);
        // The total comes from the third field, so it is 11 although this line describes one
        // satellite.
        QCOMPARE(int(gps().satellitesInView), 11);
    }

    // The extra trailing id of NMEA 4.10 is ignored; the fields before it read as in the older form.
    void nmea410Fields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("olderForm");
        QTest::newRow("GSA") << "$GPGSA,A,3,07,30,19,11,15,,,,,,,,2.88,1.20,2.62,1*10\r\n"
                             << "$GPGSA,A,3,07,30,19,11,15,,,,,,,,2.88,1.20,2.62";
        QTest::newRow("GSV 4 blocks") << "$GPGSV,3,1,11,07,79,048,42,30,62,293,46,19,33,216,39,11,27,069,44,1*65\r\n"
                                      << "$GPGSV,3,1,11,07,79,048,42,30,62,293,46,19,33,216,39,11,27,069,44";
        QTest::newRow("GSV 2 blocks") << "$GLGSV,3,3,10,72,22,332,,87,05,023,31,1*77\r\n"
                                      << "$GLGSV,3,3,10,72,22,332,,87,05,023,31";
    }
    void nmea410Fields()
    {
        QFETCH(QString, line);
        QFETCH(QString, olderForm);
        I61162_Data_Structure s;
        // The line brings its own checksum and line end and so goes through parse; the older form
        // has neither and needs parseBody.
        QCOMPARE(ParseTest::parse(line.toStdString(), &s), 0);
        I61162_Data_Structure older;
        QCOMPARE(parseBody(olderForm.toStdString(), &older), 0);
        if (line.contains("GSA")) {
            QCOMPARE(s.data.gsa.mode, 'A');
            QCOMPARE(int(s.data.gsa.fixType), 3);
            QCOMPARE(int(s.data.gsa.satelliteIds[4]), 15);
            // The sixth id is blank; the five satellites before it fill slots 0 to 4.
            QCOMPARE(int(s.data.gsa.satelliteIds[5]), 128);
            QCOMPARE(s.data.gsa.pdop, 2.88f);
            QCOMPARE(s.data.gsa.hdop, 1.20f);
            // If the trailing 1 were taken for a DOP, the three values would be shifted and this
            // one would be 1.
            QCOMPARE(s.data.gsa.vdop, 2.62f);
            QVERIFY(std::memcmp(s.data.gsa.satelliteIds, older.data.gsa.satelliteIds, sizeof(s.data.gsa.satelliteIds)) == 0);
            QCOMPARE(s.data.gsa.vdop, older.data.gsa.vdop);
        } else {
            const I62_GSV& a = s.data.gsv;
            const I62_GSV& b = older.data.gsv;
            QVERIFY(a.blockCount >= 2);
            QCOMPARE(a.blockCount, b.blockCount);
            QCOMPARE(a.satellitesInView, b.satellitesInView);
            // Whole arrays are compared, so the markers in unused slots have to agree as well.
            QVERIFY(std::memcmp(a.satelliteIds, b.satelliteIds, sizeof(a.satelliteIds)) == 0);
            QVERIFY(std::memcmp(a.elevations, b.elevations, sizeof(a.elevations)) == 0);
            QVERIFY(std::memcmp(a.azimuths, b.azimuths, sizeof(a.azimuths)) == 0);
            QVERIFY(std::memcmp(a.snrs, b.snrs, sizeof(a.snrs)) == 0);
            // The last SNR sits next to the trailing id: 31 in the two-block line and 44 in the
            // four-block one, not the 1 that follows.
            QCOMPARE(int(a.snrs[a.blockCount - 1]), line.contains("GLGSV") ? 31 : 44);
        }
    }

    void vtgZdaDtmBlanks()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$GPVTG,054.7,T,,,005.5,N,010.2,K", &s), 0);
        QCOMPARE(int(uint8_t(s.data.vtg.magneticUnit)), 128);
        QCOMPARE(s.data.vtg.cogMagnetic, -100000.0f);
        QCOMPARE(int(uint8_t(s.data.vtg.mode)), 128);
        QCOMPARE(parseBody("$GPZDA,201530.00,,07,,,", &s), 0);
        // The blank markers differ by field: 128 for day and zone, but -1 for the year.
        QCOMPARE(int(s.data.zda.day), 128);
        QCOMPARE(int(s.data.zda.year), -1);
        QCOMPARE(int(s.data.zda.zoneHours), 128);
        QCOMPARE(parseBody("$GPZDA,201530.00,04,07,2002,-13,00", &s), 0);
        // The byte is unsigned, so -13 is held as 243 and needs the cast back. The marker 128
        // stays clear of it, as zones end at 13 either way.
        QCOMPARE(int(int8_t(s.data.zda.zoneHours)), -13);
        QCOMPARE(parseBody("$GPDTM,W84,,,,,,,", &s), 0);
        QCOMPARE(QString(s.data.dtm.localDatum), QString("W84"));
        // A blank subdivision is 0, unlike the 128 used for blank letters in VTG and RMC.
        QCOMPARE(int(s.data.dtm.subdivision), 0);
        QCOMPARE(s.data.dtm.latitudeOffset, -100000.0);
        QCOMPARE(QString(s.data.dtm.referenceDatum), QString(""));
        QCOMPARE(parseBody("$GPDTM,999,A,1.5,S,2.5,W,3.0,W84", &s), 0);
        // The direction letter is folded into the sign: 1.5 S gives -1.5 and 2.5 W gives -2.5.
        QCOMPARE(s.data.dtm.latitudeOffset, -1.5);
        QCOMPARE(s.data.dtm.longitudeOffset, -2.5);
        QCOMPARE(QString(gps().referenceDatum), QString("W84"));
        QVERIFY(gps().datumReceived);
    }

    void gnsRmaWpl()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$GPGNS,014035.00,4332.69262,S,17235.48549,E,RR,13,0.9,25.63,11.24,,", &s), 0);
        QCOMPARE(int(s.group), int(I62_GROUP_SENSOR));
        // 43 + 32.69262 / 60 = 43.545, negative for south.
        QVERIFY(s.data.gns.position.latitude < -43.5);
        QVERIFY(s.data.gns.position.longitude > 172.5);
        QCOMPARE(s.data.gns.mode1, 'R');
        // The satellite count is kept as text, so the first element is the character 1 of 13.
        QCOMPARE(s.data.gns.satellites[0], '1');
        QCOMPARE(EXTGnssData.gnsMode, 'R');
        QCOMPARE(parseBody("$GPRMA,A,4916.45,N,12311.12,W,,,,,,", &s), 0);
        QCOMPARE(s.data.rma.status, 'A');
        QVERIFY(s.data.rma.position.longitude < -123.0);
        QCOMPARE(int(s.group), -1);
        QCOMPARE(parseBody("$GPWPL,4807.038,N,01131.000,E,", &s), 0);
        // A blank waypoint name becomes a single space, not an empty string.
        QCOMPARE(QString(s.data.wpl.waypoint), QString(" "));
    }

    void headingParsers()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$HEHDT,,T", &s), 0);
        // A blank heading reads as 511, outside the circle, so it cannot be mistaken for north.
        QCOMPARE(s.data.hdt.heading, 511.0f);
        QCOMPARE(s.data.hdt.reference, 'T');
        QCOMPARE(parseBody("$HEROT,,A", &s), 0);
        QCOMPARE(s.data.rot.rate, -100000.0f);
        QCOMPARE(parseBody("$RAOSD,,,,,,,,,", &s), 0);
        // OSD is the exception: its blank heading reads as 0, the same as a true zero, and its
        // blank unit as a space.
        QCOMPARE(s.data.osd.heading, 0.0f);
        QCOMPARE(s.data.osd.speedUnits, ' ');
        QCOMPARE(parseBody("$RATTM,11,1.2,45.0,T,10.0,90.0,T,0.5,3.0,N,TGT,T,,123519,A", &s), 0);
        QCOMPARE(int(s.data.ttm.targetNumber), 11);
        QCOMPARE(s.data.ttm.distance, 1.2f);
        QCOMPARE(s.data.ttm.bearing, 45.0f);
        QCOMPARE(s.data.ttm.bearingReference, 'T');
        QCOMPARE(s.data.ttm.speed, 10.0f);
        QCOMPARE(s.data.ttm.course, 90.0f);
        QCOMPARE(s.data.ttm.cpa, 0.5f);
        QCOMPARE(s.data.ttm.tcpa, 3.0f);
        QCOMPARE(s.data.ttm.units, 'N');
        QCOMPARE(QString(s.data.ttm.name), QString("TGT"));
        // The last of fifteen fields; it reads correctly only if the blank field before the time
        // was counted.
        QCOMPARE(s.data.ttm.acquisition, 'A');
        QCOMPARE(int(s.group), int(I62_GROUP_RADAR));
    }

    void ggaStoreAndValidity()
    {
        I61162_Data_Structure s;
        advanceClock(1500);
        // Fix quality 0: the values are stored all the same, but the position, fix and time flags
        // stay off. The flags, not the values, tell whether the data may be used.
        QCOMPARE(parseBody("$GLGGA,123519,4807.038,N,01131.000,E,0,08,0.9,545.4,M,46.9,M,,", &s), 0);
        QCOMPARE(gps().talkerCode, 2);
        QVERIFY(!gps().positionValid);
        QVERIFY(!gps().fixValid);
        QVERIFY(!gps().utcTimeValid);
        QVERIFY(qAbs(gps().latitude - 48.1173) < 1e-4);
        QCOMPARE(QString(gps().lastFormatter), QString("GGA"));

        advanceClock(1500);
        QCOMPARE(parseBody("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,", &s), 0);
        QVERIFY(gps().positionValid);
        QVERIFY(gps().fixValid);
        QVERIFY(gps().utcTimeValid);
        QVERIFY(!gps().utcDateValid);  // GGA carries no date
        // 1500 + 1500 ms: the stamp is the library time at which the sentence was parsed, not the
        // 12:35:19 written in it.
        QCOMPARE(gps().positionStamp.ms, uint64_t(3000));
        QCOMPARE(gps().utcStamp.ms, uint64_t(3000));
        QCOMPARE(gps().geoidSeparation, 46.9f);
    }

    void rmcStoreAndValidity()
    {
        I61162_Data_Structure s;
        advanceClock(2000);
        QCOMPARE(parseBody("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W,A", &s), 0);
        QVERIFY(gps().positionValid);
        QVERIFY(gps().utcTimeValid);
        QVERIFY(gps().utcDateValid);
        QVERIFY(gps().courseValid);
        QCOMPARE(gps().courseStamp.ms, uint64_t(2000));
        QCOMPARE(int(gps().utcDate.year), 2094);

        // Status V: position, time and course are no longer vouched for; the date keeps its flag.
        advanceClock(1000);
        QCOMPARE(parseBody("$GPRMC,123520,V,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W,A", &s), 0);
        QVERIFY(!gps().positionValid);
        QVERIFY(!gps().utcTimeValid);
        QVERIFY(!gps().courseValid);
        // Left over from the first sentence: status V does not clear it, so the date flag says
        // nothing about the latest RMC.
        QVERIFY(gps().utcDateValid);

        // Status A with mode N: the position stays invalid, the time is still set.
        QCOMPARE(parseBody("$GPRMC,123521,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W,N", &s), 0);
        QVERIFY(!gps().positionValid);
        QVERIFY(gps().utcTimeValid);

        // A course out of range makes course and speed invalid.
        QCOMPARE(parseBody("$GPRMC,123522,A,4807.038,N,01131.000,E,022.4,,230394,003.1,W,A", &s), 0);
        QVERIFY(!gps().courseValid);
    }

    void rmcWithoutPlausibleDate()
    {
        I61162_Data_Structure s;
        // The date field is blank but its comma stays, so the line parses; the time is marked
        // valid on its own.
        QCOMPARE(parseBody("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,,003.1,W,A", &s), 0);
        QVERIFY(gps().utcTimeValid);
        QVERIFY(!gps().utcDateValid);
    }

    void gsaStoreCountsSatellites()
    {
        I61162_Data_Structure s;
        // Of the twelve ids only 05 is counted: 00, 200 and the nine blanks are passed over.
        QCOMPARE(parseBody("$GPGSA,A,3,05,00,200,,,,,,,,,,2.5,1.3,2.1", &s), 0);
        QCOMPARE(int(gps().satellitesUsed), 1);
        QCOMPARE(int(gps().gsaFixMode), 3);
        QVERIFY(gps().fixValid);
        QCOMPARE(gps().hdop, 1.3f);
    }

    void vtgStore()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A", &s), 0);
        QVERIFY(gps().courseValid);
        QCOMPARE(gps().sogKmh, 10.2f);
        // Mode N withdraws the course although the numbers are the same as before.
        QCOMPARE(parseBody("$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,N", &s), 0);
        QVERIFY(!gps().courseValid);
        // Without a mode field there is nothing to withdraw the course, so the older form sets the
        // flag again.
        QCOMPARE(parseBody("$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K", &s), 0);
        QVERIFY(gps().courseValid);
    }

    void zdaAndGbsStore()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$GPZDA,201530.00,04,07,2002,00,00", &s), 0);
        QVERIFY(gps().utcTimeValid);
        QVERIFY(gps().utcDateValid);
        QCOMPARE(int(gps().utcDate.year), 2002);
        // ZDA has just set both UTC flags. Without a reset the date flag would still be on, and
        // the last check could not show that GBS leaves it off.
        I62_ResetLibrary();
        I62_SetMillisecondSource(&testClock);
        // The third error value is blank: the sentence counts as received but not as valid, while
        // its time is still used.
        QCOMPARE(parseBody("$GPGBS,015509.00,-0.031,-0.186,,19,0.000,-0.354,6.972", &s), 0);
        QVERIFY(gps().gbsReceived);
        QVERIFY(!gps().gbsValid);
        QVERIFY(gps().utcTimeValid);
        QVERIFY(!gps().utcDateValid);
    }

    void headingStore()
    {
        I61162_Data_Structure s;
        advanceClock(500);
        QCOMPARE(parseBody("$HEHDT,123.4,T", &s), 0);
        // The stamp and the flag are set together with the value, here at 500 ms.
        QVERIFY(EXTGnssData.headingTrueValid);
        QCOMPARE(EXTGnssData.headingTrue, 123.4f);
        QCOMPARE(EXTGnssData.headingTrueStamp.ms, uint64_t(500));
        // Out of range: not stored, and the flag is cleared.
        QCOMPARE(parseBody("$HEHDT,361,T", &s), 0);
        // The old heading stays in the record after the refusal, so a reader has to look at the
        // flag before using it.
        QCOMPARE(EXTGnssData.headingTrue, 123.4f);
        QVERIFY(!EXTGnssData.headingTrueValid);
        // A blank heading is treated like one out of range. The sentence still parses with 0, so
        // the result code does not tell whether anything was stored.
        QCOMPARE(parseBody("$HEHDM,,M", &s), 0);
        QVERIFY(!EXTGnssData.headingMagneticValid);
        QCOMPARE(parseBody("$HCHDM,10.0,M", &s), 0);
        QVERIFY(EXTGnssData.headingMagneticValid);
    }

    void rotAndVbwShareStatus()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$HEROT,-3.5,A", &s), 0);
        QCOMPARE(EXTGnssData.motionStatus, 'A');
        // The first status, V, goes to motionStatus and the second, A, to groundStatus. ROT writes
        // motionStatus as well, so that field shows whichever of the two sentences came last.
        QCOMPARE(parseBody("$VDVBW,1.0,0.1,V,1.1,0.2,A", &s), 0);
        QCOMPARE(EXTGnssData.motionStatus, 'V');
        QCOMPARE(EXTGnssData.groundStatus, 'A');
        QCOMPARE(parseBody("$HEROT,-3.5,A", &s), 0);
        QCOMPARE(EXTGnssData.motionStatus, 'A');
        QCOMPARE(EXTGnssData.rateOfTurn, -3.5f);
    }

    void sensorInitialState()
    {
        I61162_Data_Structure s;
        // Fills a record with valid data first, so that the cleared state below is the work of
        // SensorInitial.
        QCOMPARE(parseBody("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W,A", &s), 0);
        advanceClock(4000);
        SensorInitial();
        // The records of all ports are reset, not just the one CurGpsPort selects.
        for (const GPS_Data& record : GpsData) {
            QVERIFY(!record.positionValid);
            QCOMPARE(record.status, 'V');
            QCOMPARE(record.modeIndicator, 'N');
            QCOMPARE(int(record.gsaFixMode), 1);
            QCOMPARE(record.gbsErrLatitude, -1.0f);
            QCOMPARE(QString(record.lastFormatter), QString("XXX"));
            // The reset stamps the record with the current time, 4000, and not with 0.
            QCOMPARE(record.positionStamp.ms, uint64_t(4000));
        }
        QCOMPARE(QString(MyGpsData.lastFormatter), QString("XXX"));
        GpsSource = 4;  // no source: nothing to copy, nothing read beyond the records
        QVERIFY(SensorInitial());
    }

    void nothingStoredOnFailure()
    {
        I61162_Data_Structure s;
        // The checksum is wrong, so the line stops at result 1 and never reaches the store; the
        // record keeps the XXX that init gave it.
        QCOMPARE(ParseTest::parse("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*00\r\n", &s), 1);
        QCOMPARE(QString(gps().lastFormatter), QString("XXX"));
        QVERIFY(!gps().positionValid);
    }

    void clockAdvances()
    {
        advanceClock(1500);
        QCOMPARE(GetSystemTime().ms, uint64_t(1500));
        // One full day in milliseconds on top of the 1500. The day goes up by one and ms starts
        // again at 0, without carrying the 1500 over.
        gNowMs += 86400000ULL;
        T1msTimerEvent();
        QCOMPARE(GetSystemTime().ms, uint64_t(0));
        QCOMPARE(int(GetSystemTime().day), 1);
        // The difference runs from the first time to the second, in seconds. Here the second is 4
        // seconds earlier, and the result is held at 0 instead of going negative.
        QCOMPARE(SysTimeDifference(SYSTEM_TIME{5000, 1}, SYSTEM_TIME{1000, 1}), 0.0f);
        // The same millisecond one day later: the day number counts for 86400 seconds.
        QCOMPARE(SysTimeDifference(SYSTEM_TIME{1000, 0}, SYSTEM_TIME{1000, 1}), 86400.0f);
    }

    void longLineInTightBuffer()
    {
        // 199 characters and CR LF without '*', in a buffer of exactly 201 bytes.
        std::string line = "$GPGGA," + std::string(190, '1') + "\r\n";
        line.resize(199);
        line += "\r\n";
        line = line.substr(0, 199);
        // CR and LF are the last two of the 199 characters, so they sit at 197 and 198.
        line[197] = '\r';
        line[198] = '\n';
        // 199 characters, the terminating null and one guard byte. Appending a checksum would need
        // 199 + 3 + 1 = 203 bytes and run past the end.
        std::unique_ptr<char[]> buffer(new char[201]);
        memcpy(buffer.get(), line.c_str(), 200);
        buffer[200] = 0x5A;
        I61162_Data_Structure s;
        QCOMPARE(Parser(buffer.get(), &s), 8);
        // Refused before anything is appended: the caller's line is left as it was.
        QCOMPARE(std::string(buffer.get()), line);
        // The guard byte after the null must be unchanged; a single character too many would
        // overwrite it.
        QCOMPARE(int(buffer[200]), 0x5A);
    }
};

QTEST_APPLESS_MAIN(TestParseGnss)
#include "tst_parse_gnss.moc"
