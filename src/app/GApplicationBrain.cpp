#include "app/GApplicationBrain.h"

#include "core/GUtils.h"
#include "data/GDataWorld.h"
#include "prefs/GPreferences.h"
#include "text/QLBResourceStrings.h"

namespace
{
GApplicationBrain* g_pBrain = nullptr;
}

GApplicationBrain::GApplicationBrain() : GStdObject(kApplicationBrainType, nullptr)
{
    // Set first, so that the core objects made below already find the brain.
    g_pBrain = this;
    m_pPreferences = std::make_unique<GPreferences>();
    m_pDataWorld = std::make_unique<GDataWorld>(this);
}

GApplicationBrain::~GApplicationBrain()
{
    m_pDataWorld.reset();
    if (g_pBrain == this)
        g_pBrain = nullptr;
    m_pPreferences.reset();
}

long GApplicationBrain::Message(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kDebugTrace:
        if (data)
            GUtils::Trace(*static_cast<const cppstring*>(data), nullptr, nullptr, -1);
        else
            DebugTrace();
        return 0;

    case GMsg::kGetDecimalPointChar:
        GSTD_ASSERT(data != nullptr && m_pPreferences != nullptr);
        if (data && m_pPreferences)
            *static_cast<wchar_t*>(data) = m_pPreferences->GetDecimalPointChar();
        return 0;

    default:
        return MessageToAllObjects(message, data);
    }
}

long GApplicationBrain::MessageToAllObjects(GMsg::EMessage message, void* data)
{
    long result = 0;
    if (m_pDataWorld)
        result = m_pDataWorld->Message(message, data);
    return result;
}

void GApplicationBrain::DebugTrace()
{
    GUtils::Trace(cppstring(std::wstring(38, L'=')) + L"\r", nullptr, nullptr, -1);
    GStdObject::DebugTrace();
    GUtils::Trace(cppstring(), nullptr, nullptr, -1);
    MessageToAllObjects(GMsg::kDebugTrace, nullptr);

    // Two carriage returns over the start of the blank text.
    cppstring closing = QLBResourceStrings::StringValueForKey(L"IDSX_BLANK");
    if (closing.size() < 2)
        closing = L"\r\r";
    else
        closing.replace(0, 2, L"\r\r");
    GUtils::Trace(closing, nullptr, nullptr, -1);
}

cppstring GApplicationBrain::GetApplicationName() { return L"Graphoni Lite"; }

GApplicationBrain* GetAppBrain() { return g_pBrain; }

GPreferences* GetAppPrefs()
{
    GApplicationBrain* brain = GetAppBrain();
    GSTD_ASSERT(brain != nullptr);
    GPreferences* prefs = brain ? brain->GetPreferences() : nullptr;
    GSTD_ASSERT(prefs != nullptr);
    return prefs;
}
