#!/usr/bin/env python3
"""Writes the sentence corpus of the parser benchmark (bench/ParserCorpus.h) and the seed
inputs of the parser fuzz target (tests/fuzz/corpus/).

The AIS lines are built here from field values: bits packed per message layout, six-bit
armoured, split into fragments and given their checksum. Station values are made up. The
output is committed; run this again only to change the corpus:
    python3 bench/make_corpus.py
"""

import os
import random

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class Bits:
    def __init__(self):
        self.bits = []

    def put(self, value, width):
        value &= (1 << width) - 1
        for i in range(width - 1, -1, -1):
            self.bits.append((value >> i) & 1)

    def text(self, s, chars):
        s = s.upper().ljust(chars, "@")[:chars]
        for c in s:
            code = ord(c)
            self.put(code - 64 if code >= 64 else code, 6)

    def armour(self):
        """Payload characters and fill bits."""
        bits = list(self.bits)
        fill = (6 - len(bits) % 6) % 6
        bits += [0] * fill
        out = []
        for i in range(0, len(bits), 6):
            v = 0
            for b in bits[i:i + 6]:
                v = (v << 1) | b
            out.append(chr(v + 48 if v < 40 else v + 56))
        return "".join(out), fill


def checksum(body):
    x = 0
    for c in body[1:]:
        x ^= ord(c)
    return "%s*%02X" % (body, x)


def lonlat(bits, lon, lat):
    bits.put(round(lon * 600000), 28)
    bits.put(round(lat * 600000), 27)


def msg_position_a(msg_id, mmsi, lat, lon, sog, cog, hdg, nav=0, rot=0):
    b = Bits()
    b.put(msg_id, 6); b.put(0, 2); b.put(mmsi, 30); b.put(nav, 4); b.put(rot, 8)
    b.put(round(sog * 10), 10); b.put(1, 1); lonlat(b, lon, lat)
    b.put(round(cog * 10), 12); b.put(hdg, 9); b.put(mmsi % 60, 6); b.put(0, 2)
    b.put(0, 3); b.put(0, 1); b.put(0x1234 + mmsi % 1000, 19)
    return b


def msg_static_5(mmsi, imo, call, name, ship_type, dims, dest, draught):
    b = Bits()
    b.put(5, 6); b.put(0, 2); b.put(mmsi, 30); b.put(0, 2); b.put(imo, 30)
    b.text(call, 7); b.text(name, 20); b.put(ship_type, 8)
    b.put(dims[0], 9); b.put(dims[1], 9); b.put(dims[2], 6); b.put(dims[3], 6)
    b.put(1, 4); b.put(6, 4); b.put(14, 5); b.put(9, 5); b.put(30, 6)
    b.put(round(draught * 10), 8); b.text(dest, 20); b.put(0, 1); b.put(0, 1)
    return b


def msg_position_b(mmsi, lat, lon, sog, cog, hdg):
    b = Bits()
    b.put(18, 6); b.put(0, 2); b.put(mmsi, 30); b.put(0, 8); b.put(round(sog * 10), 10)
    b.put(0, 1); lonlat(b, lon, lat); b.put(round(cog * 10), 12); b.put(hdg, 9)
    b.put(mmsi % 60, 6); b.put(0, 2)
    b.put(1, 1); b.put(0, 1); b.put(1, 1); b.put(1, 1); b.put(1, 1); b.put(0, 1); b.put(0, 1)
    b.put(1, 1); b.put(0x6000 + mmsi % 1000, 19)
    return b


def msg_extended_b(mmsi, lat, lon, sog, cog, hdg, name, ship_type, dims):
    b = Bits()
    b.put(19, 6); b.put(0, 2); b.put(mmsi, 30); b.put(0, 8); b.put(round(sog * 10), 10)
    b.put(0, 1); lonlat(b, lon, lat); b.put(round(cog * 10), 12); b.put(hdg, 9)
    b.put(mmsi % 60, 6); b.put(0, 4); b.text(name, 20); b.put(ship_type, 8)
    b.put(dims[0], 9); b.put(dims[1], 9); b.put(dims[2], 6); b.put(dims[3], 6)
    b.put(1, 4); b.put(0, 1); b.put(1, 1); b.put(0, 1); b.put(0, 4)
    return b


