#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// What every test binary starts before its tests, headless, as the program does: the Qt
// application object, the resources of the source tree, and a private temporary home with its
// own settings, data, state and runtime folders, so tests never touch the user's real files.
// See docs/testing.md.
namespace GraphoniTest
{
// The private temporary home of this test process.
const std::string& TemporaryHome();

// An environment variable for the length of a scope: kept at the start (set to value when one is
// given), put back as it was at the end, also when the test returns early.
class EnvironmentScope
{
public:
    explicit EnvironmentScope(std::string name) : m_name(std::move(name))
    {
        if (const char* value = std::getenv(m_name.c_str()))
            m_previous = value;
    }
    EnvironmentScope(std::string name, const std::string& value) : EnvironmentScope(std::move(name)) { Set(value); }
    ~EnvironmentScope()
    {
        if (m_previous)
            ::setenv(m_name.c_str(), m_previous->c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

    void Set(const std::string& value) { ::setenv(m_name.c_str(), value.c_str(), 1); }
    void Unset() { ::unsetenv(m_name.c_str()); }
    // The value at the start of the scope; empty when the variable was not set.
    std::string Previous() const { return m_previous.value_or(std::string()); }

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};
}  // namespace GraphoniTest
