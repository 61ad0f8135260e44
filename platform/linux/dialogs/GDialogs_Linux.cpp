#include "dialogs/GDialogs.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "core/GUtils.h"
#include "core/GUtils_Linux_MessageBox.h"
#include "core/SAppError.h"
#include "text/QLBResourceStrings.h"

bool GDialogs::OSAppErrorDialog(SAppError* error)
{
    if (!GSTD_ASSERT(error != nullptr))
        return true;

    GUtils::SAlertRequest request;
    request.title = QLBResourceStrings::StringValueForKey(L"IDSX_NON_FATAL_APP_ERROR_TITLE");
    request.message = error->message;
    request.info = error->details;
    request.buttons = {GetAlertButtonTitle(L"IDSX_OK", L"OK"),
                       QLBResourceStrings::StringValueForKey(L"IDSX_NON_FATAL_APP_ERROR_EMAIL_QLB")};
    request.escapeButton = 0;
    request.style = GUtils::kAlertCritical;

    if (GUtils::OSRunAlert(request) == 1)
        OSOpenURL(error->reportPath, true);
    return true;
}

bool GDialogs::OSOpenURL(const cppstring& url, bool isFile)
{
    if (OSLaunchURL(url, isFile))
        return true;
    GUtils::MessageBox(QLBResourceStrings::StringValueForKey(L"IDSX_OPEN_URL_ERROR"));
    return false;
}

bool GDialogs::OSLaunchURL(const cppstring& url, bool isFile)
{
    if (URLOpener opener = GetURLOpener())
        return opener(url, isFile);
    const QString text = QString::fromStdWString(url);
    return QDesktopServices::openUrl(isFile ? QUrl::fromLocalFile(text) : QUrl(text));
}
