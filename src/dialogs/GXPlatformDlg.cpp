#include "dialogs/GXPlatformDlg.h"

#include "prefs/GHelp.h"

void GXPlatformDlg::DoHelp(EHelpPage page) { GHelp::OSDisplayHTMLHelpPage(page); }
