#pragma once

#include <locale>
#include <memory>

#include "Hooks.h"
#include "app/GApplicationBrain.h"
#include "data/GDataWorld.h"
#include "prefs/GPreferences.h"

// Small helpers shared by the tests of every area, and the hook guards (Hooks.h).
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

// The brain for the scope, with the preferences' number locale put back as it was at the end; a
// test sets the locale it needs with GetAppPrefs()->SetLocale (CommaLocale.h makes a comma one).
class NumberLocaleScope
{
public:
    NumberLocaleScope() : m_savedLocale(GetAppPrefs()->GetLocale()) {}
    explicit NumberLocaleScope(const std::locale& locale) : NumberLocaleScope() { GetAppPrefs()->SetLocale(locale); }
    ~NumberLocaleScope() { GetAppPrefs()->SetLocale(m_savedLocale); }
    NumberLocaleScope(const NumberLocaleScope&) = delete;
    NumberLocaleScope& operator=(const NumberLocaleScope&) = delete;

private:
    BrainScope m_brain;  // made first, so the preferences exist when the locale is saved
    std::locale m_savedLocale;
};
}  // namespace GraphoniTest
