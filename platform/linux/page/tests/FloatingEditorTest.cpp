// A text annotation's floating editor: placed on a layer over the page at the annotation's text
// area, it grows with its text between the text object's minimum size and the page's margins, and
// a click beside it ends editing and keeps the text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTextEdit>

#include <optional>

#include "DiagnosticsHooks.h"
#include "gx/GFontSpec.h"
#include "gx/GXEdit.h"
#include "gx/MCFieldEditor.h"
#include "page/GUITextAnnotation.h"
#include "page/MCPage.h"
#include "page/MCView.h"
#include "page/tests/PageElementScene.h"
#include "page/GXQtPageHandles.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace PageElementTest
{
namespace InFloatingEditorTest
{
namespace
{
// An annotation that edits its text the way a text object does: the editor opens at the text
// area and, when editing ends with keep, the annotation takes the editor's text.
class EditedAnnotation : public GUITextAnnotation
{
public:
    explicit EditedAnnotation(GStdObject* parent) : GUITextAnnotation(parent) {}

    void SetTextDisplay(const GRealRect& bounds) { ElementArea(kGXE_TextDisplay).SetXBounds(bounds); }
    void Open(const cppstring& text)
    {
        GFontSpec font;
        edit.OSCreate(this, 105, &font, false, text, SColor(), true);
        GXDrawingContext screen;
        edit.OSSetBounds(&screen, GetEditorBounds());
    }
    bool DeactivateLocalEdit(bool keep) override
    {
        if (keep)
            committed = edit.OSGetText();
        edit.OSDestroy();
        return keep;
    }
    QTextEdit* Editor() const { return edit.GetNativeEditor() ? edit.GetNativeEditor()->editor() : nullptr; }
    MCFloatingTextEditorHostView* Overlay() const
    {
        return edit.GetNativeEditor() ? edit.GetNativeEditor()->overlay() : nullptr;
    }

    GXEdit edit{kEditControlFloatingAnnotation};
    std::optional<cppstring> committed;
};

class FloatingEditor : public Scene
{
protected:
    FloatingEditor()
    {
        pageView.resize(576, 720);  // the page's 8 by 10 inches
        pageView.show();
        page.SetXOSUIObjectPtr(GXQt::ViewHandle(&pageView));
        page.SetXDrawingContextPtr(pageView.drawingContext());
    }
    ~FloatingEditor() override
    {
        page.SetXDrawingContextPtr(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EditedAnnotation& AddAnnotation(const GRealRect& bounds, const GRealRect& textDisplay)
    {
        auto* annotation = new EditedAnnotation(&page);
        page.GetChildPtrList().push_back(annotation);
        annotation->SetXBounds(bounds);
        annotation->OS_XInitializeOSUIObject(&page);
        annotation->SetTextDisplay(textDisplay);
        return *annotation;
    }

    // The editor's frame in the page view's points.
    QRect FrameOnPage(const QTextEdit* editor) const
    {
        return QRect(editor->mapTo(&pageView, QPoint(0, 0)), editor->size());
    }

    static void Type(QWidget* target, const QString& text)
    {
        for (const QChar c : text)
        {
            const int key = c == QLatin1Char('\n') ? int(Qt::Key_Return) : int(c.unicode());
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, c == QLatin1Char('\n') ? QString() : QString(c));
            QCoreApplication::sendEvent(target, &press);
        }
    }

    // The floating editor layers on the page view.
    std::size_t Layers() const
    {
        std::size_t layers = 0;
        for (QWidget* child : pageView.findChildren<QWidget*>())
            layers += dynamic_cast<MCFloatingTextEditorHostView*>(child) != nullptr ? 1 : 0;
        return layers;
    }

    MCPage pageView;
};

TEST_F(FloatingEditor, OpensOnALayerOverThePageAtTheTextArea)
{
    EditedAnnotation& annotation = AddAnnotation(GRealRect(1, 2, 3, 3), GRealRect(0.25, 0.5, 1.75, 0.9));
    annotation.Open(L"");
    QTextEdit* editor = annotation.Editor();
    ASSERT_NE(editor, nullptr);
    MCFloatingTextEditorHostView* overlay = annotation.Overlay();
    ASSERT_NE(overlay, nullptr);

    EXPECT_EQ(overlay->parentWidget(), &pageView);
    EXPECT_EQ(overlay->geometry(), pageView.rect());
    EXPECT_EQ(editor->parentWidget(), overlay);
    EXPECT_FALSE(overlay->autoFillBackground()) << "the page shows through the layer";
    // The element's top-left plus the text area's, 72 points an inch; an empty text takes the
    // minimum size (0.33 inch).
    EXPECT_EQ(FrameOnPage(editor), QRect(90, 180, 24, 24));
    // Above the element's own view: the layer takes what is pressed there.
    const QPoint onElement = GXQt::Widget(annotation.GetOSUIObjectPtr())->geometry().bottomRight() - QPoint(2, 2);
    EXPECT_EQ(pageView.childAt(onElement), overlay);
}

TEST_F(FloatingEditor, FollowsThePageViewsSize)
{
    EditedAnnotation& annotation = AddAnnotation(GRealRect(1, 1, 2, 2), GRealRect(0, 0, 1, 1));
    annotation.Open(L"a");
    pageView.resize(700, 800);
    EXPECT_EQ(annotation.Overlay()->geometry(), QRect(0, 0, 700, 800));
}

TEST_F(FloatingEditor, GrowsWithItsTextUpToThePagesMargins)
{
    // From (6.1, 8.5) the editor may reach 8 - 6.1 - 0.07 = 1.83 inches across (132 points) and
    // 10 - 8.5 - 0.07 = 1.43 inches down (103 points).
    EditedAnnotation& annotation = AddAnnotation(GRealRect(6, 8.4, 7.5, 9.4), GRealRect(0.1, 0.1, 1.4, 0.9));
    annotation.Open(L"");
    QTextEdit* editor = annotation.Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(annotation.edit.GetNativeEditor()->maximumEditorSize(), QSize(132, 103));
    const QPoint topLeft = FrameOnPage(editor).topLeft();
    EXPECT_EQ(topLeft, QPoint(439, 612));

    int width = editor->width();
    for (int i = 0; i < 6; ++i)
    {
        Type(editor, QStringLiteral("WW"));
        EXPECT_GE(editor->width(), width);
        width = editor->width();
    }
    EXPECT_GT(width, 24) << "a dozen wide letters pass the minimum width";

    Type(editor, QString(60, QLatin1Char('W')));
    EXPECT_EQ(editor->width(), 132) << "wraps at the widest it may be";
    const int wrappedHeight = editor->height();
    EXPECT_GT(wrappedHeight, 24);

    Type(editor, QString(400, QLatin1Char('W')));
    EXPECT_EQ(editor->size(), QSize(132, 103));
    const QRect frame = FrameOnPage(editor);
    EXPECT_EQ(frame.topLeft(), topLeft) << "growing keeps the top-left";
    EXPECT_LE(frame.x() + frame.width(), 576 - 5);
    EXPECT_LE(frame.y() + frame.height(), 720 - 5);
}

TEST_F(FloatingEditor, NeverShrinksBelowTheMinimumSize)
{
    struct SCase
    {
        GRealRect bounds;
        GRealRect textDisplay;
        QSize maximum;
    };
    // The last starts closer to the page's corner than the minimum size: it keeps the minimum.
    for (const SCase& c : {SCase{GRealRect(1, 1, 3, 2), GRealRect(0, 0, 2, 1), QSize(499, 643)},
                           SCase{GRealRect(7.8, 9.8, 8, 10), GRealRect(0, 0, 0.2, 0.2), QSize(24, 24)}})
    {
        EditedAnnotation& annotation = AddAnnotation(c.bounds, c.textDisplay);
        annotation.Open(L"ABC");
        QTextEdit* editor = annotation.Editor();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(annotation.edit.GetNativeEditor()->maximumEditorSize(), c.maximum);
        EXPECT_EQ(annotation.edit.GetNativeEditor()->minimumEditorSize(), QSize(24, 24));
        editor->selectAll();
        Type(editor, QStringLiteral("i"));
        EXPECT_EQ(editor->size(), QSize(24, 24));
        editor->clear();
        EXPECT_EQ(editor->size(), QSize(24, 24));
        annotation.DeactivateLocalEdit(false);
    }
}

TEST_F(FloatingEditor, AClickBesideEndsEditingAndKeepsTheText)
{
    EditedAnnotation& annotation = AddAnnotation(GRealRect(1, 1, 3, 2), GRealRect(0.1, 0.1, 1.9, 0.9));
    annotation.Open(L"note");
    QTextEdit* editor = annotation.Editor();
    ASSERT_NE(editor, nullptr);
    editor->moveCursor(QTextCursor::End);
    Type(editor, QStringLiteral("s!"));

    // A press inside the editor is the editor's own.
    const QPoint inside = FrameOnPage(editor).center();
    QPointer<QWidget> target = pageView.childAt(inside);
    ASSERT_NE(target, nullptr);
    QMouseEvent pressInside(QEvent::MouseButtonPress, target->mapFrom(&pageView, inside), target->mapToGlobal(QPoint()),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &pressInside);
    EXPECT_TRUE(annotation.edit.IsCreated());

    const QPoint beside(400, 500);
    target = pageView.childAt(beside);
    ASSERT_EQ(target, annotation.Overlay());
    QMouseEvent press(QEvent::MouseButtonPress, beside, pageView.mapToGlobal(beside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);

    EXPECT_EQ(annotation.committed, std::optional<cppstring>(L"notes!"));
    EXPECT_FALSE(annotation.edit.IsCreated());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(target.isNull()) << "the layer goes with the editor";
    EXPECT_EQ(Layers(), 0u);
}

TEST_F(FloatingEditor, OnlyATextObjectGetsAFloatingEditor)
{
    GraphoniTest::AssertionCapture assertions;
    TestObject& object = Add(GRealRect(1, 1, 2, 2));
    object.OS_XInitializeOSUIObject(&page);
    GXEdit edit(kEditControlFloatingAnnotation);
    GFontSpec font;
    edit.OSCreate(&object, 105, &font, false, L"x", SColor(), true);
    EXPECT_FALSE(edit.IsCreated());
    EXPECT_GE(assertions.Lines().size(), 1u);
    EXPECT_EQ(Layers(), 0u);
}
}  // namespace
}  // namespace InFloatingEditorTest
}  // namespace PageElementTest
