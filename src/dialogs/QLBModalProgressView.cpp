#include "dialogs/QLBModalProgressView.h"

#include <utility>

QLBModalProgressView::QLBModalProgressView(const std::wstring& message, const std::wstring& cancelButtonTitle,
                                           double, QLBModalProgressViewContext*, std::function<void()> cancelAction)
    : m_message(message), m_cancelButtonTitle(cancelButtonTitle), m_cancelAction(std::move(cancelAction))
{
    OSCreateController();
}

QLBModalProgressView::~QLBModalProgressView()
{
    Dismiss();
    OSReleaseController();
    m_cancelAction = nullptr;
}
