#pragma once

#include <locale>
#include <string>

namespace GraphoniTest
{
// A number locale with a decimal comma and a full stop between groups (grouping as numpunct takes
// it: empty for none, "\3" for thousands), for the narrow and the wide facets alike.
template <typename Char>
struct CommaPunct : std::numpunct<Char>
{
    explicit CommaPunct(std::string grouping) : m_grouping(std::move(grouping)) {}
    Char do_decimal_point() const override { return ','; }
    Char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return m_grouping; }
    std::string m_grouping;
};

inline std::locale CommaLocale(const std::string& grouping = std::string())
{
    return std::locale(std::locale(std::locale::classic(), new CommaPunct<char>(grouping)),
                       new CommaPunct<wchar_t>(grouping));
}
}  // namespace GraphoniTest
