#pragma once

#include <memory>

#include "gx/GXQtHandles.h"
#include "page/GXMousing.h"
#include "page/GXPageElement.h"

class QAction;
class QEvent;
class QMenu;
class QPixmap;

// The Qt objects behind the page's opaque handles, as gx/GXQtHandles.h does for the toolkit's.
namespace GXQt
{
inline QEvent* Event(const GXPlatformEvent& event) { return reinterpret_cast<QEvent*>(event.get()); }
inline GXPlatformEvent EventHandle(std::shared_ptr<QEvent> event)
{
    auto* handle = reinterpret_cast<GXOpaqueEvent*>(event.get());
    return GXPlatformEvent(std::move(event), handle);
}

inline QWidget* Widget(const GXPlatformViewRef& view) { return Widget(view.get()); }
inline GXPlatformViewRef ViewHandle(std::shared_ptr<QWidget> view)
{
    GXPlatformView handle = ViewHandle(view.get());
    return GXPlatformViewRef(std::move(view), handle);
}

inline QPixmap* Pixmap(const GXPlatformImageRef& image) { return reinterpret_cast<QPixmap*>(image.get()); }
inline GXPlatformImageRef PixmapHandle(std::shared_ptr<QPixmap> image)
{
    auto* handle = reinterpret_cast<GXOpaquePixmap*>(image.get());
    return GXPlatformImageRef(std::move(image), handle);
}

inline QMenu* Menu(GXPlatformMenu menu) { return reinterpret_cast<QMenu*>(menu); }
inline GXPlatformMenu MenuHandle(QMenu* menu) { return reinterpret_cast<GXPlatformMenu>(menu); }

inline QAction* MenuItem(GXPlatformMenuItem item) { return reinterpret_cast<QAction*>(item); }
inline GXPlatformMenuItem MenuItemHandle(QAction* item) { return reinterpret_cast<GXPlatformMenuItem>(item); }
}  // namespace GXQt
