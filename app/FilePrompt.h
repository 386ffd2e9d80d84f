#pragma once
// The one way the window asks for a file name to save to. Tests install a hook that
// answers with a path, so no dialog runs.

#include <functional>

#include <QString>

#include "app/ScopedOverride.h"

class QWidget;

namespace FilePrompt {

// Returns the chosen path, empty when the user cancelled.
using Hook = std::function<QString(const QString& strCaption, const QString& strDir, const QString& strFilter)>;

// The platform's save dialog, or the hook when one is installed.
QString saveFileName(QWidget* pParent, const QString& strCaption, const QString& strDir, const QString& strFilter);

// Installs a hook for its lifetime and restores the previous one after.
class CScopedHook : public CScopedOverride<Hook>
{
public:
    explicit CScopedHook(Hook hook);
};

} // namespace FilePrompt
