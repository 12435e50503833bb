#pragma once

// The modal results the screens report, numbered as the host suite's
// windows number them. A dialog accepted gives mrOk, one rejected (its
// close box, Escape, a cancel button) gives mrCancel; a screen may also
// end with any of the others through QDialog::done().
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
};

// QDialog's result as a modal result.
inline int toModalResult(int dialogResult)
{
    if (dialogResult == 1)
        return mrOk;
    if (dialogResult == 0)
        return mrCancel;
    return dialogResult;
}
