#include "gx/GXEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <syslog.h>

#include "core/GUtils.h"
#include "gx/GFontSpec.h"
#include "core/GRealRect.h"
#include "gx/GStyledText.h"
#include "gx/GXDrawingContext.h"
#include "gx/MCDrawingUtils.h"
#include "gx/MCFieldEditor.h"
#include "text/QLBStringConversion.h"

// ---- MCFieldEditorDelegate ----

MCFieldEditorDelegate::MCFieldEditorDelegate(GXEditClient* client, EEditControlType type, const cppstring& initialText,
                                             const GFontSpec* font, const SColor& background, bool transparent,
                                             int controlID, bool monitorArrowKeys)
    : m_element(client)
    , m_id(controlID)
    , m_controlType(type)
    , m_monitorArrowKeys(monitorArrowKeys)
{
    QWidget* view = client ? client->GetOSUIObjectPtr() : nullptr;
    if (!GSTD_ASSERT(view))
        return;

    auto* textView = new QTextEdit(view);
    m_textView = textView;
    textView->setAcceptRichText(false);
    textView->setFrameShape(QFrame::NoFrame);
    textView->setPlainText(QStringFromCppString(initialText));
    if (font)
        MCDrawingUtils::applyFontSpecToText(*font, textView);

    QPalette palette = textView->palette();
    palette.setColor(QPalette::Base, transparent ? QColor(Qt::transparent) : MCDrawingUtils::colorForSColor(background));
    textView->setPalette(palette);
    textView->viewport()->setAutoFillBackground(!transparent);

    if (type == kEditControlCell)
    {
        // One line of fixed size: nothing scrolls or wraps.
        textView->setLineWrapMode(QTextEdit::NoWrap);
        textView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        textView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        textView->document()->setDocumentMargin(1.0);
    }
    else
    {
        textView->setLineWrapMode(QTextEdit::WidgetWidth);
        textView->document()->setDocumentMargin(0.0);
    }

    // A new editor starts with an empty undo history.
    textView->document()->clearUndoRedoStacks();
    // A text object's or annotation's text belongs to the document: each change makes it unsaved.
    // A cell's element reads its text when editing stops.
    if (type != kEditControlCell)
    {
        QObject::connect(textView, &QTextEdit::textChanged, this, [] { GXEdit::NotifyTextEdited(); });
    }
    textView->installEventFilter(this);
    if (type == kEditControlFloatingAnnotation)
        view->installEventFilter(this);  // a click beside the editor ends editing

    m_savedResponder = QApplication::focusWidget();
    textView->show();
    textView->setFocus(Qt::OtherFocusReason);
}

MCFieldEditorDelegate::~MCFieldEditorDelegate()
{
    // Ending editing this way reports no key to the client. The element may end editing from
    // inside the editor's own key or mouse event, so the editor leaves its view now and is
    // freed once that event is over.
    if (m_textView)
    {
        m_textView->removeEventFilter(this);
        m_textView->hide();
        m_textView->setParent(nullptr);
        m_textView->deleteLater();
    }
    if (m_savedResponder)
        m_savedResponder->setFocus(Qt::OtherFocusReason);
}

void MCFieldEditorDelegate::setEditorFrame(const QRectF& rect)
{
    if (m_textView)
        m_textView->setGeometry(rect.toRect());
}

bool MCFieldEditorDelegate::doCommand(ECommand command)
{
    if (!m_monitorArrowKeys || !m_element || !m_textView)
        return false;
    const QTextCursor cursor = m_textView->textCursor();
    switch (command)
    {
    case kCommandMoveUp:
        m_element->OnXSpecialEdit(kKeyboardUpArrow);
        return true;
    case kCommandMoveDown:
        m_element->OnXSpecialEdit(kKeyboardDownArrow);
        return true;
    case kCommandMoveLeft:
        if (cursor.hasSelection() || cursor.position() != 0)
            return false;
        m_element->OnXSpecialEdit(kKeyboardLeftArrow);
        return true;
    case kCommandMoveRight: {
        // The selection's start at or past the end of the text.
        const int end = m_textView->document()->characterCount() - 1;
        if (cursor.selectionStart() < end)
            return false;
        m_element->OnXSpecialEdit(kKeyboardRightArrow);
        return true;
    }
    case kCommandCancel:
        m_element->OnXSpecialEdit(kKeyboardEscape);
        return true;
    case kCommandNewline:
        m_element->OnXSpecialEdit(kKeyboardReturn);
        return true;
    case kCommandTab:
        m_element->OnXSpecialEdit(kKeyboardTab);
        return true;
    case kCommandBackTab:
    case kCommandOther:
        return false;
    }
    return false;
}

int MCFieldEditorDelegate::KeyForTextMovement(int movement)
{
    switch (movement)
    {
    case kMovementReturn: return kKeyboardReturn;
    case kMovementTab: return kKeyboardTab;
    case kMovementBackTab: return kKeyboardBackTab;
    case kMovementLeft: return kKeyboardLeftArrow;
    case kMovementRight: return kKeyboardRightArrow;
    case kMovementUp: return kKeyboardUpArrow;
    case kMovementDown: return kKeyboardDownArrow;
    case kMovementCancel: return kKeyboardEscape;
    default: return 0;
    }
}

