#pragma once

#include "text/cppstring.h"

// Folder look-ups of the file layer.
class MCPathUtils
{
public:
    MCPathUtils() = delete;

    enum EDomain
    {
        kUserDomain = 1,
        kLocalDomain = 2
    };

    // The resources folder, without a trailing "/": $GRAPHONI_RESOURCES when set, else
    // <executable folder>/../share/graphoni-lite when that is a folder, else the source tree's
    // resources/. Empty when none is known.
    static cppstring pathToAppResources();

    // The first usable folder named after the application inside, in this order, the user's data
    // folder ($XDG_DATA_HOME), Desktop, Documents, private runtime folder ($XDG_RUNTIME_DIR) and
    // home. A folder is usable when it is ours and its owner may write to it; a symbolic link
    // there stands for its destination, which is returned. A missing one is made (mode 0700,
    // with its parents) when create is set. Each candidate passed over is written to the system
    // log. Empty when none serves. The domain does not change the search.
    static cppstring pathToAppSupportFolderInDomain(EDomain domain, bool create);

    // A standard folder of the user by its four-character folder-type code ('asup' application
    // data, 'desk', 'docs', 'down', 'pdoc' pictures, 'mdoc' movies, 'temp', 'pref', 'cach', 'cusr'
    // home), without a trailing "/"; made when missing and create is set. Empty for any other
    // code or when the folder is missing. The domain does not change the answer.
    static cppstring pathToFolderDomain(long long domain, unsigned int folderType, bool create);
};
