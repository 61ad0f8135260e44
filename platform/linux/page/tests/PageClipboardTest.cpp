// What a copy of page objects puts on the system clipboard: our markup type, a PNG picture of the
// visible objects at the picture scale, and the objects' text form, together and nothing else.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>

#include <memory>

#include "MessageHooks.h"
#include "ResourceStringScope.h"
#include "gx/GXDrawingContext.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "gx/GXQtHandles.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPageClipboardTest
{
namespace
{
const QString kMarkupType = QStringLiteral("application/x-QLB_pboardType_PageObjectsMarkup");

// A page object whose copy wishes and text the tests set; it paints its frame black.
class CopiedObject : public GUIObject
{
public:
    explicit CopiedObject(GStdObject* parent) : GUIObject(kPageRectangleType, parent) {}
    bool IsCopyText(unsigned long) override { return wantsText; }
    bool IsCopyBitmap(unsigned long) override { return wantsPicture; }
    cppstring GetSelectedTabText() override { return text; }
    void XDrawSelf(GXDrawingContext* context) override
    {
        const GRealRect bounds = GetXBounds();
        GXQt::PainterOf(context)->fillRect(QRectF(0.0, 0.0, bounds.Width() * 72.0, bounds.Height() * 72.0),
                                                Qt::black);
    }

    bool wantsText = false;
    bool wantsPicture = true;
    cppstring text;
};

class PageClipboard : public ::testing::Test
{
protected:
    PageClipboard() : m_root(kApplicationBrainType, nullptr), m_application(&m_root)
    {
        m_page = new GPage(&m_root);
        m_root.GetChildPtrList().push_back(m_page);
        m_page->SetXBounds(GRealRect(0.0, 0.0, 10.0, 7.5));
        QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    }

    CopiedObject* Add(const GRealRect& bounds)
    {
        auto* object = new CopiedObject(m_page);
        m_page->GetChildPtrList().push_back(object);
        object->Reposition(bounds, false);
        return object;
    }

    static const QMimeData* Clipboard() { return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard); }
    static QImage Picture()
    {
        const QMimeData* data = Clipboard();
        return data && data->hasFormat(QStringLiteral("image/png"))
                   ? QImage::fromData(data->data(QStringLiteral("image/png")), "PNG")
                   : QImage();
    }

    GStdObject m_root;
    GraphoniTest::ApplicationObjectScope m_application;
    GPage* m_page = nullptr;
};

TEST_F(PageClipboard, AnObjectWithoutATextGoesAsMarkupAndAPictureFourTimesItsSize)
{
    CopiedObject* shape = Add(GRealRect(1.0, 1.0, 3.0, 2.0));
    m_page->PageObjectsToClipboard({shape});

    ASSERT_NE(Clipboard(), nullptr);
    EXPECT_TRUE(GPage::OSPageObjectsAvailableInClipboard());
    EXPECT_TRUE(Clipboard()->hasFormat(kMarkupType));
    // What the clipboard held before is gone.
    EXPECT_FALSE(Clipboard()->hasText());
    const QImage picture = Picture();
    EXPECT_EQ(picture.size(), QSize(4 * 144, 4 * 72));
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::black));
}

TEST_F(PageClipboard, ThePictureCoversTheVisibleObjectsOnWhiteAtTheScaleSetting)
{
    GraphoniTest::ResourceStringScope scale(L"IDSX_MAC_COPY_PAGE_ITEMS_TO_CLIPBOARD_SCALE_FACTOR", L"1");
    CopiedObject* left = Add(GRealRect(1.0, 1.0, 2.0, 2.0));
    CopiedObject* right = Add(GRealRect(4.0, 3.0, 5.0, 4.0));
    CopiedObject* hidden = Add(GRealRect(6.0, 6.0, 8.0, 7.0));
    hidden->SetVisible(false);
    m_page->PageObjectsToClipboard({left, right, hidden});

    // (1, 1) to (5, 4) inches: the hidden object adds nothing.
    const QImage picture = Picture();
    ASSERT_EQ(picture.size(), QSize(288, 216));
    struct Probe
    {
        int x, y;
        QColor colour;
    };
    for (const Probe& probe : {Probe{36, 36, Qt::black}, Probe{252, 180, Qt::black}, Probe{144, 108, Qt::white},
                               Probe{280, 10, Qt::white}})
        EXPECT_EQ(picture.pixelColor(probe.x, probe.y), probe.colour) << probe.x << ", " << probe.y;
}

TEST_F(PageClipboard, ObjectsWithATextGoAsTextAndMarkupWithoutAPicture)
{
    CopiedObject* first = Add(GRealRect(1.0, 1.0, 3.0, 2.0));
    CopiedObject* second = Add(GRealRect(1.0, 3.0, 3.0, 4.0));
    for (CopiedObject* object : {first, second})
    {
        object->wantsText = true;
        object->wantsPicture = false;
    }
    first->text = L"a\tb";
    second->text = L"c\td";
    m_page->PageObjectsToClipboard({first, second});

    ASSERT_NE(Clipboard(), nullptr);
    EXPECT_EQ(Clipboard()->text(), QStringLiteral("a\tb\rc\td"));
    EXPECT_TRUE(Clipboard()->hasFormat(kMarkupType));
    EXPECT_FALSE(Clipboard()->hasFormat(QStringLiteral("image/png")));

    // Markup read back is what was put.
    cppstring markup;
    ASSERT_TRUE(GPage::OSPageObjectsMarkupFromClipboard(&markup));
    EXPECT_EQ(markup.find(L"<CurrentPageBounds>0 0 10 7.5</CurrentPageBounds>"), 0u);
}

TEST_F(PageClipboard, AnotherProgramsContentIsNoMarkup)
{
    CopiedObject* shape = Add(GRealRect(1.0, 1.0, 3.0, 2.0));
    m_page->PageObjectsToClipboard({shape});
    ASSERT_TRUE(GPage::OSPageObjectsAvailableInClipboard());
    QGuiApplication::clipboard()->setText(QStringLiteral("<CurrentPageBounds>0 0 1 1</CurrentPageBounds>"));
    EXPECT_FALSE(GPage::OSPageObjectsAvailableInClipboard());
    cppstring markup = L"unchanged";
    EXPECT_FALSE(GPage::OSPageObjectsMarkupFromClipboard(&markup));
    EXPECT_EQ(markup, L"unchanged");
    // Paste then does nothing.
    m_page->DoEditPaste();
    EXPECT_EQ(m_page->GetNumObjects(), 1u);
}
}  // namespace
}  // namespace InPageClipboardTest