def msg_aton_21(mmsi, aid_type, name, lat, lon, virtual, ext=""):
    b = Bits()
    b.put(21, 6); b.put(0, 2); b.put(mmsi, 30); b.put(aid_type, 5); b.text(name, 20)
    b.put(1, 1); lonlat(b, lon, lat); b.put(0, 9); b.put(0, 9); b.put(0, 6); b.put(0, 6)
    b.put(1, 4); b.put(mmsi % 60, 6); b.put(0, 1); b.put(0, 8); b.put(0, 1)
    b.put(1 if virtual else 0, 1); b.put(0, 1); b.put(0, 1)
    if ext:
        b.text(ext, len(ext))
    return b


def msg_24a(mmsi, name):
    b = Bits()
    b.put(24, 6); b.put(0, 2); b.put(mmsi, 30); b.put(0, 2); b.text(name, 20)
    return b


def msg_24b(mmsi, ship_type, vendor, call, dims):
    b = Bits()
    b.put(24, 6); b.put(0, 2); b.put(mmsi, 30); b.put(1, 2); b.put(ship_type, 8)
    b.text(vendor, 7); b.text(call, 7)
    b.put(dims[0], 9); b.put(dims[1], 9); b.put(dims[2], 6); b.put(dims[3], 6); b.put(0, 6)
    return b


def sentences(bits, formatter="VDM", channel="A", seq=0):
    """The fragments of one message, at most 60 payload characters each."""
    payload, fill = bits.armour()
    parts = [payload[i:i + 60] for i in range(0, len(payload), 60)]
    out = []
    for n, part in enumerate(parts, 1):
        last = n == len(parts)
        sid = "" if len(parts) == 1 else str(seq)
        body = "!AI%s,%d,%d,%s,%s,%s,%d" % (formatter, len(parts), n, sid, channel, part,
                                           fill if last else 0)
        out.append(checksum(body))
    return out


NAMES = ["SEA BREEZE", "NORDLICHT", "MARIA II", "KESTREL", "OSTWIND", "BLUE HERON", "ALBATROS",
         "LOTTE", "WIND SPIRIT", "HAVSORN", "TRITON", "SKAGEN"]
DESTS = ["KIEL", "ROSTOCK", "AARHUS", "GDANSK", "TRAVEMUENDE", "FEHMARN"]


class Station:
    def __init__(self, rng, mmsi):
        self.mmsi = mmsi
        self.lat = 54.2 + rng.uniform(-0.4, 0.4)
        self.lon = 10.6 + rng.uniform(-0.8, 0.8)
        self.sog = round(rng.uniform(0, 22), 1)
        self.cog = round(rng.uniform(0, 359.9), 1)
        self.hdg = int(self.cog) % 360
        self.name = rng.choice(NAMES)
        self.call = "D%s%d" % ("ABCDEFGH"[mmsi % 8], mmsi % 1000)
        self.type = rng.choice([30, 36, 37, 52, 60, 70, 80])
        self.dims = (rng.randint(5, 120), rng.randint(3, 40), rng.randint(2, 15), rng.randint(2, 15))
        self.channel = rng.choice("AB")

    def drift(self, rng):
        self.lat += rng.uniform(-0.002, 0.002)
        self.lon += rng.uniform(-0.002, 0.002)


