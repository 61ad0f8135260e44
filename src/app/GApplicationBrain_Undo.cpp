#include <exception>
#include <locale>
#include <sstream>
#include <utility>

#include "app/GApplicationBrain.h"
#include "collection/GReplayWindow.h"
#include "core/GUtils.h"
#include "document/GDocument.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "prefs/GPreferences.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
unsigned long UndoLevels()
{
    const GPreferences* preferences = GetAppPrefs();
    return preferences ? preferences->GetUndoLevels() : GPreferences::kMaxUndoLevels;
}

cppstring MenuText(const wchar_t* templateKey, const std::deque<SUndo>& stack)
{
    cppstring text = QLBResourceStrings::StringValueForKey(templateKey);
    const cppstring marker = QLBResourceStrings::StringValueForKey(L"IDSX_UNDO_REDO_SUB");
    const cppstring name = stack.empty() ? QLBResourceStrings::StringValueForKey(L"IDSX_BLANK") : stack.back().name;
    GTextUtils::StringReplace(&text, marker, name);
    return text;
}
}  // namespace

SUndo GApplicationBrain::MakeUndoStep(const cppstring& name, bool includeData, bool closeEdits) const
{
    GDocument* document = GetDocument();
    SUndo step;
    step.name = name;
    step.bIncludeData = includeData;
    step.pageIndex = document->GetCurrentPageIndex();
    step.bDirty = document->IsDirty();
    if (const GPage* page = document->GetCurrentPage())
        step.pageBounds = page->GetXBounds();
    // Whatever the user's number locale, the snapshot reads back as it was written.
    std::wostringstream stream;
    stream.imbue(std::locale::classic());
    document->CreateUndo(&stream, &step.cells, includeData, closeEdits);
    step.snapshot = cppstring(std::move(stream).str());
    return step;
}

void GApplicationBrain::RecordComboUndo(const cppstring& name, bool includeData, bool closeEdits)
{
    GDocument* document = GetDocument();
    if (!GUtils::AssertPreamble(document != nullptr, __FILE__, "RecordComboUndo", __LINE__, cppstring()))
        return;
    if (GUtils::IsLogOpen())
        GUtils::WriteToLog(name, __FILE__, __func__, __LINE__);
    // What reading a snapshot changes is no user's step.
    if (document->IsRestoringUndo())
        return;
    if (UndoLevels() > 0)
    {
        try
        {
            m_UndoStack.push_back(MakeUndoStep(name, includeData, closeEdits));
            TrimUndoStack();
        }
        catch (const std::exception& exception)
        {
            // The change goes on without its step; the older steps stay as they were.
            GSTD_TRACE(L"No undo step recorded: " + GTextUtils::ConvertUTF8StringToUTF16WideString(exception.what()));
        }
    }
    m_RedoStack.clear();
    document->SetDirty(true);
    GMessenger::AppMessage(GMsg::kUndoRecorded, nullptr);
}

void GApplicationBrain::DoAppUndo() { RestoreTopStep(&m_UndoStack, &m_RedoStack, false); }

void GApplicationBrain::DoAppRedo() { RestoreTopStep(&m_RedoStack, &m_UndoStack, true); }

void GApplicationBrain::RestoreTopStep(std::deque<SUndo>* from, std::deque<SUndo>* to, bool toIsUndoStack)
{
    GDocument* document = GetDocument();
    if (!GUtils::AssertPreamble(document != nullptr, __FILE__, "RestoreTopStep", __LINE__, cppstring()))
        return;
    if (from->empty())
        return;

    // Reading the snapshot must not move the replay window.
    GReplayWindow* replayWindow = GetReplayWindow();
    const GDeviceRect replayPosition = replayWindow ? replayWindow->GetWindowPosition() : GDeviceRect();

    // The present state first: without it there is no way back, so nothing is restored then.
    try
    {
        SUndo present = MakeUndoStep(from->back().name, from->back().bIncludeData, false);
        to->push_back(std::move(present));
    }
    catch (const std::exception& exception)
    {
        GUtils::MessageBox(GTextUtils::ConvertUTF8StringToUTF16WideString(exception.what()));
        return;
    }
    // Taken out before the restore: nothing that runs meanwhile (the dirty mark's handler
    // included) reaches into it.
    SUndo step = std::move(from->back());
    from->pop_back();
    if (toIsUndoStack)
        TrimUndoStack();

    std::wistringstream stream(QLBResourceStrings::StringValueForKey(L"IDSX_BLANK") + step.snapshot);
    stream.imbue(std::locale::classic());
    document->RestoreUndo(&stream, &step.cells, step.bIncludeData, true);
    document->SetDirty(step.bDirty);
    document->SetCurrentPageIndex(step.pageIndex, true);

    for (const auto& [target, message] : {std::pair{kApplicationBrainType, GMsg::kRefresh},
                                          std::pair{kApplicationBrainType, GMsg::kUpdateSensorDisplays},
                                          std::pair{kDataBrowserType, GMsg::kSyncDataBrowser},
                                          std::pair{kReplayWindowType, GMsg::kDataObjectsDeleted},
                                          std::pair{kApplicationBrainType, GMsg::kUpdateToolbar}})
    {
        GMessenger::PostAsyncMessage(static_cast<std::uint64_t>(target), message, __FILE__, __func__, __LINE__);
    }
    if (replayWindow != nullptr && replayWindow == GetReplayWindow())
        replayWindow->SetWindowPosition(replayPosition);
}

cppstring GApplicationBrain::GetTopUndoString() const { return MenuText(L"IDSX_UNDO", m_UndoStack); }

cppstring GApplicationBrain::GetTopRedoString() const { return MenuText(L"IDSX_REDO", m_RedoStack); }

void GApplicationBrain::ClearTopUndo()
{
    if (!m_UndoStack.empty())
        m_UndoStack.pop_back();
}

void GApplicationBrain::SetUndoRedoStackDirty()
{
    for (SUndo& step : m_UndoStack)
        step.bDirty = true;
    for (SUndo& step : m_RedoStack)
        step.bDirty = true;
}

void GApplicationBrain::TrimUndoStack()
{
    const unsigned long levels = UndoLevels();
    while (m_UndoStack.size() > levels)
        m_UndoStack.pop_front();
}
