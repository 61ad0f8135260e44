#include "page/MCPageSelectorToolbarItem.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QWidget>

#include <cstdint>
#include <utility>

#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "text/GHook.h"

MCPageSelectorToolbarItem::MCPageSelectorToolbarItem(QObject* parent) : QObject(parent)
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("pageSelector"));
    auto* popup = new QComboBox(view);
    popup->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* layout = new QHBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(popup);
    m_view = view;
    m_popup = popup;
    // Only the user's choice goes to a page; the item's own changes of the selection do not.
    connect(popup, &QComboBox::activated, this, [this](int) { onPopup(); });
    updatePages();
}

MCPageSelectorToolbarItem::~MCPageSelectorToolbarItem()
{
    // A view no toolbar took over goes with the item.
    if (m_view != nullptr && m_view->parent() == nullptr)
        delete m_view.data();
}

void MCPageSelectorToolbarItem::updatePages()
{
    if (m_popup == nullptr)
        return;
    const PageListSource& source = GHook<MCPageSelectorToolbarItem::SPageListSource>::Get().pages;
    const std::optional<SPageList> pages = source ? source() : std::nullopt;
    if (!pages)
    {
        m_popup->setEnabled(false);
        return;
    }
    m_popup->setEnabled(true);
    const QSignalBlocker quiet(m_popup.data());
    const int count = static_cast<int>(pages->titles.size());
    bool rebuild = count != m_popup->count();
    for (int index = 0; !rebuild && index < count; ++index)
        rebuild = m_popup->itemText(index) != QString::fromStdWString(pages->titles[static_cast<std::size_t>(index)]);
    if (rebuild)
    {
        m_popup->clear();
        for (const cppstring& title : pages->titles)
            m_popup->addItem(QString::fromStdWString(title));
        if (count > 0)
            m_popup->setCurrentIndex(pages->currentIndex);
        m_popup->update();
    }
    if (count > 0 && m_popup->currentIndex() != static_cast<std::int32_t>(pages->currentIndex))
        m_popup->setCurrentIndex(pages->currentIndex);
}

void MCPageSelectorToolbarItem::onPopup()
{
    if (m_popup == nullptr)
        return;
    std::int32_t index = m_popup->currentIndex();
    GMessenger::AppMessage(GMsg::kGoToPage, &index);
}
