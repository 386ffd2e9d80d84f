// Read-back twins of the GPS and sensor stores: a record's fields back into the member of
// the sentence's formatter.
#include "sentence/FieldReaders.h"
#include "sentence/GlobalRecords.h"
#include "sentence/I62Records.h"
#include "sentence/SentenceTalker.h"

#include <cstring>

namespace {

// Copies a stored record back into the union member of a sentence, the reverse of the GPS and
// sensor stores. The formatter must be set before the call, because it picks the member to fill; a
// formatter with no branch here changes nothing. A branch writes only the fields it names, and the
// rest of the member stays as it was, so a caller that goes on to compose the sentence has to
// prepare those first. The record is passed by value, so it is a snapshot taken at the call.
I62_UTC_TIME timeOf(const UTC_TIME& time)
{
    return I62_UTC_TIME{time.hour, time.minute, time.second, time.hundredths};
}

}  // namespace

// The validity flags of the record are not consulted. Several sentences store into the same
// fields, so a GLL read back here can carry the position of a later RMC or GGA.
void I62_ReadGPSData(I61162_Data_Structure* sentence, GPS_Data r)
{
    if (!sentence)
        return;
    auto& d = sentence->data;
    if (I62_IsFormatter(sentence, "GGA")) {
        d.gga.utc = timeOf(r.utcTime);
        d.gga.position = I62_DEGREE{r.latitude, r.longitude};
        d.gga.quality = r.ggaQuality;
        // The record keeps the count in a signed byte; the cast turns -128 back into the blank
        // 128. GSA stores its own count in the same field, so this may be that one.
        d.gga.satellites = static_cast<uint8_t>(r.satellitesUsed);
        d.gga.separation = r.geoidSeparation;
    } else if (I62_IsFormatter(sentence, "GLL")) {
        d.gll.position = I62_DEGREE{r.latitude, r.longitude};
        d.gll.utc = timeOf(r.utcTime);
        d.gll.status = r.status;
        d.gll.mode = r.modeIndicator;
    } else if (I62_IsFormatter(sentence, "GBS")) {
        d.gbs.utc = timeOf(r.utcTime);
        d.gbs.latitudeError = r.gbsErrLatitude;
        d.gbs.longitudeError = r.gbsErrLongitude;
        d.gbs.altitudeError = r.gbsErrAltitude;
        d.gbs.failedSatellite = r.gbsFailedSatellite;
        d.gbs.missedProbability = r.gbsProbability;
        d.gbs.biasEstimate = r.gbsBias;
        d.gbs.biasDeviation = r.gbsBiasDeviation;
    } else if (I62_IsFormatter(sentence, "GSA")) {
        d.gsa.mode = r.gsaSelectionMode;
        d.gsa.fixType = r.gsaFixMode;
        // The size is that of the member, 12 ids, the same number the store writes to usedPrn.
        memcpy(d.gsa.satelliteIds, r.usedPrn, sizeof(d.gsa.satelliteIds));
        d.gsa.pdop = r.pdop;
        d.gsa.hdop = r.hdop;
        d.gsa.vdop = r.vdop;
    } else if (I62_IsFormatter(sentence, "GSV")) {
        // A count outside 0 to 4 is taken as 0, which keeps the loop inside the four slots. Slots
        // beyond the count are not cleared.
        const int blocks = r.gsvCount >= 0 && r.gsvCount <= 4 ? r.gsvCount : 0;
        d.gsv.totalSentences = r.gsvTotal;
        d.gsv.sentenceNumber = r.gsvNumber;
        d.gsv.satellitesInView = r.satellitesInView;
        d.gsv.blockCount = static_cast<uint8_t>(blocks);
        for (int k = 0; k < blocks; ++k) {
            d.gsv.satelliteIds[k] = r.gsvPrn[k];
            d.gsv.elevations[k] = r.gsvElevation[k];
            d.gsv.azimuths[k] = r.gsvAzimuth[k];
            d.gsv.snrs[k] = r.gsvSnr[k];
        }
    } else if (I62_IsFormatter(sentence, "RMC")) {
        d.rmc.utc = timeOf(r.utcTime);
        d.rmc.status = r.status;
        d.rmc.position = I62_DEGREE{r.latitude, r.longitude};
        d.rmc.sog = r.sogKnots;
        d.rmc.cog = r.cogTrue;
        // The store made the year signed, and the cast undoes that. I62_DATE takes year, month and
        // day in this order.
        d.rmc.date = I62_DATE{static_cast<uint16_t>(r.utcDate.year), r.utcDate.month, r.utcDate.day};
        d.rmc.mode = r.modeIndicator;
        d.rmc.navStatus = r.navStatus;
    } else if (I62_IsFormatter(sentence, "VTG")) {
        // The four unit characters are not written in this branch.
        d.vtg.cogTrue = r.cogTrue;
        d.vtg.cogMagnetic = r.cogMagnetic;
        d.vtg.sogKnots = r.sogKnots;
        d.vtg.sogKmh = r.sogKmh;
        d.vtg.mode = r.modeIndicator;
    } else if (I62_IsFormatter(sentence, "ZDA")) {
        d.zda.utc = timeOf(r.utcTime);
        // Only time and date come back; the zone fields are left alone.
        d.zda.year = r.utcDate.year;
        d.zda.month = r.utcDate.month;
        d.zda.day = r.utcDate.day;
    } else if (I62_IsFormatter(sentence, "DTM")) {
        I62_CopyText(d.dtm.localDatum, r.localDatum);
        d.dtm.subdivision = r.datumSubdivision;
        d.dtm.latitudeOffset = r.datumLatOffset;
        d.dtm.longitudeOffset = r.datumLonOffset;
        d.dtm.altitudeOffset = r.datumAltOffset;
        I62_CopyText(d.dtm.referenceDatum, r.referenceDatum);
    }
}

