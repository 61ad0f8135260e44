#pragma once

#include <QComboBox>
#include <QObject>
#include <QWidget>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

#include "text/cppstring.h"

// The toolbar item that lists the document's pages in a popup and goes to the page the user
// picks. The document stands above the pages, so what the item lists comes from a source the
// application installs; without one (no application, no document) the popup is disabled.
class MCPageSelectorToolbarItem : public QObject
{
    Q_OBJECT

public:
    // The document's pages as the popup lists them: each page's display text in page order, and
    // the index of the page on show.
    struct SPageList
    {
        std::vector<cppstring> titles;
        int currentIndex = 0;
    };
    // Answers the document's pages, or nothing when there is no application or no document;
    // installed as GHook<MCPageSelectorToolbarItem::SPageListSource>.
    using PageListSource = std::function<std::optional<SPageList>()>;
    struct SPageListSource
    {
        PageListSource pages;
    };

    // Makes the item's view with its popup, and lists the pages.
    explicit MCPageSelectorToolbarItem(QObject* parent = nullptr);
    ~MCPageSelectorToolbarItem() override;

    // The popup follows the document's pages: rebuilt when their number or any text changed, and
    // the page on show selected.
    void updatePages();
    // The user picked a page: the application goes to it (the go-to-page message with its index).
    void onPopup();

    QComboBox* popup() const { return m_popup.data(); }
    QWidget* view() const { return m_view.data(); }

private:
    QPointer<QWidget> m_view;
    QPointer<QComboBox> m_popup;
};