def single_part_ais(rng, stations, own):
    """One single-part sentence per station and message kind, VDO lines of the own ship."""
    lines = []
    for s in stations:
        s.drift(rng)
        kind = s.mmsi % 7
        if kind in (0, 1):
            b = msg_position_a(1 if kind == 0 else 3, s.mmsi, s.lat, s.lon, s.sog, s.cog, s.hdg,
                               nav=rng.choice([0, 1, 5]), rot=rng.randint(-20, 20))
        elif kind == 2:
            b = msg_position_b(s.mmsi, s.lat, s.lon, s.sog, s.cog, s.hdg)
        elif kind == 3:
            b = msg_extended_b(s.mmsi, s.lat, s.lon, s.sog, s.cog, s.hdg, s.name, s.type, s.dims)
        elif kind == 4:
            b = msg_aton_21(993000000 + s.mmsi % 1000000, rng.choice([1, 5, 20, 24]),
                            "BUOY " + s.call, s.lat, s.lon, s.mmsi % 2 == 0)
        elif kind == 5:
            b = msg_24a(s.mmsi, s.name)
        else:
            b = msg_24b(s.mmsi, s.type, "VLT0001", s.call, s.dims)
        lines += sentences(b, "VDM", s.channel)
    own.drift(rng)
    lines += sentences(msg_position_b(own.mmsi, own.lat, own.lon, own.sog, own.cog, own.hdg),
                       "VDO", "A")
    return lines


def two_part_statics(rng, stations):
    lines = []
    for n, s in enumerate(stations):
        b = msg_static_5(s.mmsi, 9000000 + s.mmsi % 999999, s.call, s.name, s.type, s.dims,
                         rng.choice(DESTS), rng.uniform(1.5, 9.5))
        lines += sentences(b, "VDM", s.channel, seq=n % 10)
    return lines


