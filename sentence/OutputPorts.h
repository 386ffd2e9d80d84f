#pragma once
// The library's output ports: composed sentences, and debug and serial print. They do nothing
// unless a sink is set (tests capture what the library writes through them).

using I62OutputSink = void (*)(const char* text);

void AT91F_I62DataOutport(const char* text);
void AT91F_DBGU_Printk(const char* text);
void AT91F_USART1_Printk(const char* text);

// Null removes the sink.
void I62_SetDataOutportSink(I62OutputSink sink);
void I62_SetDebugPrintSink(I62OutputSink sink);
void I62_SetSerialPrintSink(I62OutputSink sink);
