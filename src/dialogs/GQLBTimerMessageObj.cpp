#include "dialogs/GQLBTimerMessageObj.h"

#include "dialogs/GXPlatformDlg.h"

GQLBTimerMessageObj::GQLBTimerMessageObj() : GStdObject(kTimerMessageObjType, nullptr) {}

GQLBTimerMessageObj::~GQLBTimerMessageObj() = default;

long GQLBTimerMessageObj::Message(GMsg::EMessage, void*)
{
    if (m_pDlg)
        m_pDlg->OnTimerFired();
    return 0;
}
