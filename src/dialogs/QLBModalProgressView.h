#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/GQLBSimpleTimer.h"

class QLBModalProgressViewContext;

// A sheet over a window with a message, a spinning indicator and an optional Cancel button,
// shown while a device connects or is searched for. Presenting it returns at once. Cancel runs
// the caller's action and leaves the sheet up: the caller ends it with Dismiss() (or by
// destroying the view). Main thread only. Callers keep the view in a shared pointer for as long
// as the sheet may show.
class QLBModalProgressView : public GQLBSimpleTimerClient
{
public:
    // An empty button title hides the Cancel button. The timeout and the context are accepted
    // and not used: the sheet stays until it is dismissed.
    QLBModalProgressView(const std::wstring& message, const std::wstring& cancelButtonTitle, double timeoutSeconds,
                         QLBModalProgressViewContext* context, std::function<void()> cancelAction);
    ~QLBModalProgressView() override;

    QLBModalProgressView(const QLBModalProgressView&) = delete;
    QLBModalProgressView& operator=(const QLBModalProgressView&) = delete;

    // Hangs the sheet on the window (an opaque window reference, as GDialogs::OSGetWindow gives),
    // or on the main window when it is null. Without either nothing is shown.
    void PresentModally(void* parentWindow);
    // Ends the sheet; a second call has no effect.
    void Dismiss();

    void TimerFired(GQLBSimpleTimer*, void*) override {}

    const std::wstring& GetMessage() const { return m_message; }
    const std::wstring& GetCancelButtonTitle() const { return m_cancelButtonTitle; }
    // The sheet's window, as an opaque reference (for tests and parents of further windows).
    void* GetSheetWindow() const;

    // The sheet's fixed window title.
    static constexpr const wchar_t* kWindowTitle = L"Connecting";

private:
    // Platform half: the sheet's controller.
    void OSCreateController();
    void OSReleaseController();

    std::wstring m_message;
    std::wstring m_cancelButtonTitle;
    std::function<void()> m_cancelAction;
    // The platform half's controller, freed by the platform half.
    struct SControllerDeleter
    {
        void operator()(void* controller) const;
    };
    std::unique_ptr<void, SControllerDeleter> m_controller;
};
