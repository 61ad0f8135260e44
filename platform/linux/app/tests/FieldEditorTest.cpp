#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "TestSupport.h"
#include "document/GDocument.h"
#include "gx/GFontSpec.h"
#include "core/GRealRect.h"
#include "gx/GStyledText.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXEdit.h"
#include "gx/GXQtPainting.h"
#include "gx/MCFieldEditor.h"
#include "gx/GXQtHandles.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InFieldEditorTest
{
namespace
{

// A page element as the field editor sees it: Return commits the editor's text, Escape drops the
// edit; both end local editing the way an element does.
class RecordingElement : public GXEditClient
{
public:
    explicit RecordingElement(EEditControlType type) : edit(type) { view.resize(400, 300); }

    GXPlatformView GetOSUIObjectPtr() const override { return GXQt::ViewHandle(const_cast<QWidget*>(&view)); }
    void OnXSpecialEdit(EKeyboardEvent key) override
    {
        keys.push_back(key);
        if (endEditingOnKeys && key == kKeyboardReturn)
            DeactivateLocalEdit(true);
        else if (endEditingOnKeys && key == kKeyboardEscape)
            DeactivateLocalEdit(false);
    }
    // Answers as a text object when a placement is given.
    bool GetFloatingEditorPlacement(SFloatingEditorPlacement* out) override
    {
        if (placement && out)
            *out = *placement;
        return placement.has_value();
    }
    bool DeactivateLocalEdit(bool keep) override
    {
        deactivations.push_back(keep);
        if (keep)
            committed = edit.OSGetText();
        edit.OSDestroy();
        return keep;
    }

    void Open(const cppstring& text, bool monitor)
    {
        GFontSpec font;
        edit.OSCreate(this, 102, &font, monitor, text, SColor(65535, 65535, 65535), false);
    }
    QTextEdit* Editor() const { return edit.GetNativeEditor() ? edit.GetNativeEditor()->editor() : nullptr; }

    QWidget view;
    GXEdit edit;
    bool endEditingOnKeys = false;
    std::vector<EKeyboardEvent> keys;
    std::vector<bool> deactivations;
    std::optional<cppstring> committed;
    std::optional<SFloatingEditorPlacement> placement;
};

void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QPointer<QWidget> alive(target);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    if (!alive)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

void Type(QWidget* target, const QString& text)
{
    // One key event per character (a surrogate pair is one character).
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        const qsizetype units = text.at(i).isHighSurrogate() ? 2 : 1;
        Press(target, Qt::Key_unknown, Qt::NoModifier, text.mid(i, units));
        i += units - 1;
    }
}

std::pair<long, long> Selection(GXEdit& edit)
{
    long start = -7;
    long end = -7;
    edit.OSGetSelection(&start, &end);
    return {start, end};
}

struct SMonitoredKeyCase
{
    const char* name;
    long selectionStart;
    long selectionEnd;
    int key;
    std::vector<EKeyboardEvent> reported;
    std::pair<long, long> selectionAfter;  // the caret moves only when the key is not reported
};

TEST(FieldEditor, MonitoredKeysGoToTheElementOrMoveTheCaret)
{
    const std::vector<SMonitoredKeyCase> cases = {
        {"up", 1, 1, Qt::Key_Up, {kKeyboardUpArrow}, {1, 1}},
        {"down", 1, 1, Qt::Key_Down, {kKeyboardDownArrow}, {1, 1}},
        {"left at start", 0, 0, Qt::Key_Left, {kKeyboardLeftArrow}, {0, 0}},
        {"left over a selection from the start", 0, 2, Qt::Key_Left, {}, {0, 0}},
        {"left inside", 2, 2, Qt::Key_Left, {}, {1, 1}},
        {"right at end", 3, 3, Qt::Key_Right, {kKeyboardRightArrow}, {3, 3}},
        {"right inside", 1, 1, Qt::Key_Right, {}, {2, 2}},
        {"escape", 1, 1, Qt::Key_Escape, {kKeyboardEscape}, {1, 1}},
        {"return", 1, 1, Qt::Key_Return, {kKeyboardReturn}, {1, 1}},
        {"enter", 1, 1, Qt::Key_Enter, {kKeyboardReturn}, {1, 1}},
        {"tab", 1, 1, Qt::Key_Tab, {kKeyboardTab}, {1, 1}},
    };
    for (const SMonitoredKeyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (EEditControlType type : {kEditControlCell, kEditControlTextObject})
        {
            RecordingElement element(type);
            element.Open(L"abc", true);
            ASSERT_TRUE(element.edit.IsCreated());
            element.edit.OSSetSelection(c.selectionStart, c.selectionEnd);
            Press(element.Editor(), c.key);
            EXPECT_EQ(element.keys, c.reported);
            EXPECT_EQ(Selection(element.edit), c.selectionAfter);
            EXPECT_EQ(element.edit.OSGetText(), cppstring(L"abc"));
        }
    }
}

TEST(FieldEditor, UnmonitoredCellEditorReportsHowEditingEnded)
{
    struct SCase
    {
        int key;
        std::vector<EKeyboardEvent> reported;
    };
    for (const SCase& c : std::vector<SCase>{{Qt::Key_Return, {kKeyboardReturn}},
                                             {Qt::Key_Tab, {kKeyboardTab}},
                                             {Qt::Key_Backtab, {kKeyboardBackTab}},
                                             {Qt::Key_Up, {}},
                                             {Qt::Key_Escape, {}}})
    {
        SCOPED_TRACE(c.key);
        RecordingElement element(kEditControlCell);
        element.Open(L"abc", false);
        Press(element.Editor(), c.key);
        EXPECT_EQ(element.keys, c.reported);
        EXPECT_EQ(element.edit.OSGetText(), cppstring(L"abc"));
    }
}

TEST(FieldEditor, UnmonitoredTextObjectEditorKeepsItsKeys)
{
    RecordingElement element(kEditControlTextObject);
    element.Open(L"ab", false);
    element.edit.OSSetSelection(1, 1);
    Press(element.Editor(), Qt::Key_Return);
    Press(element.Editor(), Qt::Key_Left);
    EXPECT_TRUE(element.keys.empty());
    EXPECT_EQ(element.edit.OSGetText(), cppstring(L"a\nb"));
    EXPECT_EQ(Selection(element.edit), std::make_pair(1L, 1L));
}

TEST(FieldEditor, ReturnCommitsTypedTextBeyondTheBasicPlaneUnchanged)
{
    RecordingElement element(kEditControlCell);
    element.endEditingOnKeys = true;
    element.Open(L"\U0001F600=", true);
    element.edit.OSSetSelection(0, -1);
    EXPECT_EQ(Selection(element.edit), std::make_pair(0L, 2L));
    element.edit.OSSetSelection(2, 2);
    Type(element.Editor(), QString::fromStdU32String(U"x\U0001D11Ey"));
    EXPECT_EQ(Selection(element.edit), std::make_pair(5L, 5L));
    // Right at the end of the text: the caret's character count, not the UTF-16 count, decides.
    Press(element.Editor(), Qt::Key_Right);
    Press(element.Editor(), Qt::Key_Return);

    EXPECT_EQ(element.keys, (std::vector<EKeyboardEvent>{kKeyboardRightArrow, kKeyboardReturn}));
    ASSERT_TRUE(element.committed.has_value());
    EXPECT_EQ(*element.committed, cppstring(L"\U0001F600=x\U0001D11Ey"));
    EXPECT_FALSE(element.edit.IsCreated());
}

TEST(FieldEditor, EscapeCancelsWithoutCommitting)
{
    RecordingElement element(kEditControlCell);
    element.endEditingOnKeys = true;
    element.Open(L"12", true);
    element.edit.OSSetSelection(0, -1);
    Type(element.Editor(), QStringLiteral("99"));
    Press(element.Editor(), Qt::Key_Escape);

    EXPECT_EQ(element.keys, std::vector<EKeyboardEvent>{kKeyboardEscape});
    EXPECT_EQ(element.deactivations, std::vector<bool>{false});
    EXPECT_FALSE(element.committed.has_value());
    EXPECT_FALSE(element.edit.IsCreated());
    EXPECT_EQ(element.view.findChildren<QTextEdit*>().size(), 0);
}

TEST(FieldEditor, DestroyingReportsNoKeyAndRemovesTheEditor)
{
    RecordingElement element(kEditControlCell);
    element.Open(L"abc", true);
    EXPECT_EQ(element.view.findChildren<QTextEdit*>().size(), 1);
    element.edit.OSDestroy();
    EXPECT_TRUE(element.keys.empty());
    EXPECT_EQ(element.view.findChildren<QTextEdit*>().size(), 0);
    EXPECT_EQ(element.edit.OSGetText(), cppstring());
}

TEST(FieldEditor, SelectionCountsCharacters)
{
    struct SCase
    {
        const wchar_t* text;
        long start;
        long end;
        std::pair<long, long> selected;
        const wchar_t* insertedResult;  // after inserting "-" over the selection
    };
    for (const SCase& c : std::vector<SCase>{{L"abc", 0, -1, {0, 3}, L"-"},
                                             {L"abc", 5, 10, {3, 3}, L"abc-"},
                                             {L"abc", 1, 3, {1, 3}, L"a-"},
                                             {L"a\U0001D11Eb", 1, 2, {1, 2}, L"a-b"},
                                             {L"\U0001D11E\U0001D11Ec", 2, 99, {2, 3}, L"\U0001D11E\U0001D11E-"}})
    {
        SCOPED_TRACE(QString::fromWCharArray(c.text).toStdString());
        RecordingElement element(kEditControlTextObject);
        element.Open(c.text, false);
        element.edit.OSSetSelection(c.start, c.end);
        EXPECT_EQ(Selection(element.edit), c.selected);
        EXPECT_EQ(element.edit.IsValidSelection(), c.selected.first != c.selected.second);
        element.edit.OSInsertText(L"-");
        EXPECT_EQ(element.edit.OSGetText(), cppstring(c.insertedResult));
    }
}

TEST(FieldEditor, GetSelectionWithANullPointerWritesNothing)
{
    RecordingElement element(kEditControlCell);
    element.Open(L"abc", true);
    element.edit.OSSetSelection(1, 2);
    long start = -7;
    long end = -7;
    element.edit.OSGetSelection(&start, nullptr);
    element.edit.OSGetSelection(nullptr, &end);
    EXPECT_EQ(start, -7);
    EXPECT_EQ(end, -7);
}

TEST(FieldEditor, StyledTextRoundTripsWithCharacterPositions)
{
    GFontSpec plain;
    plain.SetFontSize(12);
    GFontSpec bold = plain;
    SFontStyles styles;
    styles.bold = true;
    bold.SetFontStyles(styles);

    GStyledText twoFonts;
    twoFonts.SetText(L"\U0001D11Eab\ncd");
    twoFonts.GetStyleRunVectorPtr()->push_back(GStyleRun(0, 2, plain));
    twoFonts.GetStyleRunVectorPtr()->push_back(GStyleRun(2, 6, bold));
    GStyledText oneFont;
    oneFont.SetSingleRun(L"x\U0001D11E\ny", plain);

    for (const GStyledText* in : {&twoFonts, &oneFont})
    {
        RecordingElement element(kEditControlTextObject);
        element.Open(L"", false);
        element.edit.OSSetStyledText(*in);
        GStyledText out;
        element.edit.OSGetStyledText(&out);
        EXPECT_EQ(out.GetText(), in->GetText());
        const std::vector<GStyleRun> runs = out.GetStyleRuns();
        ASSERT_EQ(runs.size(), in->GetStyleRuns().size());
        for (size_t i = 0; i < runs.size(); ++i)
        {
            EXPECT_EQ(runs[i].GetStart(), in->GetStyleRuns()[i].GetStart());
            EXPECT_EQ(runs[i].GetEnd(), in->GetStyleRuns()[i].GetEnd());
            EXPECT_EQ(runs[i].GetFontSpec().GetFontStyles().bold, in->GetStyleRuns()[i].GetFontSpec().GetFontStyles().bold);
        }
    }

    RecordingElement element(kEditControlTextObject);
    element.Open(L"", false);
    GStyledText empty;
    element.edit.OSGetStyledText(&empty);
    EXPECT_EQ(empty.GetText(), cppstring());
    EXPECT_TRUE(empty.GetStyleRuns().empty());
}

TEST(FieldEditor, BoundsArePlacedInPointsAndGrownForTextObjects)
{
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    GXQt::PreparePainter(painter, false);
    GXDrawingContext context;
    GXQt::BindContext(context, &painter, kRenderToScreen);

    struct SCase
    {
        EEditControlType type;
        QRect frame;
    };
    for (const SCase& c : std::vector<SCase>{{kEditControlCell, QRect(36, 18, 72, 18)},
                                             {kEditControlTextObject, QRect(35, 16, 74, 22)}})
    {
        RecordingElement element(c.type);
        element.Open(L"abc", true);
        element.edit.OSSetBounds(&context, GRealRect(0.5, 0.25, 1.5, 0.5));
        EXPECT_EQ(element.Editor()->geometry(), c.frame);
    }
}

TEST(FieldEditor, ClickBesideAFloatingEditorEndsEditingAndKeepsTheEdit)
{
    RecordingElement element(kEditControlFloatingAnnotation);
    element.placement = SFloatingEditorPlacement{SRealPoint(0.33, 0.33), GRealRect(0.1, 0.1, 1, 0.5),
                                                 GRealRect(0, 0, 2, 1), GRealRect(0, 0, 8, 10)};
    element.Open(L"note", false);
    ASSERT_NE(element.Editor(), nullptr);
    Type(element.Editor(), QStringLiteral("!"));

    // The element's view is on no page: the editor's layer covers the view itself.
    const QPoint outside(200, 200);
    QWidget* target = element.view.childAt(outside);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target, element.Editor()->parentWidget());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(outside), element.view.mapToGlobal(QPointF(outside)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);

    EXPECT_EQ(element.deactivations, std::vector<bool>{true});
    EXPECT_EQ(element.committed, std::optional<cppstring>(L"!note"));
    EXPECT_FALSE(element.edit.IsCreated());
}

