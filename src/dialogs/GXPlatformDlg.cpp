#include "dialogs/GXPlatformDlg.h"

#include "dialogs/GHelp.h"

void GXPlatformDlg::DoHelp(EHelpPage page) { GHelp::OSDisplayHTMLHelpPage(page); }
