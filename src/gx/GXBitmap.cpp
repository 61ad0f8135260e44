#include "gx/GXBitmap.h"

#include <map>
#include <utility>

#include "core/GUtils.h"
#include "fileio/GFileRef.h"

namespace
{
std::map<cppstring, GXPlatformImage>& ImageCache()
{
    static std::map<cppstring, GXPlatformImage> cache;
    return cache;
}
}  // namespace

GXBitmap::GXBitmap(const wchar_t* name, const wchar_t* type) { SetImage(OSLoadAndCacheImage(name, type)); }

GXBitmap::GXBitmap(const GFileRef& file) { SetImage(OSLoadImageFile(file.GetFilePath())); }

GXBitmap::~GXBitmap() = default;

void GXBitmap::SetImage(GXPlatformImage image)
{
    m_image = std::move(image);
    m_widthInPixels = m_image ? OSImageWidth(m_image) : 0;
    m_heightInPixels = m_image ? OSImageHeight(m_image) : 0;
}

GXPlatformImage GXBitmap::OSLoadAndCacheImage(const wchar_t* name, const wchar_t*)
{
    const cppstring key = name ? cppstring(name) : cppstring();
    if (GXPlatformImage cached = LookupInCache(key))
        return cached;
    GXPlatformImage image = OSLoadNamedImage(key);
    if (image)
        AddToCache(key, image);
    return image;
}

std::unique_ptr<GXBitmap> GXBitmap::GetNamedGXBitmap(cppstring name, cppstring* extension)
{
    cppstring path = GUtils::OSGetSupportFolder() + name;
    if (extension)
        path += *extension;
    GFileRef file;
    file.SetFilePath(path);
    if (!file.OSIsFileExists())
        GUtils::OSTrace(L"*** Bitmap cannot be found: " + path);
    return std::make_unique<GXBitmap>(file);
}

GXPlatformImage GXBitmap::LookupInCache(const cppstring& name)
{
    const auto found = ImageCache().find(name);
    return found == ImageCache().end() ? nullptr : found->second;
}

void GXBitmap::AddToCache(const cppstring& name, const GXPlatformImage& image) { ImageCache()[name] = image; }

void GXBitmap::OSClearCache() { ImageCache().clear(); }
