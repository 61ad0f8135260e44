#pragma once

#include <cstdint>
#include <memory>

#include "core/GRealRect.h"
#include "gx/GXDrawingContext.h"
#include "core/SRealPoint.h"
#include "text/cppstring.h"

class GFileRef;

// The platform's picture, an opaque handle: only the platform half converts it to its image
// (gx/GXQtHandles.h). Bitmaps of one resource name share it.
struct GXOpaqueImage;
using GXPlatformImage = std::shared_ptr<const GXOpaqueImage>;

// A picture with its size in whole pixels (one pixel is one point), loaded from a file, from a
// named file of the resources folder, or by name from the program's images, and drawn into
// logical rectangles. Images loaded by name are shared through a program-wide cache.
class GXBitmap
{
public:
    // The program's image of that name, from the cache or loaded into it; the type is not used.
    GXBitmap(const wchar_t* name, const wchar_t* type);
    // The file's picture, not cached; a file that cannot be read gives a bitmap of size 0 x 0.
    explicit GXBitmap(const GFileRef& file);
    virtual ~GXBitmap();
    GXBitmap(const GXBitmap&) = delete;
    GXBitmap& operator=(const GXBitmap&) = delete;

    std::int32_t GetWidthInPixels() const { return m_widthInPixels; }
    std::int32_t GetHeightInPixels() const { return m_heightInPixels; }
    bool HasImage() const { return m_image != nullptr; }
    const GXPlatformImage& GetPlatformImage() const { return m_image; }

    // The size in logical units, 72 pixels to the inch.
    SRealPoint OSGetLogicalSize(GXDrawingContext* context) const;
    // The whole picture into the destination; the int has no effect. No picture draws nothing.
    void OSDrawBitmap(GXDrawingContext* context, const GRealRect& destination, int unused) const;
    // The part source of the picture (logical units: (0, 0, width/72, height/72) is all of it).
    void OSDrawBitmap(GXDrawingContext* context, const GRealRect& source, const GRealRect& destination,
                      int unused) const;

    // The cached image of that name, or one loaded from the program's images and cached.
    static GXPlatformImage OSLoadAndCacheImage(const wchar_t* name, const wchar_t* type);
    // The file name, plus the extension when given (with its dot, ".bmp"), in the resources
    // folder. A missing file is logged and gives a bitmap of size 0 x 0.
    static std::unique_ptr<GXBitmap> GetNamedGXBitmap(cppstring name, cppstring* extension);

    static GXPlatformImage LookupInCache(const cppstring& name);
    static void AddToCache(const cppstring& name, const GXPlatformImage& image);
    static void OSClearCache();

private:
    void SetImage(GXPlatformImage image);
    static GXPlatformImage OSLoadImageFile(const cppstring& path);
    static GXPlatformImage OSLoadNamedImage(const cppstring& name);
    static std::int32_t OSImageWidth(const GXPlatformImage& image);
    static std::int32_t OSImageHeight(const GXPlatformImage& image);

    std::int32_t m_widthInPixels = 0;
    std::int32_t m_heightInPixels = 0;
    GXPlatformImage m_image;
};
