#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>

#include "dialogs/GXPlatformDlg.h"
#include "dialogs/QLBSimpleControlQt.h"
#include "dialogs/QtDlgHost.h"
#include "text/QLBStringConversion.h"

std::unique_ptr<QLBSimpleControl> QLBSimpleControl::MakeControl(QLBSimpleControlOwner* owner, ControlKey controlID,
                                                                const std::wstring& key)
{
    return std::make_unique<QLBSimpleControlQt>(owner, controlID, key);
}

namespace
{
}  // namespace

QWidget* QLBSimpleControlQt::Impl() const
{
    if (!m_owner)
        return nullptr;
    QObject* window = nullptr;
    if (const auto* dialog = dynamic_cast<const GXPlatformDlg*>(m_owner))
        window = dynamic_cast<QtDlgHost*>(dialog->GetOSDlg());  // null on a host that is not on screen
    else
        window = static_cast<QObject*>(m_owner->GetPlatformWindowImplementation());
    if (!window)
        return nullptr;
    const QString name = QStringFromCppString(m_key);
    if (window->objectName() == name && window->isWidgetType())
        return static_cast<QWidget*>(window);
    return window->findChild<QWidget*>(name);
}

std::wstring QLBSimpleControlQt::Title() const
{
    QWidget* w = Impl();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return CppStringFromQString(edit->text());
    if (auto* label = qobject_cast<QLabel*>(w))
        return CppStringFromQString(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return CppStringFromQString(button->text());
    if (auto* popUp = qobject_cast<QComboBox*>(w))
        return CppStringFromQString(popUp->currentText());
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return CppStringFromQString(group->title());
    return {};
}

void QLBSimpleControlQt::SetTitle(const std::wstring& title)
{
    QWidget* w = Impl();
    const QSignalBlocker blocker(w);
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(QStringFromCppString(title));
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(QStringFromCppString(title));
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(QStringFromCppString(title));
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(QStringFromCppString(title));
}

bool QLBSimpleControlQt::Enabled() const
{
    QWidget* w = Impl();
    return w && w->isEnabled();
}

void QLBSimpleControlQt::SetEnabled(bool enabled)
{
    if (QWidget* w = Impl())
        w->setEnabled(enabled);
}

void QLBSimpleControlQt::Show(bool show)
{
    if (QWidget* w = Impl())
        w->setVisible(show);
}

bool QLBSimpleControlQt::BoolValue() const
{
    QWidget* w = Impl();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->isChecked();
    return w && Value() != 0;
}

void QLBSimpleControlQt::SetBoolValue(bool on)
{
    QWidget* w = Impl();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
    {
        const QSignalBlocker blocker(w);
        button->setChecked(on);
    }
    else if (qobject_cast<QAbstractSlider*>(w) || qobject_cast<QSpinBox*>(w) || qobject_cast<QProgressBar*>(w))
        SetValue(on ? 1 : 0);
}

int QLBSimpleControlQt::Value() const
{
    QWidget* w = Impl();
    if (auto* bar = qobject_cast<QProgressBar*>(w))
        return bar->value();
    if (auto* slider = qobject_cast<QAbstractSlider*>(w))
        return slider->value();
    if (auto* stepper = qobject_cast<QSpinBox*>(w))
        return stepper->value();
    if (auto* popUp = qobject_cast<QComboBox*>(w))
        return popUp->currentIndex();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->isChecked() ? 1 : 0;
    return Title().empty() ? 0 : QStringFromCppString(Title()).trimmed().toInt();
}

void QLBSimpleControlQt::SetValue(int value)
{
    QWidget* w = Impl();
    const QSignalBlocker blocker(w);
    if (auto* bar = qobject_cast<QProgressBar*>(w))
    {
        // A percentage of the indicator's range; the bar keeps whole steps.
        const double level = bar->minimum() + value * double(bar->maximum() - bar->minimum()) / 100.0;
        bar->setValue(static_cast<int>(std::lround(level)));
    }
    else if (auto* slider = qobject_cast<QAbstractSlider*>(w))
        slider->setValue(value);
    else if (auto* stepper = qobject_cast<QSpinBox*>(w))
        stepper->setValue(value);
    else if (auto* popUp = qobject_cast<QComboBox*>(w))
        popUp->setCurrentIndex(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setChecked(value != 0);
    else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w))
        SetTitle(std::to_wstring(value));
}

bool QLBSimpleControlQt::Editable() const
{
    QWidget* w = Impl();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return !edit->isReadOnly();
    if (auto* area = qobject_cast<QPlainTextEdit*>(w))
        return !area->isReadOnly();
    return false;
}

void QLBSimpleControlQt::SetEditable(bool editable)
{
    QWidget* w = Impl();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setReadOnly(!editable);
    else if (auto* area = qobject_cast<QPlainTextEdit*>(w))
        area->setReadOnly(!editable);
    else
        return;
    w->update();
}

void QLBSimpleControlQt::SetSelectionStrings(const std::vector<std::wstring>& strings)
{
    QWidget* w = Impl();
    const QSignalBlocker blocker(w);
    if (auto* popUp = qobject_cast<QComboBox*>(w))
    {
        popUp->clear();
        for (const std::wstring& text : strings)
        {
            if (text == L"-")
                popUp->insertSeparator(popUp->count());
            else
                popUp->addItem(QStringFromCppString(text));
        }
    }
    else if (auto* list = qobject_cast<QListWidget*>(w))
    {
        list->clear();
        for (const std::wstring& text : strings)
            list->addItem(QStringFromCppString(text));
    }
}

unsigned long QLBSimpleControlQt::SelectionIndex() const
{
    QWidget* w = Impl();
    long index = 0;
    if (auto* popUp = qobject_cast<QComboBox*>(w))
        index = popUp->currentIndex();
    else if (auto* list = qobject_cast<QListWidget*>(w))
        index = list->currentRow();
    return static_cast<unsigned long>(index);
}

void QLBSimpleControlQt::SetSelectionIndex(unsigned long index)
{
    QWidget* w = Impl();
    const QSignalBlocker blocker(w);
    if (auto* popUp = qobject_cast<QComboBox*>(w))
        popUp->setCurrentIndex(static_cast<int>(index));
    else if (auto* list = qobject_cast<QListWidget*>(w))
        list->setCurrentRow(static_cast<int>(index));
}
