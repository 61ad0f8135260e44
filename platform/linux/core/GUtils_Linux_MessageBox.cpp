#include "core/GUtils_Linux_MessageBox.h"
#include "text/GEdition.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QString>
#include <QThread>

#include <algorithm>
#include <cwctype>
#include <vector>

#include "core/MCApplicationState.h"
#include "core/GUtils.h"
#include "core/SAppError.h"
#include "text/GHook.h"
#include "text/QLBResourceStrings.h"
#include "text/QLBStringConversion.h"

namespace
{
// A text with this many line breaks is shown whole: it is a list or a report, not a sentence.
constexpr int kLineBreaksForWholeText = 6;


QMessageBox::Icon IconForStyle(GUtils::EAlertStyle style)
{
    switch (style)
    {
    case GUtils::kAlertInformational:
        return QMessageBox::Information;
    case GUtils::kAlertCritical:
        return QMessageBox::Critical;
    case GUtils::kAlertWarning:
        break;
    }
    return QMessageBox::Warning;
}

// Runs a real box; the index of the button chosen, or kAlertDismissed.
int ShowMessageBox(const GUtils::SAlertRequest& request)
{
    QMessageBox box;
    box.setIcon(IconForStyle(request.style));
    box.setWindowTitle(
        QStringFromCppString(request.title.empty() ? cppstring(GEdition::kApplicationName) : request.title));
    box.setWindowModality(Qt::ApplicationModal);
    // Texts often hold names from files and devices: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QStringFromCppString(request.message));
    box.setInformativeText(QStringFromCppString(request.info));
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
    {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }

    // One role for all, so the buttons keep their order and Qt picks no escape button itself.
    std::vector<QPushButton*> buttons;
    for (const cppstring& title : request.buttons)
        buttons.push_back(box.addButton(QStringFromCppString(title), QMessageBox::ActionRole));
    if (!buttons.empty())
        box.setDefaultButton(buttons.front());
    if (request.escapeButton >= 0 && request.escapeButton < static_cast<int>(buttons.size()))
        box.setEscapeButton(buttons[static_cast<std::size_t>(request.escapeButton)]);

    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return static_cast<int>(i);
    return GUtils::kAlertDismissed;
}

int RunAlertHere(const GUtils::SAlertRequest& request)
{
    MCApplicationState::SetIsShowingModalDialog(true);

    int chosen = GUtils::kAlertDismissed;
    if (GUtils::AlertResponder responder = GHook<GUtils::SAlertResponder>::Get().respond)
        chosen = responder(request);
    else if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        chosen = ShowMessageBox(request);

    MCApplicationState::SetIsShowingModalDialog(false);

    if (chosen < 0 || chosen >= static_cast<int>(request.buttons.size()))
        chosen = request.escapeButton >= 0 ? request.escapeButton : 0;
    return chosen;
}

GUtils::SAlertRequest MakeRequest(const cppstring& text, std::vector<cppstring> buttons, int escapeButton)
{
    GUtils::SAlertRequest request;
    BreakTextIntoMessageAndInfo(text, request.message, request.info);
    request.buttons = std::move(buttons);
    request.escapeButton = escapeButton;
    return request;
}

cppstring OKTitle() { return GetAlertButtonTitle(L"IDSX_OK", L"OK"); }
cppstring YesTitle() { return GetAlertButtonTitle(L"IDSX_YES", L"Yes"); }
cppstring NoTitle() { return GetAlertButtonTitle(L"IDSX_NO", L"No"); }
cppstring CancelTitle() { return GetAlertButtonTitle(L"IDSX_CANCEL", L"Cancel"); }
}  // namespace

