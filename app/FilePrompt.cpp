/*
 * Gets a save path from the installed hook, or from Qt's dialog when the hook is empty.
 */
#include "FilePrompt.h"

#include <utility>

#include <QFileDialog>

namespace FilePrompt {

namespace {

Hook& currentHook()
{
    // Built at the first call, so it exists before any use.
    static Hook hook;
    return hook;
}

} // namespace

QString saveFileName(QWidget* pParent, const QString& strCaption, const QString& strDir, const QString& strFilter)
{
    if (currentHook())
        return currentHook()(strCaption, strDir, strFilter);
    return QFileDialog::getSaveFileName(pParent, strCaption, strDir, strFilter);
}

CScopedHook::CScopedHook(Hook hook) : CScopedOverride(currentHook(), std::move(hook)) {}

} // namespace FilePrompt
