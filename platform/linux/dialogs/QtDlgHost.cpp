#include "dialogs/QtDlgHost.h"
#include "dialogs/QtDlgScroller.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include <utility>

#include "core/MCApplicationState.h"
#include "dialogs/QtDlgDataBrowser.h"
#include "text/GHook.h"
#include "text/QLBResourceStrings.h"
#include "text/QLBStringConversion.h"

namespace
{
QString Caption(const wchar_t* key)
{
    return key && *key ? QStringFromCppString(QLBResourceStrings::StringValueForKey(key)) : QString();
}

}  // namespace

QtDlgHost::QtDlgHost(const DlgLayout& layout, QWidget* parent) : QDialog(parent), DlgHost(layout)
{
    setWindowTitle(Caption(layout.titleKey));
    auto* column = new QVBoxLayout(this);
    for (const DlgItem& item : layout.items)
        Build(item, column);

    if (layout.buttons != kDlgNoButtons)
    {
        auto* box = new QDialogButtonBox(this);
        const struct
        {
            unsigned flag;
            ControlKey key;
            const wchar_t* caption;
            QDialogButtonBox::ButtonRole role;
            void (DlgHost::*perform)();
        } standard[] = {
            {kDlgOK, IDOK, L"IDSX_OK", QDialogButtonBox::AcceptRole, nullptr},
            {kDlgCancel, IDCANCEL, L"IDSX_CANCEL", QDialogButtonBox::RejectRole, &DlgHost::PerformCancel},
            {kDlgHelp, IDC_HELP_BUTTON, L"IDSX_HELP", QDialogButtonBox::HelpRole, &DlgHost::PerformHelp},
        };
        for (const auto& button : standard)
        {
            if (!(layout.buttons & button.flag))
                continue;
            QPushButton* widget = box->addButton(QtDlgControl::EscapeMnemonic(Caption(button.caption)), button.role);
            widget->setObjectName(QString::fromLatin1(button.key.GetName()));
            Register(button.key, EDlgControlKind::kPushButton, widget);
            if (button.flag == kDlgOK)
            {
                widget->setDefault(true);
                connect(widget, &QPushButton::clicked, this, [this] { PerformOK(); });
            }
            else
                connect(widget, &QPushButton::clicked, this, [this, perform = button.perform] { (this->*perform)(); });
        }
        column->addWidget(box);
    }
}

QtDlgHost::~QtDlgHost()
{
    // The logic goes while its controls still exist; the controls report nothing more.
    ReleaseLogic();
    for (const auto& [name, control] : m_controls)
        if (QWidget* widget = control->GetWidget())
            widget->removeEventFilter(this);
}

void QtDlgHost::Build(const DlgItem& item, QBoxLayout* into)
{
    switch (item.kind)
    {
    case EDlgControlKind::kRow:
    case EDlgControlKind::kColumn:
    {
        QBoxLayout* box = item.kind == EDlgControlKind::kRow ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                                             : static_cast<QBoxLayout*>(new QVBoxLayout);
        into->addLayout(box);
        for (const DlgItem& child : item.children)
            Build(child, box);
        return;
    }
    case EDlgControlKind::kGroup:
    {
        auto* group = new QGroupBox(QtDlgControl::EscapeMnemonic(Caption(item.captionKey)), this);
        auto* box = new QVBoxLayout(group);
        for (const DlgItem& child : item.children)
            Build(child, box);
        into->addWidget(group);
        if (!item.key.IsNull())
            Register(item.key, item.kind, group);
        return;
    }
    case EDlgControlKind::kTabs:
    {
        auto* tabs = new QTabWidget(this);
        if (!m_tabs)
        {
            // The panels of the pages swap as the user (or code) changes the page.
            m_tabs = tabs;
            connect(tabs, &QTabWidget::currentChanged, this, [this](int page) { PageChanged(page); });
        }
        for (const DlgItem& tab : item.children)
        {
            auto* page = new QWidget(tabs);
            auto* box = new QVBoxLayout(page);
            for (const DlgItem& child : tab.children)
                Build(child, box);
            box->addStretch();
            tabs->addTab(page, Caption(tab.captionKey));
        }
        into->addWidget(tabs);
        Register(item.key, item.kind, tabs);
        return;
    }
    case EDlgControlKind::kTab:
        return;  // only inside tabs, which the layout check ensures
    default:
        break;
    }
    QWidget* widget = MakeControl(item);
    into->addWidget(widget);
    if (!item.key.IsNull())
    {
        Register(item.key, item.kind, widget);
        ConnectAction(item, widget);
    }
}

