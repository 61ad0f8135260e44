// The control access layer for colour pop-ups and pictures on pop-up items.
#include <algorithm>
#include <string>

#include "core/GUtils.h"
#include "dialogs/GDialogs.h"
#include "gx/GXColor.h"
#include "text/QLBResourceStrings.h"

namespace
{
DlgControl* ReachPopUp(DlgHost* dlg, ControlKey key, const char* operation)
{
    DlgControl* control = GDialogs::FindView(dlg, key);
    if (control && control->GetKind() == EDlgControlKind::kPopUp)
        return control;
    GDialogs::LogUnhandled(operation, control, key);
    return nullptr;
}

DlgItemPicture Named(const wchar_t* name)
{
    DlgItemPicture picture;
    picture.kind = DlgItemPicture::EKind::kNamed;
    picture.name = name;
    return picture;
}

constexpr int kMarkerStyleCount = 17;
constexpr EColor kBlack = 46;
}  // namespace

void GDialogs::OSSetColors(DlgHost* dlg, ControlKey key, const std::vector<EColor>& colors)
{
    DlgControl* control = ReachPopUp(dlg, key, "OSSetColors");
    if (!control)
        return;
    std::vector<cppstring> titles;
    std::vector<DlgItemPicture> pictures;
    for (EColor color : colors)
    {
        if (color == -1)
        {
            titles.push_back(QLBResourceStrings::StringValueForKey(L"IDSX_CUSTOM"));
            pictures.push_back(Named(L"CustomColorImg"));
        }
        else if (color == -2)
        {
            titles.push_back(QLBResourceStrings::StringValueForKey(L"IDSX_TRANSPARENT"));
            pictures.push_back(Named(L"TransparentColorImg"));
        }
        else
        {
            titles.push_back(GXColor::GetStandardColorName(color));
            DlgItemPicture swatch;
            swatch.kind = DlgItemPicture::EKind::kSwatch;
            swatch.color = GXColor::GetStandardColor(color);
            swatch.width = 16;
            swatch.height = 10;
            pictures.push_back(swatch);
        }
    }
    control->SetItems(titles, false);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        control->SetItemPicture(static_cast<int>(i), pictures[i]);
}

void GDialogs::OSSetComboBoxIconFamily(DlgHost* dlg, ControlKey key, EComboIconFamily family)
{
    DlgControl* control = ReachPopUp(dlg, key, "OSSetComboBoxIconFamily");
    if (!control)
        return;
    const int count = static_cast<int>(control->GetItems().size());
    if (family == kComboIconMarkers)
    {
        for (int i = 0; i < std::min(count, kMarkerStyleCount); ++i)
        {
            DlgItemPicture marker;
            marker.kind = DlgItemPicture::EKind::kMarker;
            marker.marker = i;
            marker.color = GXColor::GetStandardColor(kBlack);
            marker.width = marker.height = 12;
            control->SetItemPicture(i, marker);
        }
    }
    else if (family == kComboIconWaveforms)
    {
        static const wchar_t* const kWaveforms[] = {L"waveform_sin",      L"waveform_square", L"waveform_triangle",
                                                    L"waveform_rampup",   L"waveform_rampdown", L"waveform_dc"};
        const int pictures = key == IDC_NB_PAMP_WAVEFORM_POPUP ? 6 : 5;
        for (int i = 0; i < pictures; ++i)
        {
            control->SetItemPicture(i, Named(kWaveforms[i]));
            control->SetItemText(i, cppstring());
        }
    }
}

void GDialogs::OSSetColorButton(DlgHost* dlg, ControlKey key, SColor color)
{
    DlgControl* control = GDialogs::FindView(dlg, key);
    if (control && DlgKindHandles(control->GetKind(), EDlgOp::kColor))
        control->SetColor(color);
    else
        GDialogs::LogUnhandled("OSSetColorButton", control, key);
}

bool GDialogs::OSGetColorButton(DlgHost* dlg, ControlKey key, SColor* color)
{
    if (!GSTD_ASSERT(color != nullptr))
        return false;
    DlgControl* control = GDialogs::FindView(dlg, key);
    if (!control || !DlgKindHandles(control->GetKind(), EDlgOp::kColor))
    {
        GDialogs::LogUnhandled("OSGetColorButton", control, key);
        return false;
    }
    *color = control->GetColor();
    return true;
}
