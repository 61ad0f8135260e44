#include "dialogs/QtDlgControl.h"
#include "dialogs/QtDlgDataBrowser.h"
#include "dialogs/QtDlgScroller.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextCursor>

#include <algorithm>

#include "text/GHook.h"
#include "text/QLBStringConversion.h"

namespace
{
QString UnescapeMnemonic(QString text) { return text.replace(QStringLiteral("&&"), QStringLiteral("&")); }

// A Qt position for a character position; Qt refuses positions past the end, so they stop there.
int Utf16Position(const QString& text, std::size_t characters)
{
    return static_cast<int>(std::min(QLBStringConversion::utf16Index(text, characters), text.size()));
}
}  // namespace

QString QtDlgControl::EscapeMnemonic(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void QtDlgControl::SetEnabled(bool enabled)
{
    if (m_widget)
        m_widget->setEnabled(enabled);
}

bool QtDlgControl::IsEnabled() const { return m_widget && m_widget->isEnabled(); }

void QtDlgControl::SetVisible(bool visible)
{
    if (m_widget)
        m_widget->setVisible(visible);
}

void QtDlgControl::SetEditable(bool editable)
{
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
        edit->setReadOnly(!editable);
    else if (auto* area = qobject_cast<QPlainTextEdit*>(m_widget))
        area->setReadOnly(!editable);
}

void QtDlgControl::SetText(const cppstring& text)
{
    const QSignalBlocker blocker(m_widget);
    const QString qtext = QStringFromCppString(text);
    if (auto* label = qobject_cast<QLabel*>(m_widget))
        label->setText(qtext);
    else if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
        edit->setText(qtext);
    else if (auto* area = qobject_cast<QPlainTextEdit*>(m_widget))
        area->setPlainText(qtext);
    else if (auto* button = qobject_cast<QAbstractButton*>(m_widget))
        button->setText(EscapeMnemonic(qtext));
    else if (auto* group = qobject_cast<QGroupBox*>(m_widget))
        group->setTitle(EscapeMnemonic(qtext));
    else if (auto* popUp = qobject_cast<QComboBox*>(m_widget))
    {
        const int index = popUp->findText(qtext);
        if (index >= 0)
            popUp->setCurrentIndex(index);
    }
    else if (auto* list = qobject_cast<QListWidget*>(m_widget))
    {
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text() == qtext)
            {
                SetSelectedRows({row});
                break;
            }
    }
}

cppstring QtDlgControl::GetText() const
{
    if (auto* label = qobject_cast<QLabel*>(m_widget))
        return CppStringFromQString(label->text());
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
        return CppStringFromQString(edit->text());
    if (auto* area = qobject_cast<QPlainTextEdit*>(m_widget))
        return CppStringFromQString(area->toPlainText());
    if (auto* button = qobject_cast<QAbstractButton*>(m_widget))
        return CppStringFromQString(UnescapeMnemonic(button->text()));
    if (auto* group = qobject_cast<QGroupBox*>(m_widget))
        return CppStringFromQString(UnescapeMnemonic(group->title()));
    if (auto* popUp = qobject_cast<QComboBox*>(m_widget))
        return popUp->currentIndex() < 0 ? cppstring() : CppStringFromQString(popUp->currentText());
    if (auto* list = qobject_cast<QListWidget*>(m_widget))
    {
        const std::vector<int> rows = GetSelectedRows();
        return rows.empty() ? cppstring() : CppStringFromQString(list->item(rows.front())->text());
    }
    return cppstring();
}

void QtDlgControl::SetOn(bool on)
{
    const QSignalBlocker blocker(m_widget);
    if (auto* box = qobject_cast<QCheckBox*>(m_widget))
        box->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    else if (auto* button = qobject_cast<QAbstractButton*>(m_widget))
        button->setChecked(on);
}

bool QtDlgControl::IsOn() const
{
    if (auto* box = qobject_cast<QCheckBox*>(m_widget))
        return box->checkState() != Qt::Unchecked;
    auto* button = qobject_cast<QAbstractButton*>(m_widget);
    return button && button->isChecked();
}

