#pragma once

#include <cstdint>
#include <memory>

#include "gx/GXEditClient.h"
#include "gx/SColor.h"
#include "objects/GMsgFwd.h"
#include "text/cppstring.h"

class GFontSpec;
class GRealRect;
class GStyledText;
class GXDrawingContext;
class MCFieldEditorDelegate;

// The kind of in-place editor, fixed when the editor is made.
enum EEditControlType : std::int32_t
{
    kEditControlCell = 0,               // single line, fixed size: table cells, coefficients, axis limits
    kEditControlTextObject = 1,         // the text of an editable text object
    kEditControlFloatingAnnotation = 2  // a text annotation's editor that grows with its text
};

// The in-place text editor a page element opens over part of itself. The element holds it by
// value; the native editor exists only while the element edits locally.
class GXEdit
{
public:
    explicit GXEdit(EEditControlType type);
    GXEdit(const GXEdit&) = delete;
    GXEdit& operator=(const GXEdit&) = delete;
    virtual ~GXEdit();

    bool IsCreated() const { return m_nativeEditor != nullptr; }
    EEditControlType GetEditControlType() const { return m_editControlType; }
    // The selection is not empty.
    bool IsValidSelection();

    // Makes the native editor in the client's view (replacing any previous one) and gives it the
    // keyboard focus. With monitorArrowKeys the arrow, Return, Tab and Escape keys go to the client.
    void OSCreate(GXEditClient* client, int controlID, GFontSpec* font, bool monitorArrowKeys,
                  const cppstring& initialText, const SColor& background, bool transparent);
    void OSDestroy();
    void OSSetBounds(GXDrawingContext* dc, const GRealRect& bounds);
    // Empty without a native editor.
    cppstring OSGetText();
    // Positions count characters. A start past the end becomes the end; an end of -1 or at or past
    // the end selects to the end.
    void OSSetSelection(long start, long end);
    // Writes both only when both pointers are given and an editor exists.
    void OSGetSelection(long* start, long* end);
    // Replaces the selection.
    void OSInsertText(const cppstring& text);
    void OSSetStyledText(const GStyledText& text);
    // Sets the text and appends one run per stretch of one font; pass an empty styled text.
    void OSGetStyledText(GStyledText* out);

    // Called whenever the user types into an editor: the application marks its document unsaved.
    // Installed as GHook<GXEdit::STextEditedHandler>; null for none.
    using TextEditedHandler = void (*)();
    struct STextEditedHandler
    {
        TextEditedHandler edited = nullptr;
    };
    static void NotifyTextEdited();

    // Edit-menu commands reach the native editor directly on this platform.
    bool OSHandleEditMenuMessage(GMsg::EMessage message);
    void OSHandleStyleMessages(GMsg::EMessage message, void* data);
    SColor OSGetSelectionFontColor();
    bool OSIsSelectionBold();
    bool OSIsSelectionItalic();
    bool OSIsSelectionUnderline();
    std::int32_t OSGetSelectionFontSize();
    bool OSSupportsInlineUndo();

    // The platform half's editor; null while none exists.
    MCFieldEditorDelegate* GetNativeEditor() const { return m_nativeEditor.get(); }

private:
    // The platform half frees its own type.
    struct SNativeEditorDeleter
    {
        void operator()(MCFieldEditorDelegate* editor) const;
    };
    std::unique_ptr<MCFieldEditorDelegate, SNativeEditorDeleter> m_nativeEditor;
    EEditControlType m_editControlType;
};
