#pragma once

// What this edition of the program is, fixed when it is built: usable from the lowest layer up and
// before anything is made (the string files need the name while they load).
namespace GEdition
{
inline constexpr const wchar_t* kApplicationName = L"Graphoni Lite";
// Which document types of the other analysis application the file filters offer.
inline constexpr bool kSupportVM4InFilters = false;
inline constexpr bool kSupportALLVM4TypesInOpenSaveFilters = false;
inline constexpr bool kSupportALLVM4TypesInImportFilters = true;
}  // namespace GEdition
