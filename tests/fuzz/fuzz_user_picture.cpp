// The pictures a user puts on a page (GXBitmap over GXBitmap::OSLoadImageFile): the input is the
// picture file, in whatever format its bytes say. A picture that reads has a size and the pixel
// format the drawing uses; one that does not read gives no picture, never a crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <QImage>
#include <QImageReader>

#include "FuzzSupport.h"
#include "fileio/GFileRef.h"
#include "gx/GXBitmap.h"
#include "gx/GXQtHandles.h"
#include "text/GTextUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    static const std::string path = [] {
        // A picture of the fuzzer's size never needs more; a header may ask for far more.
        QImageReader::setAllocationLimit(64);
        return std::string(std::getenv("TMPDIR")) + "/picture";
    }();
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const GXBitmap bitmap(GFileRef(GTextUtils::ConvertUTF8StringToUTF16WideString(path).c_str()));
    if (const QImage* image = GXQt::Image(bitmap.GetPlatformImage()))
    {
        if (image->isNull() || image->width() <= 0 || image->height() <= 0 ||
            image->format() != QImage::Format_ARGB32_Premultiplied)
        {
            std::fprintf(stderr, "user picture: a picture read without a size or in another format\n");
            std::abort();
        }
    }
    return 0;
}
