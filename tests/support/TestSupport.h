#pragma once

#include <locale>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/GApplicationBrain.h"
#include "core/GUtils.h"
#include "data/GDataWorld.h"
#include "prefs/GPreferences.h"
#include "text/GTextUtils.h"

// Small helpers shared by the tests of every area.
namespace GraphoniTest
{
// The application brain the program runs under: the one already there, otherwise one of our own
// for the length of this scope.
class BrainScope
{
public:
    BrainScope()
    {
        m_brain = GetAppBrain();
        if (!m_brain)
        {
            m_owned = std::make_unique<GApplicationBrain>();
            m_brain = m_owned.get();
        }
    }
    GApplicationBrain* operator->() const { return m_brain; }
    GApplicationBrain* get() const { return m_brain; }
    GDataWorld* World() const { return m_brain->GetDataWorld(); }
    // Whether this scope made the brain (and destroys it at its end).
    bool OwnsBrain() const { return m_owned != nullptr; }

private:
    std::unique_ptr<GApplicationBrain> m_owned;
    GApplicationBrain* m_brain = nullptr;
};

// The brain for the scope, with the preferences' number locale put back as it was at the end.
class NumberLocaleScope
{
public:
    NumberLocaleScope() : m_savedLocale(GetAppPrefs()->GetLocale()) {}
    ~NumberLocaleScope() { GetAppPrefs()->SetLocale(m_savedLocale); }
    NumberLocaleScope(const NumberLocaleScope&) = delete;
    NumberLocaleScope& operator=(const NumberLocaleScope&) = delete;

private:
    BrainScope m_brain;  // made first, so the preferences exist when the locale is saved
    std::locale m_savedLocale;
};

// Collects what would go to the system log while it lives, from any thread.
class TraceCapture
{
public:
    TraceCapture()
    {
        Clear();
        m_previous = GUtils::OSSetSystemLogSink([](const cppstring& line) {
            std::lock_guard<std::mutex> lock(Mutex());
            Lines().push_back(line);
        });
    }
    ~TraceCapture() { GUtils::OSSetSystemLogSink(m_previous); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    static std::vector<cppstring>& Lines()
    {
        static std::vector<cppstring> lines;
        return lines;
    }
    static void Clear()
    {
        std::lock_guard<std::mutex> lock(Mutex());
        Lines().clear();
    }
    cppstring All() const
    {
        std::lock_guard<std::mutex> lock(Mutex());
        cppstring all;
        for (const cppstring& line : Lines())
            all += line;
        return all;
    }
    std::size_t CountContaining(const cppstring& text) const
    {
        std::lock_guard<std::mutex> lock(Mutex());
        std::size_t count = 0;
        for (const cppstring& line : Lines())
            count += line.find(text) != cppstring::npos ? 1 : 0;
        return count;
    }
    std::size_t Count() const
    {
        std::lock_guard<std::mutex> lock(Mutex());
        return Lines().size();
    }
    bool Contains(const std::string& utf8Text) const
    {
        return CountContaining(GTextUtils::ConvertUTF8StringToUTF16WideString(utf8Text)) > 0;
    }

private:
    static std::mutex& Mutex()
    {
        static std::mutex m;
        return m;
    }
    GUtils::SystemLogSink m_previous = nullptr;
};
}  // namespace GraphoniTest
