#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>

#include "gx/GXEdit.h"
#include "gx/SColor.h"
#include "text/cppstring.h"

class GFontSpec;
class QTextEdit;
class QWidget;

// The native side of a GXEdit: a text edit placed over the client's view. It hands the arrow,
// Return, Tab and Escape keys to the client (when asked to monitor them) and reports how a
// single-line editor's editing ended.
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
    GXEditClient* m_element;  // not owned
    int m_id;
    int m_controlType;
    bool m_monitorArrowKeys;
    QPointer<QTextEdit> m_textView;
    QPointer<QWidget> m_savedResponder;
};