TEST(FieldEditor, TextMovementsMapToKeys)
{
    const std::vector<std::pair<int, int>> table = {{16, kKeyboardReturn},  {17, kKeyboardTab},
                                                    {18, kKeyboardBackTab}, {19, kKeyboardLeftArrow},
                                                    {20, kKeyboardRightArrow}, {21, kKeyboardUpArrow},
                                                    {22, kKeyboardDownArrow}, {23, kKeyboardEscape},
                                                    {0, 0},                 {15, 0},
                                                    {24, 0}};
    for (const auto& [movement, key] : table)
        EXPECT_EQ(MCFieldEditorDelegate::KeyForTextMovement(movement), key) << movement;
}

} // namespace

TEST(FieldEditor, TypingInATextObjectMakesTheDocumentUnsaved)
{
    GraphoniTest::BrainScope brain;
    std::unique_ptr<GDocument> ownDocument;
    if (!brain->GetDocument())
        ownDocument = std::make_unique<GDocument>(brain.get());
    GDocument* document = brain->GetDocument();
    ASSERT_NE(document, nullptr);
    const bool wasDirty = document->IsDirty();

    for (EEditControlType type : {kEditControlCell, kEditControlTextObject})
    {
        SCOPED_TRACE(type);
        document->SetDirty(false);
        RecordingElement element(type);
        element.Open(L"ab", false);
        EXPECT_FALSE(document->IsDirty()) << "opening the editor changes nothing";
        Type(element.Editor(), QStringLiteral("c"));
        EXPECT_EQ(document->IsDirty(), type == kEditControlTextObject) << "a cell is read when editing stops";
    }
    document->SetDirty(wasDirty);
}
}  // namespace InFieldEditorTest
