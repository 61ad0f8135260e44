// The message a later launch of the program sends the running copy over the local socket: the
// files to open, one absolute path per line.

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QFileInfo>
#include <QStringList>

#include "FuzzSupport.h"
#include "app/GraphoniAppController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    const QByteArray message(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QString& file : GraphoniAppController::filesFromLaunchMessage(message))
    {
        if (!QFileInfo(file).isAbsolute())
            __builtin_trap();
    }
    return 0;
}
