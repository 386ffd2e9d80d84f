#pragma once

// Switches the debug log on for a test: moves into a fresh temporary folder and puts a
// "logger.log" there that writes every line through at once, so the test can read it.
// Call it before anything logs.

#include <QString>

namespace TestLog {

bool enableInTempDir();
// Everything logged so far.
QString text();
// How often the text occurs in the log.
int count(const QString& strText);

} // namespace TestLog
