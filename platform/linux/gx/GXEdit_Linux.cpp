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

#include <algorithm>
#include <cmath>

#include "core/GUtils.h"
#include "gx/GFontSpec.h"
#include "core/GRealRect.h"
#include "gx/GStyledText.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXQtHandles.h"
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
    QWidget* view = client ? GXQt::Widget(client->GetOSUIObjectPtr()) : nullptr;
    if (!GSTD_ASSERT(view))
        return;
    // A floating editor edits nothing but a text object.
    SFloatingEditorPlacement placement;
    if (type == kEditControlFloatingAnnotation && !GSTD_ASSERT(client->GetFloatingEditorPlacement(&placement)))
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
    {
        setUpFloatingEditor(textView, placement);
        // The window's focus goes to the editor alone: ending the edit gives it back to no widget.
        if (QWidget* focused = QApplication::focusWidget(); focused && focused->window() == view->window())
            focused->clearFocus();
    }
    else
    {
        m_savedResponder = QApplication::focusWidget();
    }
    textView->show();
    textView->setFocus(Qt::OtherFocusReason);
}

void MCFieldEditorDelegate::setUpFloatingEditor(QTextEdit* textView, const SFloatingEditorPlacement& placement)
{
    QWidget* view = GXQt::Widget(m_element->GetOSUIObjectPtr());
    const GXDrawingContext screen;
    const auto points = [&screen](double inches) {
        return static_cast<int>(std::lround(screen.OSConvertDistanceToSystemDistance(inches)));
    };
    m_minimumSize = QSize(points(placement.minimumSize.x), points(placement.minimumSize.y));

    // The editor's top-left on the page; it may grow up to the page's margins from there (never
    // to less than its minimum, even when it starts that close to the page's edge).
    const double left = placement.elementBounds.left_ + placement.editorBounds.left_;
    const double top = placement.elementBounds.top_ + placement.editorBounds.top_;
    m_maximumSize = QSize(std::max(m_minimumSize.width(), points(placement.pageBounds.right_ - left - kfTextMargin)),
                          std::max(m_minimumSize.height(), points(placement.pageBounds.bottom_ - top - kfTextMargin)));

    // The text is laid out at the widest the editor may be; the editor then takes its size.
    textView->setLineWrapMode(QTextEdit::FixedPixelWidth);
    textView->setLineWrapColumnOrWidth(m_maximumSize.width());
    textView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textView->setMinimumSize(m_minimumSize);
    textView->setMaximumSize(m_maximumSize);

    // The layer covers the page view (the element's own view when it is on none), above the
    // element views; it follows the page view's size.
    QWidget* page = view->parentWidget() ? view->parentWidget() : view;
    m_overlay = new MCFloatingTextEditorHostView(page);
    m_overlay->installTextView(textView);
    m_overlay->installEventFilter(this);  // a click beside the editor ends editing
    page->installEventFilter(this);
    m_overlay->show();
    m_overlay->raise();

    const SSystemRect editor = screen.OSConvertRectToSystemRect(placement.editorBounds);
    setEditorFrame(QRectF(editor.x, editor.y, editor.width, editor.height));
    QObject::connect(textView, &QTextEdit::textChanged, this, [this] { fitFloatingEditorToText(); });
}

void MCFieldEditorDelegate::fitFloatingEditorToText()
{
    if (!m_textView)
        return;
    QTextDocument* document = m_textView->document();
    document->setTextWidth(m_maximumSize.width());
    // One point more than the text, for the caret after its last character.
    const QSize text(static_cast<int>(std::ceil(document->idealWidth())) + 1,
                     static_cast<int>(std::ceil(document->size().height())));
    m_textView->resize(text.expandedTo(m_minimumSize).boundedTo(m_maximumSize));
}

// ---- MCFloatingTextEditorHostView ----

MCFloatingTextEditorHostView::MCFloatingTextEditorHostView(QWidget* page) : QWidget(page)
{
    // Transparent: the page shows through everywhere but the editor.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(page->rect());
}

void MCFloatingTextEditorHostView::installTextView(QTextEdit* textView)
{
    m_textView = textView;
    if (textView)
        textView->setParent(this);
}

void MCFloatingTextEditorHostView::removeTextView()
{
    if (m_textView)
        m_textView->setParent(nullptr);
    m_textView = nullptr;
}

MCFieldEditorDelegate::~MCFieldEditorDelegate()
{
    // Ending editing this way reports no key to the client. The element may end editing from
    // inside the editor's own key or mouse event, so the editor leaves its view now and is
    // freed once that event is over.
    if (m_overlay)
    {
        // The layer may be taking the click that ends the edit: it goes once that is over.
        if (QWidget* page = m_overlay->parentWidget())
            page->removeEventFilter(this);
        m_overlay->removeEventFilter(this);
        m_overlay->removeTextView();
        m_overlay->hide();
        m_overlay->deleteLater();
    }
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
    if (!m_textView)
        return;
    if (m_controlType != kEditControlFloatingAnnotation || !m_overlay || !m_element)
    {
        m_textView->setGeometry(rect.toRect());
        return;
    }
    // From the element's view to the layer over the page; the size follows the text.
    m_lastTextViewRect = rect;
    QWidget* view = GXQt::Widget(m_element->GetOSUIObjectPtr());
    QPoint topLeft = rect.topLeft().toPoint();
    if (view)
        topLeft = m_overlay->mapFrom(view->window(), view->mapTo(view->window(), topLeft));
    m_textView->setGeometry(QRect(topLeft, rect.size().toSize()));
    fitFloatingEditorToText();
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
    // The event's type is asked first: a watched widget being destroyed still sends events, and
    // the guarded pointers must not be read as their class then.
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress && m_textView && watched == m_textView.data())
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
    if (type == QEvent::Resize && m_overlay && watched != m_overlay.data() && watched == m_overlay->parentWidget())
    {
        m_overlay->setGeometry(m_overlay->parentWidget()->rect());
        return false;
    }
    if (type == QEvent::MouseButtonPress && m_overlay && watched == m_overlay.data())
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