void QtDlgControl::SetTriState(bool known, bool on)
{
    auto* box = qobject_cast<QCheckBox*>(m_widget);
    if (!box)
        return;
    const QSignalBlocker blocker(box);
    if (!known)
    {
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
    }
    else
        box->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void QtDlgControl::GetTriState(bool* known, bool* on) const
{
    auto* box = qobject_cast<QCheckBox*>(m_widget);
    if (!box)
        return;
    *known = box->checkState() != Qt::PartiallyChecked;
    *on = box->checkState() == Qt::Checked;
}

void QtDlgControl::SetValue(int value)
{
    const QSignalBlocker blocker(m_widget);
    if (auto* slider = qobject_cast<QAbstractSlider*>(m_widget))
        slider->setValue(value);
    else if (auto* stepper = qobject_cast<QSpinBox*>(m_widget))
        stepper->setValue(value);
    else if (auto* popUp = qobject_cast<QComboBox*>(m_widget))
        popUp->setCurrentIndex(value >= 0 && value < popUp->count() ? value : -1);
    else if (qobject_cast<QListWidget*>(m_widget))
        SetSelectedRows({value});
}

int QtDlgControl::GetValue() const
{
    if (auto* slider = qobject_cast<QAbstractSlider*>(m_widget))
        return slider->value();
    if (auto* stepper = qobject_cast<QSpinBox*>(m_widget))
        return stepper->value();
    if (auto* popUp = qobject_cast<QComboBox*>(m_widget))
        return popUp->currentIndex();
    if (qobject_cast<QListWidget*>(m_widget))
    {
        const std::vector<int> rows = GetSelectedRows();
        return rows.empty() ? -1 : rows.front();
    }
    return 0;
}

void QtDlgControl::SetRange(int minimum, int maximum, int page)
{
    const QSignalBlocker blocker(m_widget);
    if (auto* scroller = qobject_cast<QScrollBar*>(m_widget))
        QtDlgScroller::SetModel(scroller, minimum, maximum, page);
    else if (auto* slider = qobject_cast<QAbstractSlider*>(m_widget))
        slider->setRange(minimum, maximum);
    else if (auto* stepper = qobject_cast<QSpinBox*>(m_widget))
        stepper->setRange(minimum, maximum);
}

void QtDlgControl::GetRange(int* minimum, int* maximum, int* page) const
{
    if (auto* slider = qobject_cast<QAbstractSlider*>(m_widget))
    {
        *minimum = slider->minimum();
        *maximum = slider->maximum();
        *page = qobject_cast<QScrollBar*>(m_widget) ? slider->pageStep() : 0;
        if (auto* scroller = qobject_cast<QScrollBar*>(m_widget))
            *maximum = QtDlgScroller::GetMaximum(scroller);
    }
    else if (auto* stepper = qobject_cast<QSpinBox*>(m_widget))
    {
        *minimum = stepper->minimum();
        *maximum = stepper->maximum();
        *page = 0;
    }
}

bool QtDlgControl::SetFocus()
{
    if (!m_widget || !m_widget->isEnabled() || m_widget->focusPolicy() == Qt::NoFocus)
        return false;
    m_widget->setFocus(Qt::OtherFocusReason);
    return true;
}

bool QtDlgControl::HasFocus() const { return m_widget && m_widget->hasFocus(); }

void QtDlgControl::MakeDefault()
{
    if (auto* button = qobject_cast<QPushButton*>(m_widget))
        button->setDefault(true);
}

void QtDlgControl::SetTextColor(unsigned short red, unsigned short green, unsigned short blue)
{
    if (!m_widget)
        return;
    QPalette palette = m_widget->palette();
    const QColor color = QColor::fromRgba64(red, green, blue);
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    m_widget->setPalette(palette);
}

void QtDlgControl::SetTooltip(const cppstring& tip)
{
    if (m_widget)
        m_widget->setToolTip(QStringFromCppString(tip));
}

void QtDlgControl::GetSelection(std::size_t* start, std::size_t* end) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
    {
        const QString text = edit->text();
        const int from = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        const int to = edit->hasSelectedText() ? edit->selectionEnd() : from;
        *start = QLBStringConversion::characterIndex(text, from);
        *end = QLBStringConversion::characterIndex(text, to);
    }
    else if (auto* area = qobject_cast<QPlainTextEdit*>(m_widget))
    {
        const QString text = area->toPlainText();
        const QTextCursor cursor = area->textCursor();
        *start = QLBStringConversion::characterIndex(text, cursor.selectionStart());
        *end = QLBStringConversion::characterIndex(text, cursor.selectionEnd());
    }
}