void MCFieldEditorDelegate::textDidEndEditing(int movement)
{
    const int key = KeyForTextMovement(movement);
    if (key != 0 && m_element)
        m_element->OnXSpecialEdit(static_cast<EKeyboardEvent>(key));
}

static MCFieldEditorDelegate::ECommand CommandForKey(const QKeyEvent* key)
{
    // Shifted or chorded arrows extend the selection or jump: they stay with the editor.
    const Qt::KeyboardModifiers chord = key->modifiers() & ~(Qt::KeypadModifier);
    switch (key->key())
    {
    case Qt::Key_Up: return chord ? MCFieldEditorDelegate::kCommandOther : MCFieldEditorDelegate::kCommandMoveUp;
    case Qt::Key_Down: return chord ? MCFieldEditorDelegate::kCommandOther : MCFieldEditorDelegate::kCommandMoveDown;
    case Qt::Key_Left: return chord ? MCFieldEditorDelegate::kCommandOther : MCFieldEditorDelegate::kCommandMoveLeft;
    case Qt::Key_Right: return chord ? MCFieldEditorDelegate::kCommandOther : MCFieldEditorDelegate::kCommandMoveRight;
    case Qt::Key_Escape: return MCFieldEditorDelegate::kCommandCancel;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return (chord & ~Qt::ShiftModifier) ? MCFieldEditorDelegate::kCommandOther : MCFieldEditorDelegate::kCommandNewline;
    case Qt::Key_Tab: return chord ? MCFieldEditorDelegate::kCommandOther : MCFieldEditorDelegate::kCommandTab;
    case Qt::Key_Backtab: return MCFieldEditorDelegate::kCommandBackTab;
    default: return MCFieldEditorDelegate::kCommandOther;
    }
}

