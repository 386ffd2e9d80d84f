/*
 * Shows a modal message box, or passes the request to the installed hook and returns its answer as
 * the pressed button.
 */
#include "MsgBox.h"

#include <utility>

#include <QMessageBox>

namespace MsgBox {

namespace {

Hook& currentHook()
{
    static Hook hook;
    return hook;
}

} // namespace

int show(MSG_BOX_S eKind, const QString& strTitle, const QString& strText, int iButton0, int iButton1,
         int iDefault)
{
    // Stands before the hook, so a hook never receives an unknown kind.
    if (eKind < MSG_BOX_INFORMATION || eKind > MSG_BOX_CRITICAL)
        return QMessageBox::NoButton;
    if (currentHook())
        return currentHook()(eKind, strTitle, strText, iButton0, iButton1, iDefault);

    const QMessageBox::StandardButtons oButtons(iButton0 | iButton1);
    const auto oDefault = static_cast<QMessageBox::StandardButton>(iDefault);
    switch (eKind) {
    case MSG_BOX_INFORMATION:
        return QMessageBox::information(nullptr, strTitle, strText, oButtons, oDefault);
    case MSG_BOX_QUESTION:
        return QMessageBox::question(nullptr, strTitle, strText, oButtons, oDefault);
    case MSG_BOX_WARNING:
        return QMessageBox::warning(nullptr, strTitle, strText, oButtons, oDefault);
    case MSG_BOX_CRITICAL:
        return QMessageBox::critical(nullptr, strTitle, strText, oButtons, oDefault);
    }
    // Not reached, since the range check lets through only the four cases above; it gives the
    // function a final return.
    return QMessageBox::NoButton;
}

void setHook(Hook hook)
{
    // Stays in force until replaced, unlike a CScopedHook.
    currentHook() = std::move(hook);
}

CScopedHook::CScopedHook(Hook hook) : CScopedOverride(currentHook(), std::move(hook)) {}

} // namespace MsgBox
