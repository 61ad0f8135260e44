#pragma once

#include <QWidget>

#include "dialogs/QLBSimpleControl.h"

// The Qt kind of simple control: every operation looks the widget up anew by its key, the
// widget's object name, in the owner's window, and acts on it according to what the widget is.
// The owner's window is the Qt dialog host of a dialog's logic; any other owner gives its
// QObject (a window or view) as its platform window implementation.
class QLBSimpleControlQt : public QLBSimpleControl
{
public:
    using QLBSimpleControl::QLBSimpleControl;
    using QLBSimpleControl::operator=;

    std::wstring Title() const override;
    void SetTitle(const std::wstring& title) override;
    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    void Show(bool show) override;
    bool BoolValue() const override;
    void SetBoolValue(bool on) override;
    int Value() const override;
    // A level indicator (progress bar) takes the value as a percentage of its range.
    void SetValue(int value) override;
    bool Editable() const override;
    void SetEditable(bool editable) override;
    void SetSelectionStrings(const std::vector<std::wstring>& strings) override;
    unsigned long SelectionIndex() const override;
    void SetSelectionIndex(unsigned long index) override;

private:
    QWidget* Impl() const;
};
