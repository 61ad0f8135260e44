#pragma once

#include <cstdint>

// The application that wrote a document file, as its CreatorApp tag says.
enum EAppType : std::int32_t
{
    kAppTypeNone = -1,        // none known: an emptied document, a file without the tag
    kAppTypeVistamere = 0,    // older versions of the other analysis application
    kAppTypePro = 1,          // the Pro edition of this product
    kAppTypeThisEdition = 2,  // this program
    kAppTypeNexbench = 3,     // the Nexbench handheld
    kAppTypeVistamere4 = 4,   // the other analysis application, version 4
};
