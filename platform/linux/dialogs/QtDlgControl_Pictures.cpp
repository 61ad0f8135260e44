// Pictures and texts of single pop-up items. The picture's description rides on the item itself,
// so it goes when the items are replaced.
#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolButton>

#include "dialogs/QtDlgControl.h"
#include "gx/GXBitmap.h"
#include "gx/GXDrawing.h"
#include "gx/GXQtHandles.h"
#include "gx/MCDrawingUtils.h"
#include "text/QLBStringConversion.h"

namespace
{
enum EPictureRole : int
{
    kKindRole = Qt::UserRole + 40,
    kNameRole,
    kColorRole,
    kMarkerRole,
    kWidthRole,
    kHeightRole,
};

QImage PictureImage(const DlgItemPicture& picture)
{
    switch (picture.kind)
    {
    case DlgItemPicture::EKind::kNamed:
    {
        const GXPlatformImage image = GXBitmap::OSLoadAndCacheImage(picture.name.c_str(), nullptr);
        return image ? *GXQt::Image(image) : QImage();
    }
    case DlgItemPicture::EKind::kSwatch:
        return MCDrawingUtils::swatchForColor(MCDrawingUtils::colorForSColor(picture.color),
                                              QSizeF(picture.width, picture.height));
    case DlgItemPicture::EKind::kMarker:
        return MCDrawingUtils::imageForPointProtector(static_cast<EPointProtectorStyle>(picture.marker),
                                                      static_cast<float>(picture.width),
                                                      static_cast<float>(picture.height), picture.color);
    case DlgItemPicture::EKind::kNone: break;
    }
    return QImage();
}

QComboBox* PopUpWithItem(QWidget* widget, int index)
{
    auto* popUp = qobject_cast<QComboBox*>(widget);
    return popUp && index >= 0 && index < popUp->count() ? popUp : nullptr;
}
}  // namespace

void QtDlgControl::SetItemPicture(int index, const DlgItemPicture& picture)
{
    QComboBox* popUp = PopUpWithItem(m_widget, index);
    if (!popUp)
        return;
    const QSignalBlocker blocker(popUp);
    popUp->setItemData(index, static_cast<int>(picture.kind), kKindRole);
    popUp->setItemData(index, QStringFromCppString(picture.name), kNameRole);
    popUp->setItemData(index, MCDrawingUtils::colorForSColor(picture.color), kColorRole);
    popUp->setItemData(index, picture.marker, kMarkerRole);
    popUp->setItemData(index, picture.width, kWidthRole);
    popUp->setItemData(index, picture.height, kHeightRole);
    const QImage image = PictureImage(picture);
    popUp->setItemIcon(index, image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    if (!image.isNull())
        popUp->setIconSize(popUp->iconSize().expandedTo(QSize(picture.width, picture.height)));
}

DlgItemPicture QtDlgControl::GetItemPicture(int index) const
{
    DlgItemPicture picture;
    QComboBox* popUp = PopUpWithItem(m_widget, index);
    if (!popUp || !popUp->itemData(index, kKindRole).isValid())
        return picture;
    picture.kind = static_cast<DlgItemPicture::EKind>(popUp->itemData(index, kKindRole).toInt());
    picture.name = CppStringFromQString(popUp->itemData(index, kNameRole).toString());
    picture.color = MCDrawingUtils::SColorForQColor(popUp->itemData(index, kColorRole).value<QColor>());
    picture.marker = popUp->itemData(index, kMarkerRole).toInt();
    picture.width = popUp->itemData(index, kWidthRole).toInt();
    picture.height = popUp->itemData(index, kHeightRole).toInt();
    return picture;
}

void QtDlgControl::SetItemText(int index, const cppstring& text)
{
    if (QComboBox* popUp = PopUpWithItem(m_widget, index))
    {
        const QSignalBlocker blocker(popUp);
        popUp->setItemText(index, QStringFromCppString(text));
    }
}

// ---- Colour wells ----
// The colour rides on the button as a property; the icon is a swatch of it.

namespace
{
constexpr const char* kWellColorProperty = "dlgWellColor";
const QSize kWellSwatch(32, 14);

void ShowWellColor(QToolButton* well, const QColor& color)
{
    well->setProperty(kWellColorProperty, color);
    well->setIconSize(kWellSwatch);
    well->setIcon(QIcon(QPixmap::fromImage(MCDrawingUtils::swatchForColor(color, QSizeF(kWellSwatch)))));
}
}  // namespace

QWidget* QtDlgControl::MakeColorWell(QWidget* parent)
{
    auto* well = new QToolButton(parent);
    ShowWellColor(well, MCDrawingUtils::colorForSColor(SColor()));
    return well;
}

void QtDlgControl::SetColor(const SColor& color)
{
    if (auto* well = qobject_cast<QToolButton*>(m_widget))
        ShowWellColor(well, MCDrawingUtils::colorForSColor(color));
}

SColor QtDlgControl::GetColor() const
{
    if (m_widget)
        return MCDrawingUtils::SColorForQColor(m_widget->property(kWellColorProperty).value<QColor>());
    return SColor();
}
