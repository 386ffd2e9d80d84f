// Store and read-back of the proprietary sentence record.
#include "sentence/FieldReaders.h"
#include "sentence/SentenceRecords.h"
#include "sentence/SentenceTalker.h"

#include <cstring>

// The formatter selects the one member of the sentence data that is meaningful and the part of the
// record it fills; the other parts keep what earlier sentences left. Blank marks are copied as
// they are, with valid flags beside them where a reader needs to tell. A formatter not listed
// changes nothing.
void StoreProprietaryData(I61162_Data_Structure* sentence, PRI_DATA* record)
{
    if (!sentence || !record)
        return;
    PRI_DATA& r = *record;
    const auto& d = sentence->data;
    if (I62_IsFormatter(sentence, "MID")) {
        r.midMmsi1 = d.mid.mmsi;
        r.midMmsi1Valid = d.mid.mmsi < I62_BLANK_MMSI;
        r.midMmsi2 = d.mid.mmsi2;
        r.midMmsi2Valid = d.mid.mmsi2 < I62_BLANK_MMSI;
        // MID and DBG share this one command field, so the later sentence of the two decides what
        // it holds.
        r.command = sentence->command;
    } else if (I62_IsFormatter(sentence, "BDY")) {
        r.bdyMmsi = d.bdy.mmsi;
        I62_CopyText(r.bdyText1, d.bdy.text1);
        I62_CopyText(r.bdyText2, d.bdy.text2);
        r.bdyFlag1 = d.bdy.flag1;
        r.bdyFlag2 = d.bdy.flag2;
        // A flag2 of 1 is enough even with a blank MMSI. With another flag2 the sentence is valid
        // only if it names an MMSI.
        r.bdyValid = d.bdy.flag2 == 1 || d.bdy.mmsi < I62_BLANK_MMSI;
    } else if (I62_IsFormatter(sentence, "TST")) {
        r.tstValue1 = d.tst.value1;
        // 99998 is the largest real value, since 99999 is the blank mark.
        r.tstValue1Valid = d.tst.value1 <= 99998;
        r.tstValue2 = d.tst.value2;
        r.tstLetter1 = d.tst.letter1;
        r.tstLetter2 = d.tst.letter2;
        r.tstLetter2Valid = d.tst.letter2 >= 'A' && d.tst.letter2 <= 'Z';
        r.tstValue3 = d.tst.value3;
        r.tstValue3Valid = d.tst.value3 != 0xFFFF;
    } else if (I62_IsFormatter(sentence, "FRQ")) {
        r.frqFrequency1 = d.frq.frequency1;
        r.frqFrequency2 = d.frq.frequency2;
        r.frqCode1 = d.frq.code1;
        r.frqCode2 = d.frq.code2;
        // A set needs both its code and its frequency; 999999998 is the last number below the
        // blank mark, so both sets follow the same rule.
        r.frqSet1Valid = d.frq.code1 <= 10 && d.frq.frequency1 <= 999999998;
        r.frqSet2Valid = d.frq.code2 <= 10 && d.frq.frequency2 < I62_BLANK_MMSI;
    } else if (I62_IsFormatter(sentence, "BTH")) {
        // One blank or too large value makes the whole set invalid, the same rule by which the
        // composer empties all six fields.
        bool valid = true;
        for (int i = 0; i < 6; ++i) {
            r.bthValues[i] = d.bth.values[i];
            valid = valid && d.bth.values[i] < 256;
        }
        r.bthValuesValid = valid;
        I62_CopyText(r.bthText, d.bth.text);
        r.bthTextValid = r.bthText[0] != 0;
    } else if (I62_IsFormatter(sentence, "DBG")) {
        for (int i = 0; i < 4; ++i) {
            r.dbgItems[i] = d.dbg.items[i];
            r.dbgValues[i] = d.dbg.values[i];
            // Valid items run from 0 to 998: 999 is the blank mark, and anything from 1000 up is
            // refused as well.
            r.dbgItemValid[i] = d.dbg.items[i] < 1000 && d.dbg.items[i] != 999;
        }
        r.command = sentence->command;
    } else if (I62_IsFormatter(sentence, "MOB")) {
        memcpy(r.mobId, d.mob.id, sizeof(r.mobId));
        r.mobNumber = d.mob.number;
        r.mobCode1 = d.mob.code1;
        r.mobCode2 = d.mob.code2;
        r.mobCode2Valid = d.mob.code2Valid;
        const uint8_t length = d.mob.dataLength;
        // The length is checked before it sizes the copy. With zero or more than nine bytes the
        // old mobData stays behind, so readers must go by mobDataLength.
        if (length > 0 && length <= sizeof(d.mob.data)) {
            memcpy(r.mobData, d.mob.data, length);
            r.mobDataLength = length;
        } else {
            r.mobDataLength = 0;
        }
    } else if (I62_IsFormatter(sentence, "MRK")) {
        // Copied whole, blank marks included, without separate valid flags. Storing only raises
        // the new mark, so an unread record is overwritten by the next one.
        r.mrk = d.mrk;
        r.mrkNew = true;
    } else if (I62_IsFormatter(sentence, "GBP")) {
        r.gbp = d.gbp;
        r.gbpNew = true;
    }
}

