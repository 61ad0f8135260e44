#pragma once

#include <QPointer>
#include <QWidget>

#include "dialogs/DlgControl.h"

// One declared control of the Qt dialog host: the DlgControl operations on the Qt widget that
// stands for the kind. Setting from code blocks the widget's signals, so no handler runs.
class QtDlgControl : public DlgControl
{
public:
    QtDlgControl(EDlgControlKind kind, QWidget* widget) : m_kind(kind), m_widget(widget) {}

    EDlgControlKind GetKind() const override { return m_kind; }
    QWidget* GetWidget() const { return m_widget; }
    // The button a colour well is made of: black until a colour is set.
    static QWidget* MakeColorWell(QWidget* parent);

    void SetEnabled(bool enabled) override;
    bool IsEnabled() const override;
    void SetVisible(bool visible) override;
    void SetEditable(bool editable) override;
    void SetText(const cppstring& text) override;
    cppstring GetText() const override;
    void SetOn(bool on) override;
    bool IsOn() const override;
    void SetTriState(bool known, bool on) override;
    void GetTriState(bool* known, bool* on) const override;
    void SetValue(int value) override;
    int GetValue() const override;
    void SetRange(int minimum, int maximum, int page) override;
    void GetRange(int* minimum, int* maximum, int* page) const override;
    bool SetFocus() override;
    bool HasFocus() const override;
    void MakeDefault() override;
    void SetTextColor(unsigned short red, unsigned short green, unsigned short blue) override;
    void SetTooltip(const cppstring& tip) override;
    void GetSelection(std::size_t* start, std::size_t* end) const override;
    void SetSelection(std::size_t start, std::size_t end) override;
    void ReplaceSelection(const cppstring& text) override;
    void Update() override;
    void SetItems(const std::vector<cppstring>& items, bool separators) override;
    void AddItems(const std::vector<cppstring>& items) override;
    std::vector<cppstring> GetItems() const override;
    void SetSelectedRows(const std::vector<int>& rows) override;
    std::vector<int> GetSelectedRows() const override;
    void SetMultipleSelection(bool allow) override;
    void SetItemPicture(int index, const DlgItemPicture& picture) override;
    DlgItemPicture GetItemPicture(int index) const override;
    void SetItemText(int index, const cppstring& text) override;
    void SetColor(const SColor& color) override;
    SColor GetColor() const override;
    MCDataBrowserSource* GetDataBrowserSource() override;

    // Captions of buttons and frames show '&' as itself, not as a shortcut marker.
    static QString EscapeMnemonic(const QString& text);

private:
    EDlgControlKind m_kind;
    QPointer<QWidget> m_widget;
};
