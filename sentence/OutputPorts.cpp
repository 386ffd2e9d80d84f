/*
 * Passes text on to three replaceable output functions, for data, debug and serial output. A
 * setter installs a sink, the matching port function calls it through emit, and the library reset
 * removes all three. With no sink installed the text is dropped silently.
 */
#include "sentence/OutputPorts.h"

#include "sentence/LibraryReset.h"

namespace {

I62OutputSink gDataSink;
I62OutputSink gDebugSink;
I62OutputSink gSerialSink;

void resetSinks()
{
    gDataSink = nullptr;
    gDebugSink = nullptr;
    gSerialSink = nullptr;
}
const bool kResetRegistered = I62_RegisterReset(&resetSinks);

// Runs the sink directly, so the caller waits until it returns. Null text never reaches a sink.
void emit(I62OutputSink sink, const char* text)
{
    if (sink && text)
        sink(text);
}

}  // namespace

void AT91F_I62DataOutport(const char* text) { emit(gDataSink, text); }
void AT91F_DBGU_Printk(const char* text) { emit(gDebugSink, text); }
void AT91F_USART1_Printk(const char* text) { emit(gSerialSink, text); }

void I62_SetDataOutportSink(I62OutputSink sink) { gDataSink = sink; }
void I62_SetDebugPrintSink(I62OutputSink sink) { gDebugSink = sink; }
void I62_SetSerialPrintSink(I62OutputSink sink) { gSerialSink = sink; }