QWidget* QtDlgHost::MakeControl(const DlgItem& item)
{
    const QString caption = Caption(item.captionKey);
    switch (item.kind)
    {
    case EDlgControlKind::kLabel:
        return new QLabel(caption, this);
    case EDlgControlKind::kEdit:
        return new QLineEdit(this);
    case EDlgControlKind::kTextArea:
        return new QPlainTextEdit(this);
    case EDlgControlKind::kPushButton:
    {
        auto* button = new QPushButton(QtDlgControl::EscapeMnemonic(caption), this);
        button->setAutoDefault(false);  // Return belongs to OK unless a dialog says otherwise
        return button;
    }
    case EDlgControlKind::kCheckBox:
        return new QCheckBox(QtDlgControl::EscapeMnemonic(caption), this);
    case EDlgControlKind::kTriStateBox:
    {
        auto* box = new QCheckBox(QtDlgControl::EscapeMnemonic(caption), this);
        box->setTristate(true);
        return box;
    }
    case EDlgControlKind::kRadio:
        return new QRadioButton(QtDlgControl::EscapeMnemonic(caption), this);
    case EDlgControlKind::kPopUp:
    {
        auto* popUp = new QComboBox(this);
        for (const wchar_t* key : item.itemKeys)
            popUp->addItem(Caption(key));
        return popUp;
    }
    case EDlgControlKind::kSlider:
    {
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setRange(item.minimum, item.maximum);
        return slider;
    }
    case EDlgControlKind::kStepper:
    {
        auto* stepper = new QSpinBox(this);
        stepper->setRange(item.minimum, item.maximum);
        return stepper;
    }
    case EDlgControlKind::kStringList:
    {
        auto* list = new QListWidget(this);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        for (const wchar_t* key : item.itemKeys)
            list->addItem(Caption(key));
        return list;
    }
    case EDlgControlKind::kColorWell:
        return QtDlgControl::MakeColorWell(this);
    case EDlgControlKind::kDataBrowser:
    {
        if (const auto make = GHook<QtDlgDataBrowser::SHooks>::Get().make)
            return make(this, item.dataBrowserType);
        return new QWidget(this);
    }
    case EDlgControlKind::kScrollBar:
    {
        auto* scroller = new QScrollBar(Qt::Horizontal, this);
        QtDlgScroller::SetModel(scroller, item.minimum, item.maximum, item.page);
        QtDlgScroller::ConnectPaging(scroller);
        return scroller;
    }
    default:
        return new QWidget(this);
    }
}

void QtDlgHost::Register(ControlKey key, EDlgControlKind kind, QWidget* widget)
{
    widget->setObjectName(QString::fromLatin1(key.GetName()));
    m_controls[key.GetName()] = std::make_unique<QtDlgControl>(kind, widget);
    m_order.emplace_back(key.GetName());
}

void QtDlgHost::ConnectAction(const DlgItem& item, QWidget* widget)
{
    const ControlKey key = item.key;
    auto act = [this, key] { PerformAction(key); };
    if (const auto setCheckAction = GHook<QtDlgDataBrowser::SHooks>::Get().setCheckAction;
        setCheckAction && setCheckAction(widget, act))
        ;
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        connect(button, &QAbstractButton::clicked, this, act);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        connect(edit, &QLineEdit::textEdited, this, act);
    else if (auto* area = qobject_cast<QPlainTextEdit*>(widget))
        connect(area, &QPlainTextEdit::textChanged, this, act);
    else if (auto* popUp = qobject_cast<QComboBox*>(widget))
        connect(popUp, &QComboBox::activated, this, act);
    else if (auto* list = qobject_cast<QListWidget*>(widget))
        connect(list, &QListWidget::itemSelectionChanged, this, act);
    else if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
        connect(slider, &QAbstractSlider::valueChanged, this, act);
    else if (auto* stepper = qobject_cast<QSpinBox*>(widget))
        connect(stepper, &QSpinBox::valueChanged, this, act);
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget))
        widget->installEventFilter(this);
}

bool QtDlgHost::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
    {
        const QByteArray name = watched->objectName().toLatin1();
        auto found = m_controls.find(name.toStdString());
        if (found != m_controls.end())
            TextFocusChanged(ControlKey(found->first.c_str()), event->type() == QEvent::FocusIn);
    }
    return QDialog::eventFilter(watched, event);
}

DlgControl* QtDlgHost::FindControl(ControlKey key)
{
    auto found = m_controls.find(key.GetName());
    return found == m_controls.end() ? nullptr : found->second.get();
}

QWidget* QtDlgHost::FindWidget(ControlKey key) const
{
    auto found = m_controls.find(key.GetName());
    return found == m_controls.end() ? nullptr : found->second->GetWidget();
}

void QtDlgHost::SetTitle(const cppstring& title) { setWindowTitle(QStringFromCppString(title)); }

cppstring QtDlgHost::GetTitle() const { return CppStringFromQString(windowTitle()); }

int QtDlgHost::GetActivePageIndex() const { return m_tabs ? m_tabs->currentIndex() : -1; }

void QtDlgHost::SetActivePageIndex(int index)
{
    if (m_tabs)
        m_tabs->setCurrentIndex(index);
}

void QtDlgHost::EndDialog(int result) { done(result); }

int QtDlgHost::RunModal()
{
    if (const RunObserver& observer = GHook<QtDlgHost::SRunObserver>::Get().observe)
        QMetaObject::invokeMethod(this, [this, observer] { observer(*this); }, Qt::QueuedConnection);
    // Counted as a modal dialog for as long as it runs.
    return MCApplicationState::RunModalForWindow(*this);
}

// Return and the OK button.
void QtDlgHost::accept() { PerformOK(); }

// Escape and closing the window.
void QtDlgHost::reject()
{
    if (GetLogic())
        PerformCancel();
    else
        done(0);
}

void QtDlgHost::OSHideWindow() { hide(); }

void QtDlgHost::OSBringToFront()
{
    raise();
    activateWindow();
}
