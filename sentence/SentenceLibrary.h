#pragma once
// The public face of the sentence library's receive and compose side in one include: parsed
// sentence and its codes, global records, records of the other sentence groups, the clock, the
// one lock, the reset, the field readers and checksum, encapsulation and the output ports.
// The AIS message codec, station table, CPA and encoder have their own headers (AisMsg*.h,
// StationTable.h, CpaTcpa.h, AisEncoder.h, ...).
#include "sentence/EncapRecords.h"
#include "sentence/FieldReaders.h"
#include "sentence/GlobalRecords.h"
#include "sentence/I62Records.h"
#include "sentence/LibraryClock.h"
#include "sentence/LibraryLock.h"
#include "sentence/LibraryReset.h"
#include "sentence/OutputPorts.h"
#include "sentence/SentenceDispatch.h"
#include "sentence/SentenceRecords.h"