void I62_ReadSensorData(I61162_Data_Structure* sentence, GNSS_Data r)
{
    if (!sentence)
        return;
    auto& d = sentence->data;
    if (I62_IsFormatter(sentence, "HDT")) {
        // The store never replaces a heading with one out of range, so this is the last that
        // passed, even if its flag has been cleared since.
        d.hdt.heading = r.headingTrue;
        // The store does not keep the reference letter; it follows from the formatter, T for HDT
        // and M for HDM.
        d.hdt.reference = 'T';
    } else if (I62_IsFormatter(sentence, "HDM")) {
        d.hdm.heading = r.headingMagnetic;
        d.hdm.reference = 'M';
    } else if (I62_IsFormatter(sentence, "ROT")) {
        d.rot.rate = r.rateOfTurn;
        // ROT and the water part of VBW share motionStatus, so either branch returns the status
        // that was stored last.
        d.rot.status = r.motionStatus;
    } else if (I62_IsFormatter(sentence, "VBW")) {
        d.vbw.waterLongitudinal = r.waterSpeedLong;
        d.vbw.waterTransverse = r.waterSpeedTrans;
        d.vbw.waterStatus = r.motionStatus;
        d.vbw.groundLongitudinal = r.groundSpeedLong;
        d.vbw.groundTransverse = r.groundSpeedTrans;
        d.vbw.groundStatus = r.groundStatus;
    } else if (I62_IsFormatter(sentence, "GNS")) {
        // The record keeps no hundredths for GNS, so 12:34:56.78 comes back as 12:34:56.00.
        d.gns.utc = I62_UTC_TIME{r.gnsTime[0], r.gnsTime[1], r.gnsTime[2], 0};
        d.gns.position = I62_DEGREE{r.gnsLatitude, r.gnsLongitude};
        // Only the first mode character is stored, so mode2 is not written.
        d.gns.mode1 = r.gnsMode;
        d.gns.satellites[0] = r.gnsSatellites[0];
        d.gns.satellites[1] = r.gnsSatellites[1];
        d.gns.hdop = r.gnsHdop;
        d.gns.altitude = r.gnsAltitude;
        d.gns.separation = r.gnsGeoidSeparation;
        d.gns.dgpsAge = r.gnsAge;
        d.gns.dgpsStation = r.gnsStation;
    }
}