bool MCFieldEditorDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (m_textView && watched == m_textView.data() && event->type() == QEvent::KeyPress)
    {
        const ECommand command = CommandForKey(static_cast<QKeyEvent*>(event));
        if (doCommand(command))
            return true;
        // A single-line editor ends editing on Return, Tab and back-Tab instead of typing them.
        if (m_controlType == kEditControlCell)
        {
            int movement = kMovementOther;
            if (command == kCommandNewline)
                movement = kMovementReturn;
            else if (command == kCommandTab)
                movement = kMovementTab;
            else if (command == kCommandBackTab)
                movement = kMovementBackTab;
            if (movement != kMovementOther)
            {
                textDidEndEditing(movement);
                return true;
            }
        }
        return false;
    }
    if (m_controlType == kEditControlFloatingAnnotation && m_textView && watched == m_textView->parentWidget() &&
        event->type() == QEvent::MouseButtonPress)
    {
        // The press reached the view, so it was beside the editor. The client destroys this
        // object: nothing of it is touched afterwards.
        if (m_element)
            m_element->DeactivateLocalEdit(true);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

cppstring MCFieldEditorDelegate::text() const
{
    return m_textView ? CppStringFromQString(m_textView->toPlainText()) : cppstring();
}

void MCFieldEditorDelegate::setSelection(long start, long end)
{
    if (!m_textView)
        return;
    const QString plain = m_textView->toPlainText();
    const long n = static_cast<long>(CppStringFromQString(plain).size());
    if (start < 0)
        start = 0;
    if (start > n)
        start = n;
    long length = (end == -1 || end >= n) ? n - start : end - start;
    if (length < 0)
        length = 0;
    QTextCursor cursor = m_textView->textCursor();
    const auto first = static_cast<std::size_t>(start);
    const auto last = static_cast<std::size_t>(start + length);
    cursor.setPosition(static_cast<int>(QLBStringConversion::utf16Index(plain, first)));
    cursor.setPosition(static_cast<int>(QLBStringConversion::utf16Index(plain, last)), QTextCursor::KeepAnchor);
    m_textView->setTextCursor(cursor);
}

void MCFieldEditorDelegate::getSelection(long* start, long* end) const
{
    if (!start || !end || !m_textView)
        return;
    const QString plain = m_textView->toPlainText();
    const QTextCursor cursor = m_textView->textCursor();
    *start = static_cast<long>(QLBStringConversion::characterIndex(plain, cursor.selectionStart()));
    *end = static_cast<long>(QLBStringConversion::characterIndex(plain, cursor.selectionEnd()));
}

// ---- GXEdit ----

void GXEdit::OSCreate(GXEditClient* client, int controlID, GFontSpec* font, bool monitorArrowKeys,
                      const cppstring& initialText, const SColor& background, bool transparent)
{
    OSDestroy();
    auto editor = std::make_unique<MCFieldEditorDelegate>(client, m_editControlType, initialText, font, background,
                                                          transparent, controlID, monitorArrowKeys);
    if (!GSTD_ASSERT(editor->editor()))
        return;
    m_nativeEditor.reset(editor.release());
}

void GXEdit::SNativeEditorDeleter::operator()(MCFieldEditorDelegate* editor) const { delete editor; }

void GXEdit::OSDestroy()
{
    // Out of the member first: the editor's teardown may ask whether the edit still has one.
    std::unique_ptr<MCFieldEditorDelegate, SNativeEditorDeleter> editor = std::move(m_nativeEditor);
}

void GXEdit::OSSetBounds(GXDrawingContext* dc, const GRealRect& bounds)
{
    if (!GSTD_ASSERT(dc))
        return;
    const SSystemRect r = dc->OSConvertRectToSystemRect(bounds);
    QRectF rect(r.x, r.y, r.width, r.height);
    switch (m_editControlType)
    {
    case kEditControlCell:
    case kEditControlFloatingAnnotation:
        break;
    case kEditControlTextObject:
        rect.adjust(-1.0, -2.0, 1.0, 2.0);
        break;
    default:
        syslog(LOG_NOTICE, "*** Unknown edit control type in GXEdit OSSetBounds");
        break;
    }
    if (m_nativeEditor)
        m_nativeEditor->setEditorFrame(rect);
}

cppstring GXEdit::OSGetText()
{
    return m_nativeEditor ? m_nativeEditor->text() : cppstring();
}

void GXEdit::OSSetSelection(long start, long end)
{
    if (m_nativeEditor)
        m_nativeEditor->setSelection(start, end);
}

void GXEdit::OSGetSelection(long* start, long* end)
{
    if (m_nativeEditor)
        m_nativeEditor->getSelection(start, end);
}

void GXEdit::OSInsertText(const cppstring& text)
{
    if (m_nativeEditor && m_nativeEditor->editor())
        m_nativeEditor->editor()->textCursor().insertText(QStringFromCppString(text));
}

void GXEdit::OSSetStyledText(const GStyledText& styledText)
{
    if (!GSTD_ASSERT(m_nativeEditor && m_nativeEditor->editor()))
        return;
    QTextEdit* textView = m_nativeEditor->editor();
    const SAttributedString attributed = MCDrawingUtils::attributedStringForGStyledText(styledText);
    textView->clear();
    QTextCursor cursor(textView->document());
    qsizetype at = 0;
    const QTextCharFormat plain = cursor.charFormat();
    for (const SAttributedRange& range : attributed.ranges)
    {
        if (range.start > at)
            cursor.insertText(attributed.text.mid(at, range.start - at), plain);
        cursor.insertText(attributed.text.mid(range.start, range.length), range.attributes.charFormat);
        at = range.start + range.length;
    }
    if (at < attributed.text.size())
        cursor.insertText(attributed.text.mid(at), plain);
}

void GXEdit::OSGetStyledText(GStyledText* out)
{
    if (!out || !m_nativeEditor || !m_nativeEditor->editor())
        return;
    QTextEdit* textView = m_nativeEditor->editor();
    const QString plain = textView->toPlainText();
    out->SetText(CppStringFromQString(plain));

    // Each fragment's font; neighbours of one font make one run, which reaches the next run.
    struct SPiece
    {
        qsizetype start;
        GFontSpec font;
    };
    std::vector<SPiece> pieces;
    for (QTextBlock block = textView->document()->begin(); block.isValid(); block = block.next())
    {
        for (auto it = block.begin(); !it.atEnd(); ++it)
        {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            STextAttributes attributes;
            attributes.charFormat = fragment.charFormat();
            if (!attributes.HasFont())
                attributes.charFormat.setFont(textView->font(), QTextCharFormat::FontPropertiesAll);
            attributes.paragraphStyle = MCDrawingUtils::paragraphStyleForAlignment(
                MCDrawingUtils::eTextJustificationForAlignment(block.blockFormat().alignment()));
            const GFontSpec font = MCDrawingUtils::fontSpecForAttributeDictionary(attributes);
            if (pieces.empty() || !(pieces.back().font == font))
                pieces.push_back(SPiece{fragment.position(), font});
        }
    }
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        const qsizetype endUtf16 = i + 1 < pieces.size() ? pieces[i + 1].start : plain.size();
        const auto start = QLBStringConversion::characterIndex(plain, pieces[i].start);
        const auto end = QLBStringConversion::characterIndex(plain, endUtf16);
        out->GetStyleRunVectorPtr()->push_back(GStyleRun(start, end, pieces[i].font));
    }
}

bool GXEdit::OSHandleEditMenuMessage(GMsg::EMessage)
{
    GSTD_TRACE(L"OSHandleEditMenuMessage called on GXEdit. This shouldn't happen if things are working right");
    return true;
}

void GXEdit::OSHandleStyleMessages(GMsg::EMessage, void*) {}

SColor GXEdit::OSGetSelectionFontColor() { return SColor(); }
bool GXEdit::OSIsSelectionBold() { return false; }
bool GXEdit::OSIsSelectionItalic() { return false; }
bool GXEdit::OSIsSelectionUnderline() { return false; }
std::int32_t GXEdit::OSGetSelectionFontSize() { return 9; }
bool GXEdit::OSSupportsInlineUndo() { return true; }
