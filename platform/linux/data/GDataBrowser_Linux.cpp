#include "data/GDataBrowser.h"

#include "data/MCDataBrowserSource.h"
#include "data/MCDataBrowserWindowController.h"
#include "data/QtDataBrowserView.h"

#include <QApplication>
#include <QWidget>

void GDataBrowser::OSBindWindow(MCDataBrowserWindowController* window)
{
    if (m_pWindow == window)
        return;
    MCDataBrowserWindowController* previous = m_pWindow;
    m_pWindow = window;
    SetOSUtilityWindowPtr(static_cast<QWidget*>(window));
    m_pOutlineSource = window ? window->outlineViewSource() : nullptr;
    // The old window must not call a model that may be about to go.
    if (previous && previous->gDataBrowser() == this)
        previous->setGDataBrowser(nullptr);
    if (window)
        window->setGDataBrowser(this);
}

SDataBrowserState GDataBrowser::OSGetDataBrowserState() const
{
    SDataBrowserState state;
    if (!m_pOutlineSource)
        return state;
    state.m_SelectedItemIDs = m_pOutlineSource->selectedItemIDs();
    state.m_ExpandedItemIDs = m_pOutlineSource->expandedItemIDs();
    state.m_CollapsedItemIDs = m_pOutlineSource->collapsedItemIDs();
    state.m_ScrollPosition = m_pOutlineSource->scrollPosition();
    return state;
}

void GDataBrowser::OSSetDataBrowserState(const SDataBrowserState* state)
{
    if (!state || !m_pOutlineSource)
        return;
    m_pOutlineSource->setExpandedItemIDs(&state->m_ExpandedItemIDs);
    m_pOutlineSource->setSelectedItemIDs(&state->m_SelectedItemIDs);
}

void GDataBrowser::OSRefresh()
{
    if (m_pWindow && m_pWindow->outlineView())
        m_pWindow->outlineView()->viewport()->update();
}

void GDataBrowser::OSDeactivateEdit(bool)
{
    // An open cell editor commits its text when it loses the focus.
    QWidget* focused = QApplication::focusWidget();
    if (m_pWindow && focused && m_pWindow->isAncestorOf(focused))
        focused->clearFocus();
}
