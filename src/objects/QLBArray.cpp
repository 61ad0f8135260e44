#include "objects/QLBArray.h"

#include <ostream>
#include <stdexcept>
#include <utility>

#include "core/GUtils.h"
#include "objects/QLBJSONParser.h"

QLBArray::QLBArray(const QLBArray& other) : QLBProperty() { AssignFromArray(other); }

QLBArray& QLBArray::operator=(const QLBArray& other)
{
    AssignFromArray(other);
    return *this;
}

QLBArray::QLBArray(QLBJSONParser& parser)
{
    // Should a member fail, the exception leaves the constructor and the elements read so far
    // go with the half-built array.
    while (!parser.AtArrayEnd())
    {
        QLBProperty* element = parser.ExtractProperty();
        if (!element)
            throw QLBJSONParseException(L"Array: could not parse value property.");
        PushBack(element);
        parser.SkipElementSeparator();
    }
}

void QLBArray::PushBack(QLBProperty* node)
{
    if (!GSTD_ASSERT(node != nullptr))
        return;
    m_elements.emplace_back(node);
}

QLBProperty* QLBArray::GetPropAtIndex(std::uint64_t index) const { return m_elements.at(index).get(); }

void QLBArray::Clear() { m_elements.clear(); }

std::vector<std::unique_ptr<QLBProperty>> QLBArray::CopyElements(const QLBArray& other)
{
    std::vector<std::unique_ptr<QLBProperty>> copies;
    copies.reserve(other.m_elements.size());
    for (const auto& element : other.m_elements)
        copies.emplace_back(element->Copy());
    return copies;
}

void QLBArray::AssignFromArray(const QLBArray& other)
{
    if (&other == this)
        return;
    Clear();
    m_elements = CopyElements(other);
}

void QLBArray::AssignFromArray(QLBArray&& other)
{
    if (&other == this)
        return;
    Clear();
    m_elements = std::move(other.m_elements);
    other.m_elements.clear();
}

void QLBArray::Append(const QLBArray& other)
{
    auto copies = CopyElements(other);
    for (auto& copy : copies)
        m_elements.push_back(std::move(copy));
}

void QLBArray::InsertAtIndex(const QLBArray& other, std::uint64_t index)
{
    if (!GSTD_ASSERT(index <= m_elements.size()))
        return;
    auto copies = CopyElements(other);
    std::uint64_t slot = index;
    for (auto& copy : copies)
    {
        if (slot < m_elements.size())
            m_elements[slot] = std::move(copy);  // deletes the element it replaces
        else
            m_elements.push_back(std::move(copy));
        ++slot;
    }
}

QLBProperty* QLBArray::Copy() const { return new QLBArray(*this); }

bool QLBArray::Equals(const QLBProperty& other) const
{
    if (other.GetType() != kPropertyTypeArray)
        return false;
    const auto* array = dynamic_cast<const QLBArray*>(&other);
    if (!array || array->m_elements.size() != m_elements.size())
        return false;
    for (std::size_t i = 0; i < m_elements.size(); ++i)
    {
        if (*m_elements[i] != *array->m_elements[i])
            return false;
    }
    return true;
}

void QLBArray::StreamJSON(std::wostream& stream, std::uint64_t depth, bool formatted) const
{
    StreamJSONLineStart(stream, depth, formatted);
    stream << L'[';
    bool first = true;
    for (const auto& element : m_elements)
    {
        StreamJSONLineStart(stream, depth + 1, formatted, !first);
        first = false;
        element->StreamJSON(stream, depth + 1, formatted);
    }
    StreamJSONLineStart(stream, depth, formatted);
    stream << L']';
}
