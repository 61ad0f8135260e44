#include "data/GGeoDataUtils.h"

#include "data/GColumn.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"

EGeoDataDisplayType GGeoDataUtils::s_globalDisplayType = kGeoDisplayDecimalDegrees;

EGeoDataDisplayType GGeoDataUtils::GetGlobalGeoDisplayType()
{
    return s_globalDisplayType;
}

void GGeoDataUtils::SetGlobalGeoDisplayType(EGeoDataDisplayType type, bool applyToColumns, bool announce)
{
    if (type == s_globalDisplayType)
        return;
    s_globalDisplayType = type;
    if (applyToColumns)
    {
        if (const GStdObject* dataWorld = GStdObject::GetStdObjectPtr(static_cast<StdIDT>(kDataWorldType)))
        {
            for (GStdObject* object : dataWorld->GetDeepListOfChildPtrsByType(kColumnType))
            {
                auto* column = dynamic_cast<GColumn*>(object);
                if (column && column->IsGeoPositionalType())
                    column->SetGeoPositionalDisplayType(type);
            }
        }
    }
    if (announce)
        GMessenger::PostAsyncMessage(static_cast<StdIDT>(kApplicationBrainType), GMsg::kRefresh, __FILE__,
                                     "SetGlobalGeoDisplayType", __LINE__);
}

cppstring GGeoDataUtils::GetTagContentForGeoRole(EGeoDataCoordinateRole role)
{
    switch (role)
    {
    case kGeoRoleLatitude: return L"lat";
    case kGeoRoleLongitude: return L"lon";
    case kGeoRoleAltitude: return L"alt";
    case kGeoRoleSpeed: return L"spd";
    case kGeoRoleDirection: return L"dir";
    default: return L"n-a";
    }
}

EGeoDataCoordinateRole GGeoDataUtils::GetGeoRoleForTagContent(const cppstring& text)
{
    for (EGeoDataCoordinateRole role :
         {kGeoRoleLatitude, kGeoRoleLongitude, kGeoRoleAltitude, kGeoRoleSpeed, kGeoRoleDirection})
        if (text == GetTagContentForGeoRole(role))
            return role;
    return kGeoRoleNone;
}

cppstring GGeoDataUtils::GetTagContentForGeoDisplayType(EGeoDataDisplayType type)
{
    switch (type)
    {
    case kGeoDisplayDegreesMinutes: return L"DM";
    case kGeoDisplayUTM: return L"UTM";
    default: return L"DD";
    }
}

EGeoDataDisplayType GGeoDataUtils::GetGeoDisplayTypeForTagContent(const cppstring& text)
{
    if (text == L"DM")
        return kGeoDisplayDegreesMinutes;
    if (text == L"UTM")
        return kGeoDisplayUTM;
    return kGeoDisplayDecimalDegrees;
}