void BreakTextIntoMessageAndInfo(const cppstring& text, cppstring& message, cppstring& info)
{
    message = text;
    info.clear();

    int lineBreaks = 0;
    for (wchar_t c : text)
        if (c == L'\n' || c == L'\r')
            ++lineBreaks;
    if (lineBreaks >= kLineBreaksForWholeText)
        return;

    const std::size_t none = cppstring::npos;
    const std::size_t length = text.size();
    const auto isSpace = [&](std::size_t i) { return std::iswspace(static_cast<wint_t>(text[i])) != 0; };

    // The first period that ends a sentence.
    std::size_t period = 0;
    for (;;)
    {
        period = text.find(L'.', period);
        if (period == none || period == length - 1)
            break;
        if (!isSpace(period + 1))  // a decimal point
        {
            ++period;
            continue;
        }
        if (period >= 2 && text[period - 2] == L'.')  // an abbreviation such as "e.g. "
        {
            ++period;
            continue;
        }
        // The message keeps all of a whitespace run after the period but its last character.
        while (period < length - 1 && isSpace(period + 1))
            ++period;
        --period;
        break;
    }

    const std::size_t question = text.find(L"? ");
    const std::size_t split = std::min(period, question);
    if (split == none)
        return;
    if (split < length - 1)
    {
        message = text.substr(0, split + 1);
        info = text.substr(split + 2);
    }
    if (message.empty())
    {
        message = text;
        info.clear();
    }
}

cppstring GetAlertButtonTitle(const wchar_t* key, const wchar_t* fallback)
{
    static thread_local int lookupsUnderWay = 0;
    if (lookupsUnderWay > 0)
        return fallback;
    ++lookupsUnderWay;
    cppstring title = QLBResourceStrings::StringValueForKey(key);
    --lookupsUnderWay;
    return title;
}

int GUtils::OSRunAlert(const SAlertRequest& request)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread())
        return RunAlertHere(request);

    // Widgets live on the main thread: hand the box over and wait for the answer.
    int chosen = 0;
    QMetaObject::invokeMethod(
        application, [&] { chosen = RunAlertHere(request); }, Qt::BlockingQueuedConnection);
    return chosen;
}

void GUtils::MessageBox(const cppstring& text) { OSRunAlert(MakeRequest(text, {OKTitle()}, 0)); }

bool GUtils::YesNo(const cppstring& text) { return OSRunAlert(MakeRequest(text, {YesTitle(), NoTitle()}, 1)) != 1; }

bool GUtils::OKCancel(const cppstring& text)
{
    return OSRunAlert(MakeRequest(text, {OKTitle(), CancelTitle()}, 1)) != 1;
}

int GUtils::YesNoCancel(const cppstring& text)
{
    const int chosen = OSRunAlert(MakeRequest(text, {YesTitle(), NoTitle(), CancelTitle()}, 2));
    return chosen == 1 || chosen == 2 ? chosen : 0;
}

int GUtils::CustomMessageBox(const cppstring& title, const cppstring& text, const std::vector<cppstring>* buttonTitles,
                             int /*unused*/)
{
    std::vector<cppstring> buttons;
    if (buttonTitles)
        buttons = *buttonTitles;
    if (buttons.empty())
        buttons.push_back(OKTitle());  // the platform's own single button
    // Only a box with one button can be dismissed; several caller-given choices must be chosen.
    const int escapeButton = buttons.size() == 1 ? 0 : -1;
    GUtils::SAlertRequest request = MakeRequest(text, std::move(buttons), escapeButton);
    request.title = title;
    request.style = kAlertInformational;
    return OSRunAlert(request);
}

bool GUtils::ShowAppErrorAlert(SAppError* error)
{
    if (!GSTD_ASSERT(error != nullptr))
        return true;

    SAlertRequest request;
    request.title = QLBResourceStrings::StringValueForKey(L"IDSX_NON_FATAL_APP_ERROR_TITLE");
    request.message = error->message;
    request.info = error->details;
    request.buttons = {GetAlertButtonTitle(L"IDSX_OK", L"OK"),
                       QLBResourceStrings::StringValueForKey(L"IDSX_NON_FATAL_APP_ERROR_EMAIL_QLB")};
    request.escapeButton = 0;
    request.style = kAlertCritical;

    if (OSRunAlert(request) == 1)
        OpenFile(error->reportPath, true);
    return true;
}
