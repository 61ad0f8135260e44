#include "dialogs/GDialogs.h"
#include "dialogs/GXPlatformDlg.h"

void GXPlatformDlg::BuildInsertSymbolPopUp(ControlKey menu, unsigned long a, unsigned long b, unsigned long c)
{
    GDialogs::SetInsertSymbolStrings(GetOSDlg(), menu, a, b, c);
}

void GXPlatformDlg::HandleInsertSymbolPopUp(ControlKey field, std::size_t symbol)
{
    GDialogs::HandleInsertSymbol(GetOSDlg(), field, symbol);
}
