#pragma once

#include <cstring>

// Names one control of a dialog. Logic code never holds a control: it passes its dialog host and
// a key to the GDialogs control functions. A key is the name of an IDC_ constant; the hosts give
// each declared control that name, so two keys with the same name reach the same control.
struct ControlKey
{
    const char* name = nullptr;

    constexpr ControlKey() = default;
    constexpr explicit ControlKey(const char* keyName) : name(keyName) {}

    constexpr bool IsNull() const { return name == nullptr || name[0] == '\0'; }
    const char* GetName() const { return name ? name : ""; }

    friend bool operator==(const ControlKey& a, const ControlKey& b)
    {
        return std::strcmp(a.GetName(), b.GetName()) == 0;
    }
};

// Defines a control key named after its constant: GX_CONTROL_KEY(IDC_SET_DELTA_DELTA);
#define GX_CONTROL_KEY(NAME) inline constexpr ControlKey NAME{#NAME}
// A key for a control this platform does not have: it names nothing, so every operation on it
// only logs. GX_PLACEHOLDER_KEY(IDC_FONT_BUTTON, "USED_ONLY_ON_LINUX");
#define GX_PLACEHOLDER_KEY(NAME, PLACEHOLDER) inline constexpr ControlKey NAME{PLACEHOLDER}

// The standard buttons every host adds for the buttons its layout asks for.
GX_CONTROL_KEY(IDOK);
GX_CONTROL_KEY(IDCANCEL);
GX_CONTROL_KEY(IDC_HELP_BUTTON);