void QtDlgControl::SetSelection(std::size_t start, std::size_t end)
{
    const QSignalBlocker blocker(m_widget);
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
    {
        const QString text = edit->text();
        const int from = Utf16Position(text, start);
        edit->setSelection(from, Utf16Position(text, end) - from);
    }
    else if (auto* area = qobject_cast<QPlainTextEdit*>(m_widget))
    {
        const QString text = area->toPlainText();
        QTextCursor cursor = area->textCursor();
        cursor.setPosition(Utf16Position(text, start));
        cursor.setPosition(Utf16Position(text, end), QTextCursor::KeepAnchor);
        area->setTextCursor(cursor);
    }
}

void QtDlgControl::ReplaceSelection(const cppstring& text)
{
    const QSignalBlocker blocker(m_widget);
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
        edit->insert(QStringFromCppString(text));
    else if (auto* area = qobject_cast<QPlainTextEdit*>(m_widget))
        area->insertPlainText(QStringFromCppString(text));
}

void QtDlgControl::Update()
{
    if (m_widget)
        m_widget->update();
}

void QtDlgControl::SetItems(const std::vector<cppstring>& items, bool separators)
{
    const QSignalBlocker blocker(m_widget);
    if (auto* popUp = qobject_cast<QComboBox*>(m_widget))
    {
        popUp->clear();
        for (const cppstring& item : items)
        {
            if (separators && item == L"-")
                popUp->insertSeparator(popUp->count());
            else
                popUp->addItem(QStringFromCppString(item));
        }
        popUp->setCurrentIndex(-1);
    }
    else if (auto* list = qobject_cast<QListWidget*>(m_widget))
    {
        list->clear();
        AddItems(items);
    }
}

void QtDlgControl::AddItems(const std::vector<cppstring>& items)
{
    const QSignalBlocker blocker(m_widget);
    if (auto* popUp = qobject_cast<QComboBox*>(m_widget))
    {
        const int chosen = popUp->currentIndex();
        for (const cppstring& item : items)
            popUp->addItem(QStringFromCppString(item));
        popUp->setCurrentIndex(chosen);
    }
    else if (auto* list = qobject_cast<QListWidget*>(m_widget))
        for (const cppstring& item : items)
            list->addItem(QStringFromCppString(item));
}

std::vector<cppstring> QtDlgControl::GetItems() const
{
    std::vector<cppstring> items;
    if (auto* popUp = qobject_cast<QComboBox*>(m_widget))
        for (int i = 0; i < popUp->count(); ++i)
            items.push_back(CppStringFromQString(popUp->itemText(i)));
    else if (auto* list = qobject_cast<QListWidget*>(m_widget))
        for (int i = 0; i < list->count(); ++i)
            items.push_back(CppStringFromQString(list->item(i)->text()));
    return items;
}

void QtDlgControl::SetSelectedRows(const std::vector<int>& rows)
{
    auto* list = qobject_cast<QListWidget*>(m_widget);
    if (!list)
        return;
    const QSignalBlocker blocker(list);
    list->clearSelection();
    for (int row : rows)
    {
        if (row < 0 || row >= list->count())
            continue;
        list->item(row)->setSelected(true);
        if (list->selectionMode() != QAbstractItemView::ExtendedSelection)
            break;
    }
}

std::vector<int> QtDlgControl::GetSelectedRows() const
{
    std::vector<int> rows;
    if (auto* list = qobject_cast<QListWidget*>(m_widget))
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->isSelected())
                rows.push_back(row);
    return rows;
}

void QtDlgControl::SetMultipleSelection(bool allow)
{
    if (auto* list = qobject_cast<QListWidget*>(m_widget))
        list->setSelectionMode(allow ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}
MCDataBrowserSource* QtDlgControl::GetDataBrowserSource()
{
    const auto source = GHook<QtDlgDataBrowser::SHooks>::Get().source;
    return source ? source(m_widget) : nullptr;
}
