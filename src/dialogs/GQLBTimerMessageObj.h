#pragma once

#include "objects/GStdObject.h"

class GXPlatformDlg;

// The target of a dialog's GQLBTimer: every message it receives becomes one OnTimerFired() of its
// dialog. It never stops anything itself; the dialog stops or destroys its timer.
class GQLBTimerMessageObj : public GStdObject
{
public:
    GQLBTimerMessageObj();
    ~GQLBTimerMessageObj() override;

    void SetDlg(GXPlatformDlg* dlg) { m_pDlg = dlg; }
    GXPlatformDlg* GetDlg() const { return m_pDlg; }

    long Message(GMsg::EMessage message, void* data) override;

private:
    GXPlatformDlg* m_pDlg = nullptr;  // not owned
};