def nmea_time(t):
    return "%02d%02d%05.2f" % (t // 3600 % 24, t // 60 % 60, t % 60)


def nmea_lat(lat):
    d = int(abs(lat))
    return "%02d%07.4f,%s" % (d, (abs(lat) - d) * 60, "N" if lat >= 0 else "S")


def nmea_lon(lon):
    d = int(abs(lon))
    return "%03d%07.4f,%s" % (d, (abs(lon) - d) * 60, "E" if lon >= 0 else "W")


def gnss_second(t, own):
    """The sentences a GNSS receiver gives each second."""
    tm = nmea_time(t)
    pos = "%s,%s" % (nmea_lat(own.lat), nmea_lon(own.lon))
    bodies = [
        "$GPRMC,%s,A,%s,%.1f,%.1f,181226,2.1,E,A" % (tm, pos, own.sog, own.cog),
        "$GPGGA,%s,%s,1,09,0.9,12.4,M,41.2,M,," % (tm, pos),
        "$GPGLL,%s,%s,A,A" % (pos, tm),
        "$GPVTG,%.1f,T,%.1f,M,%.1f,N,%.1f,K,A" % (own.cog, own.cog - 2.1, own.sog, own.sog * 1.852),
        "$GPGSA,A,3,04,05,09,12,17,24,25,29,31,,,,1.8,0.9,1.5",
        "$GPGSV,3,1,11,04,38,262,44,05,21,086,41,09,07,315,33,12,55,128,47",
        "$GPGSV,3,2,11,17,12,044,36,24,64,201,49,25,30,300,42,29,19,159,39",
        "$GPGSV,3,3,11,31,09,017,31,02,03,112,,20,01,350,",
        "$GPZDA,%s,18,12,2026,00,00" % tm,
        "$HEHDT,%.1f,T" % own.cog,
    ]
    return [checksum(b) for b in bodies]


def make():
    rng = random.Random(61162)
    stations = [Station(rng, 211000000 + 3517 * i) for i in range(70)]
    own = Station(rng, 211999000)

    single = []
    while len(single) < 280:
        single += single_part_ais(rng, stations, own)

    mixed = []
    statics = two_part_statics(rng, stations[:20])
    t = 12 * 3600 + 30 * 60
    for second in range(20):
        mixed += gnss_second(t + second, own)
        mixed += single_part_ais(rng, stations[second % 7 * 10:second % 7 * 10 + 10], own)
        mixed += statics[second * 4 % 40:second * 4 % 40 + 4]
    gnss = []
    for second in range(20):
        gnss += gnss_second(t + second, own)
    return single, mixed, gnss, stations, own


def c_array(name, lines):
    out = ["static const char* const %s[] = {" % name]
    out += ['    "%s\\r\\n",' % line.replace("\\", "\\\\").replace('"', '\\"') for line in lines]
    out.append("};")
    return "\n".join(out)


def write_header(single, mixed, gnss):
    path = os.path.join(ROOT, "bench", "ParserCorpus.h")
    with open(path, "w") as f:
        f.write("#pragma once\n")
        f.write("// Generated by bench/make_corpus.py: made-up stations around the western Baltic.\n")
        f.write("// Lines end with CR LF as the device link delivers them.\n\n")
        f.write("// VDM messages 1, 3, 18, 19, 21, 24 A and B, each in one sentence, and own VDO.\n")
        f.write(c_array("kSingleAis", single) + "\n\n")
        f.write("// GNSS seconds (RMC GGA GLL VTG GSA GSV ZDA HDT) between single-part AIS and\n")
        f.write("// two-part message 5 sentences.\n")
        f.write(c_array("kMixed", mixed) + "\n\n")
        f.write("// GNSS and heading sentences only.\n")
        f.write(c_array("kGnss", gnss) + "\n")


def write_seeds(single, mixed, gnss, stations, own):
    folder = os.path.join(ROOT, "tests", "fuzz", "corpus")
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(7)

    def put(name, lines):
        with open(os.path.join(folder, name), "wb") as f:
            f.write("".join(l + "\r\n" for l in lines).encode("ascii"))

    put("ais-single", single[:14])
    put("ais-vdo", [l for l in single if "VDO" in l][:2])
    put("gnss-second", gnss[:10])
    put("mixed-second", mixed[:40])
    a = sentences(msg_static_5(stations[0].mmsi, 9123456, "DABC1", "NORDLICHT", 37,
                               (12, 4, 2, 3), "KIEL", 2.1), "VDM", "A", seq=1)
    b = sentences(msg_static_5(stations[1].mmsi, 9654321, "DXYZ9", "KESTREL", 36,
                               (10, 3, 2, 2), "AARHUS", 1.8), "VDM", "B", seq=2)
    put("ais-5-two-part", a)
    put("ais-5-interleaved", [a[0], b[0], a[1], b[1]])
    put("ais-5-missing-first", [a[1]])
    put("ais-5-repeated", [a[0], a[0], a[1]])
    put("ais-21-extension", sentences(msg_aton_21(992111222, 19, "OUTER FAIRWAY BUOY N", 54.4,
                                                  10.2, False, "O1 EXTENSION"), "VDM", "B"))
    put("abm-bbm", [checksum("!AIABM,1,1,0,123456789,2,12,8@,0"),
                    checksum("!AIBBM,2,1,1,0,8,04a9M>1@PU>0U>06185=08E99V1@E=4,0"),
                    checksum("!AIBBM,2,2,1,0,8,0,2")])
    put("transponder", [checksum("$AISSD,DABC1,SEA BREEZE,010,005,02,03,0,AI"),
                        checksum("$AIVSD,037,2.1,12,KIEL,093000,14,06,0,1"),
                        checksum("$AITXT,01,01,21,EXTERNAL DGNSS IN USE"),
                        checksum("$AIAIQ,VSD"), "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"])
    put("proprietary", [checksum("$PBDY,123456789,a,b,1,2"), checksum("$PTST,,,,,16"),
                        checksum("$PMOB,0A1B2C,1,0F,10,0102"), checksum("$PZEK,C,MRK,1,2,3,4,5,abc,6,"),
                        checksum("$PMID,,")])
    # A long line of blanks: padding takes it past the library's limit.
    put("long-blanks", ["$GPGSV,3,1,11" + "," * 80, "!AIVDM,1,1,,A," + "0" * 150 + ",0"])


if __name__ == "__main__":
    single, mixed, gnss, stations, own = make()
    write_header(single, mixed, gnss)
    write_seeds(single, mixed, gnss, stations, own)
    print("single-part AIS %d, mixed %d, GNSS %d lines" % (len(single), len(mixed), len(gnss)))
