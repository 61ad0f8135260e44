#pragma once

// The guards of the hooks that the page area offers the areas above it (docs/testing.md), and of
// the page elements' platform hooks (platform/linux/page).

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

#include "HookScope.h"
#include "page/GPage.h"
#include "page/MCView.h"
#include "page/SPageGraphServices.h"
#include "page/SPageHooks.h"

namespace GraphoniTest
{
// What makes the page objects of a page being read or made (the document installs its factory).
using PageObjectFactoryScope = HookGuard<SPageObjectFactory>;
// The document's linking of graphs on their base axes.
using BaseAxisLinkerScope = HookGuard<SBaseAxisLinker>;
// The options dialogs of the kinds of page object.
using OptionsDialogOpenersScope = HookGuard<SOptionsDialogOpeners>;
// Runs a data drag out of an element view in place of the user.
using DragRunnerScope = HookGuard<MCView::SDragRunner>;
// The menu model's contextual menus by name.
using ContextMenuSourceScope = HookGuard<MCView::SContextMenuSource>;

// Counts the paint passes a shown widget gets while the counter lives: what the redraw requests
// made since the last count amount to once the platform's display pass ran.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintCounter() override
    {
        if (m_widget)
            m_widget->removeEventFilter(this);
    }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    // Runs the pending display pass, then answers the paints since the last call.
    int TakePaints()
    {
        QCoreApplication::processEvents();
        return std::exchange(m_paints, 0);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_paints;
        return false;
    }

private:
    QPointer<QWidget> m_widget;
    int m_paints = 0;
};

// The texts of the page-information pop-ups now open; each is closed once taken.
inline std::vector<cppstring> TakePageInfoPopUps()
{
    std::vector<cppstring> texts;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->objectName() == QStringLiteral("pageInfo") && box->isVisible())
        {
            texts.push_back(box->text().toStdWString());
            box->close();
        }
    }
    QCoreApplication::processEvents();
    return texts;
}

// What graph and table commands of a page ask of graphs and tables.
using GraphServicesScope = HookGuard<SPageGraphServices>;
}  // namespace GraphoniTest

// ---- Printing ----
#include "page/GPrintServices.h"
#include "page/MCPrinting.h"

namespace GraphoniTest
{
// The print options, footers and preference writes printing asks for.
using PrintServicesScope = HookGuard<SPrintServices>;
// The user in the print panel (output file, options tab, OK).
using PrintPanelRunnerScope = HookGuard<MCPrinting::SPrintPanelRunner>;
// The user watching the print progress panel (Cancel).
using PrintProgressObserverScope = HookGuard<MCPrinting::SProgressObserver>;
}  // namespace GraphoniTest

namespace GraphoniTest
{
// The page options dialog a double click on the page opens.
using PageOptionsEditorScope = HookGuard<SPageOptionsEditor>;
// Where the replay window stands, as pages remember it.
using ReplayWindowPositionQueryScope = HookGuard<SReplayWindowPositionQuery>;
}  // namespace GraphoniTest

// The page selector's list of the document's pages.
#include "page/MCPageSelectorToolbarItem.h"
namespace GraphoniTest
{
using PageListSourceScope = HookGuard<MCPageSelectorToolbarItem::SPageListSource>;
}  // namespace GraphoniTest

// What a page that comes on show does to the replay window, and the Graph Match command's runner.
namespace GraphoniTest
{
using ReplayWindowControlScope = HookGuard<SReplayWindowControl>;
using GraphMatchRunnerScope = HookGuard<SGraphMatchRunner>;
}  // namespace GraphoniTest
