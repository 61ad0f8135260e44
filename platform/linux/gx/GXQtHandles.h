#pragma once

#include <memory>

#include "gx/GXBitmap.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXEditClient.h"

class QImage;
class QPainter;
class QWidget;

// The Qt objects behind the toolkit's opaque handles. A handle is the object's own address under a
// type the portable half cannot look into, so a conversion and its inverse give back the same
// object; a shared handle shares the object's ownership.
namespace GXQt
{
inline QPainter* Painter(GXPlatformContext context) { return reinterpret_cast<QPainter*>(context); }
inline GXPlatformContext PainterHandle(QPainter* painter) { return reinterpret_cast<GXPlatformContext>(painter); }
// The painter a context draws with, null without a context.
inline QPainter* PainterOf(const GXDrawingContext* context)
{
    return context ? Painter(context->GetPlatformContext()) : nullptr;
}

inline const QImage* Image(const GXPlatformImage& image) { return reinterpret_cast<const QImage*>(image.get()); }
inline GXPlatformImage ImageHandle(std::shared_ptr<const QImage> image)
{
    const auto* handle = reinterpret_cast<const GXOpaqueImage*>(image.get());
    return GXPlatformImage(std::move(image), handle);
}

inline QWidget* Widget(GXPlatformView view) { return reinterpret_cast<QWidget*>(view); }
inline GXPlatformView ViewHandle(QWidget* widget) { return reinterpret_cast<GXPlatformView>(widget); }
}  // namespace GXQt
