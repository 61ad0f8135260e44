#include "gx/GXEdit.h"

GXEditClient::~GXEditClient() = default;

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
