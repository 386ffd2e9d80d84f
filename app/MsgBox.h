#pragma once
// The one way the windows show a standard message box. Tests install a hook that records
// the box and answers it, so no modal loop runs.

#include <functional>

#include <QString>

#include "app/ScopedOverride.h"

// The kind of a message box.
enum MSG_BOX_S : int {
    MSG_BOX_INFORMATION = 0,
    MSG_BOX_QUESTION = 1,
    MSG_BOX_WARNING = 2,
    MSG_BOX_CRITICAL = 3,
};

namespace MsgBox {

// Returns the button to report as pressed (a QMessageBox::StandardButton value).
using Hook = std::function<int(MSG_BOX_S eKind, const QString& strTitle, const QString& strText,
                               int iButton0, int iButton1, int iDefault)>;

// A modal standard box without parent, of the kind, with the two buttons and the default
// button (Qt standard button codes, 0 for none); returns the pressed button. Any other kind
// shows nothing and returns 0 (QMessageBox::NoButton).
int show(MSG_BOX_S eKind, const QString& strTitle, const QString& strText, int iButton0, int iButton1,
         int iDefault = 0);

// Replaces the boxes by the hook; an empty hook brings the real boxes back.
void setHook(Hook hook);

// Installs a hook for its lifetime and restores the previous one after.
class CScopedHook : public CScopedOverride<Hook>
{
public:
    explicit CScopedHook(Hook hook);
};

} // namespace MsgBox
