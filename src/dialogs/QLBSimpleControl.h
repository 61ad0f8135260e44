#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialogs/ControlKey.h"
#include "dialogs/QLBSimpleControlOwner.h"
#include "text/cppstring.h"

// One control of a window as shared logic sees it: title, enabled state, visibility, on/off and
// integer value, editable state and pop-up items, whatever the widget behind it is. This base
// reaches the control by its key through the control access layer, in the dialog host its owner
// gives; the platform kind (MakeControl) finds the widget by name in the owner's window instead.
// The owner is not owned and must outlive the control. With no owner window every getter gives
// its neutral value (empty, false, 0) and every setter does nothing.
class QLBSimpleControl
{
public:
    QLBSimpleControl(QLBSimpleControlOwner* owner, ControlKey controlID, const std::wstring& key)
        : m_controlID(controlID), m_key(key), m_owner(owner)
    {
    }
    virtual ~QLBSimpleControl() = default;

    QLBSimpleControl(const QLBSimpleControl&) = delete;
    QLBSimpleControl& operator=(const QLBSimpleControl&) = delete;

    // The platform kind, which looks its widget up by the key (the widget's object name) each
    // time, so it finds what the owner's window holds at that moment.
    static std::unique_ptr<QLBSimpleControl> MakeControl(QLBSimpleControlOwner* owner, ControlKey controlID,
                                                         const std::wstring& key);

    // Sets the title; yields the text assigned.
    const std::wstring& operator=(const std::wstring& title)
    {
        SetTitle(title);
        return title;
    }

    virtual std::wstring Title() const;
    virtual void SetTitle(const std::wstring& title);
    virtual bool Enabled() const;
    virtual void SetEnabled(bool enabled);
    virtual void Show(bool show);
    virtual bool BoolValue() const;
    virtual void SetBoolValue(bool on);
    virtual int Value() const;
    virtual void SetValue(int value);
    virtual bool Editable() const { return Enabled(); }
    virtual void SetEditable(bool editable) { SetEnabled(editable); }
    // A text "-" is a separator line.
    virtual void SetSelectionStrings(const std::vector<std::wstring>& strings);
    // No selection reads as the largest value (-1 sign-extended).
    virtual unsigned long SelectionIndex() const;
    virtual void SetSelectionIndex(unsigned long index);

protected:
    ControlKey m_controlID;
    std::wstring m_key;
    QLBSimpleControlOwner* m_owner;
};
