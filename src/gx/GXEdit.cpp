#include "gx/GXEdit.h"

#include <utility>

namespace
{
GXEdit::TextEditedHandler s_textEdited = nullptr;  // main thread only
}

GXEditClient::~GXEditClient() = default;

bool GXEditClient::GetFloatingEditorPlacement(SFloatingEditorPlacement*) { return false; }

GXEdit::TextEditedHandler GXEdit::SetTextEditedHandler(TextEditedHandler handler)
{
    return std::exchange(s_textEdited, handler);
}

void GXEdit::NotifyTextEdited()
{
    if (s_textEdited)
        s_textEdited();
}

GXEdit::GXEdit(EEditControlType type)
    : m_editControlType(type)
{
}

GXEdit::~GXEdit()
{
    OSDestroy();
}

bool GXEdit::IsValidSelection()
{
    long start = 0;
    long end = 0;
    OSGetSelection(&start, &end);
    return start != end;
}
