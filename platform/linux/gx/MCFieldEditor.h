#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QWidget>

#include "gx/GXEdit.h"
#include "gx/SColor.h"
#include "text/cppstring.h"

class GFontSpec;
class QTextEdit;

// The transparent layer a floating editor lies on: it covers the page view, above every element
// view, holds the editor's text view and takes the clicks beside it.
class MCFloatingTextEditorHostView : public QWidget
{
public:
    explicit MCFloatingTextEditorHostView(QWidget* page);

    void installTextView(QTextEdit* textView);
    // Takes the text view out of the layer (it is left without a parent) and forgets it.
    void removeTextView();
    QTextEdit* textView() const { return m_textView; }

private:
    QPointer<QTextEdit> m_textView;
};

// The native side of a GXEdit: a text edit placed over the client's view. It hands the arrow,
// Return, Tab and Escape keys to the client (when asked to monitor them) and reports how a
// single-line editor's editing ended. A floating editor lies on a layer over the whole page and
// grows with its text between the text object's minimum size and the page's right and bottom
// margins; a click beside it ends editing and keeps the text.
class MCFieldEditorDelegate : public QObject
{
public:
    // The key commands of a text editor that the client may want instead of the editor.
    enum ECommand
    {
        kCommandMoveUp,
        kCommandMoveDown,
        kCommandMoveLeft,
        kCommandMoveRight,
        kCommandCancel,
        kCommandNewline,
        kCommandTab,
        kCommandBackTab,
        kCommandOther
    };

    // How editing of a single-line editor ended (the values of the text system's movements).
    enum ETextMovement
    {
        kMovementOther = 0,
        kMovementReturn = 16,
        kMovementTab = 17,
        kMovementBackTab = 18,
        kMovementLeft = 19,
        kMovementRight = 20,
        kMovementUp = 21,
        kMovementDown = 22,
        kMovementCancel = 23
    };

    MCFieldEditorDelegate(GXEditClient* client, EEditControlType type, const cppstring& initialText,
                          const GFontSpec* font, const SColor& background, bool transparent, int controlID,
                          bool monitorArrowKeys);
    MCFieldEditorDelegate(const MCFieldEditorDelegate&) = delete;
    MCFieldEditorDelegate& operator=(const MCFieldEditorDelegate&) = delete;
    ~MCFieldEditorDelegate() override;

    QTextEdit* editor() const { return m_textView; }
    int editControlType() const { return m_controlType; }
    int controlID() const { return m_id; }
    // Places the editor at a rectangle of the client's view, in points.
    void setEditorFrame(const QRectF& rect);
    // A floating editor's layer; null for the other kinds.
    MCFloatingTextEditorHostView* overlay() const { return m_overlay; }
    // A floating editor's size limits, points.
    QSize minimumEditorSize() const { return m_minimumSize; }
    QSize maximumEditorSize() const { return m_maximumSize; }

    // Returns true when the command is taken from the editor (and given to the client).
    bool doCommand(ECommand command);
    // The key a movement reports to the client; 0 for none.
    static int KeyForTextMovement(int movement);
    // Reports the end of editing to the client.
    void textDidEndEditing(int movement);

    // The editor's text and positions in characters (code points).
    cppstring text() const;
    void setSelection(long start, long end);
    void getSelection(long* start, long* end) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Kind 2: the size limits, the text's layout width and the layer over the page.
    void setUpFloatingEditor(QTextEdit* textView, const SFloatingEditorPlacement& placement);
    // Kind 2: the text view takes the size of its text, within the limits, keeping its top-left.
    void fitFloatingEditorToText();

    GXEditClient* m_element;  // not owned
    int m_id;
    int m_controlType;
    bool m_monitorArrowKeys;
    QPointer<QTextEdit> m_textView;
    QPointer<QWidget> m_savedResponder;
    QPointer<MCFloatingTextEditorHostView> m_overlay;
    QRectF m_lastTextViewRect;  // the last frame asked of a floating editor, the client view's points
    QSize m_minimumSize;
    QSize m_maximumSize;
};
