// The short road of Parser for the commonest line: a single-part VDM or VDO in its plain form
// ("!AIVDM,1,1,,A,<payload>,0*hh" CR LF). One pass over the line checks its framing, its
// checksum and its fields; the sentence record is filled as the field parser fills it, and
// the line goes on to the "!" road. Internal to the library.
#pragma once

struct I61162_Data_Structure;

// Parses `line` into `sentence` (already zeroed) and returns the result of Parser, or -1
// when the line is not in the plain form: then nothing has been changed and the general
// road must parse it. The result of every line taken is the general road's.
int I62_ParseSinglePartAis(char* line, I61162_Data_Structure* sentence);
