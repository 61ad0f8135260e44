#include "dialogs/GDialogs.h"

#include <QDesktopServices>
#include <QMainWindow>
#include <QString>
#include <QUrl>

#include "core/MCApplicationState.h"
#include "core/GUtils.h"
#include "core/GUtils_Linux_MessageBox.h"
#include "core/SAppError.h"
#include "dialogs/QtDlgHost.h"
#include "text/QLBResourceStrings.h"
#include "text/QLBStringConversion.h"

int GDialogs::OSRunModalDialog(const DlgLayout& layout, const DlgSetup& setup)
{
    QWidget* parent = MCApplicationState::MainWindow();

    // The host owns the logic and goes, with it, when the run is over.
    QtDlgHost host(layout, parent);
    std::unique_ptr<GXPlatformDlg> logic = setup(&host);
    if (!logic)
    {
        GSTD_TRACE(L"*** The dialog " + cppstring(layout.titleKey) + L" was not set up.");
        return 0;
    }
    host.AdoptLogic(std::move(logic));
    return host.RunModal();
}

bool GDialogs::OSAppErrorDialog(SAppError* error) { return GUtils::ShowAppErrorAlert(error); }

bool GDialogs::OSLaunchAllowedURL(const cppstring& url, bool isFile)
{
    const QString text = QStringFromCppString(url);
    const QUrl target = isFile ? QUrl::fromLocalFile(text) : QUrl(text, QUrl::StrictMode);
    if (!target.isValid())
    {
        GSTD_TRACE(L"*** OSOpenURL failed to create URL.");
        return false;
    }
    return QDesktopServices::openUrl(target);
}