// The way back from the record to a sentence, used before composing. The caller must have set the
// formatter, since it selects the branch. The record arrives by value, so this works on a
// snapshot, and its valid flags are mostly not consulted: the blank marks travel back with the
// values, and the composers turn them into empty fields.
void I62_ReadPriData(I61162_Data_Structure* sentence, PRI_DATA r)
{
    if (!sentence)
        return;
    auto& d = sentence->data;
    if (I62_IsFormatter(sentence, "MID")) {
        d.mid.mmsi = r.midMmsi1;
        d.mid.mmsi2 = r.midMmsi2;
    } else if (I62_IsFormatter(sentence, "BDY")) {
        d.bdy.mmsi = r.bdyMmsi;
        I62_CopyText(d.bdy.text1, r.bdyText1);
        I62_CopyText(d.bdy.text2, r.bdyText2);
        d.bdy.flag1 = r.bdyFlag1;
        d.bdy.flag2 = r.bdyFlag2;
    } else if (I62_IsFormatter(sentence, "TST")) {
        d.tst.value1 = r.tstValue1;
        d.tst.value2 = r.tstValue2;
        d.tst.letter1 = r.tstLetter1;
        d.tst.letter2 = r.tstLetter2;
        d.tst.value3 = r.tstValue3;
    } else if (I62_IsFormatter(sentence, "FRQ")) {
        d.frq.frequency1 = r.frqFrequency1;
        d.frq.frequency2 = r.frqFrequency2;
        d.frq.code1 = r.frqCode1;
        d.frq.code2 = r.frqCode2;
    } else if (I62_IsFormatter(sentence, "BTH")) {
        memcpy(d.bth.values, r.bthValues, sizeof(d.bth.values));
        I62_CopyText(d.bth.text, r.bthText);
    } else if (I62_IsFormatter(sentence, "DBG")) {
        memcpy(d.dbg.items, r.dbgItems, sizeof(d.dbg.items));
        memcpy(d.dbg.values, r.dbgValues, sizeof(d.dbg.values));
        // The DBG composer builds its $PZEK envelope from this letter, so it has to return with
        // the data.
        sentence->command = r.command;
    } else if (I62_IsFormatter(sentence, "MOB")) {
        memcpy(d.mob.id, r.mobId, sizeof(d.mob.id));
        d.mob.number = r.mobNumber;
        d.mob.code1 = r.mobCode1;
        d.mob.code2 = r.mobCode2;
        d.mob.code2Valid = r.mobCode2Valid;
        // Checked again because the record may have been filled elsewhere; a length over nine
        // becomes 0 and nothing is copied.
        const uint8_t length = r.mobDataLength <= sizeof(d.mob.data) ? r.mobDataLength : 0;
        memcpy(d.mob.data, r.mobData, length);
        d.mob.dataLength = length;
    } else if (I62_IsFormatter(sentence, "MRK")) {
        // The command letter is inside mrk, where the MRK composer looks for it, so
        // sentence->command is left alone.
        d.mrk = r.mrk;
    }
}
