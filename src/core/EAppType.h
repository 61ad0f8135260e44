#pragma once

#include <cstdint>

// The application that wrote a document, as its CreatorApp tag records it.
enum EAppType : std::int32_t
{
    kNoAppType = -1,            // none known (an emptied document)
    kVistamereAppType = 0,      // the older versions of the other analysis application
    kGraphoniProAppType = 1,    // the Pro edition of this product
    kGraphoniLiteAppType = 2,   // this edition
    kNexbenchAppType = 3,       // the Nexbench handheld
    kVistamere4AppType = 4,     // the other analysis application, version 4
};
