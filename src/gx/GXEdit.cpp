#include "gx/GXEdit.h"

#include "text/GHook.h"

GXEditClient::~GXEditClient() = default;

bool GXEditClient::GetFloatingEditorPlacement(SFloatingEditorPlacement*) { return false; }

void GXEdit::NotifyTextEdited()
{
    if (const TextEditedHandler edited = GHook<GXEdit::STextEditedHandler>::Get().edited)
        edited();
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
