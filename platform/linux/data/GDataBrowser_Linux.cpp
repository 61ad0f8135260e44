#include "data/GDataBrowser.h"

#include "data/MCDataBrowserSource.h"
#include "data/MCDataBrowserWindowController.h"

void GDataBrowser::OSBindWindow(MCDataBrowserWindowController* window)
{
    if (m_pWindow == window)
        return;
    MCDataBrowserWindowController* previous = m_pWindow;
    m_pWindow = window;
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
