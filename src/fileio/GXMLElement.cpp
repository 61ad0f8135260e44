#include "fileio/GXMLElement.h"

#include <locale>
#include <sstream>

#include "text/GTextUtils.h"

namespace
{
long ReadInteger(const cppstring& text)
{
    return text.empty() ? 0 : GTextUtils::Gstrtol(text.c_str(), nullptr, 0);
}

double ReadReal(const cppstring& text)
{
    return text.empty() ? 0.0 : GTextUtils::Gstrtod(text.c_str(), nullptr);
}

template <typename T>
cppstring Format(T value)
{
    std::wostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return cppstring(out.str());
}
}  // namespace

GXMLElement::~GXMLElement()
{
    for (GXMLElement* child : m_Children)
        delete child;
    m_Children.clear();
}

SKeyValue* GXMLElement::FindAttribute(const cppstring& key)
{
    for (SKeyValue& attribute : m_Attributes)
        if (attribute.key == key)
            return &attribute;
    return nullptr;
}

bool GXMLElement::GetAttributeValue(const cppstring& key, cppstring* value)
{
    const SKeyValue* attribute = FindAttribute(key);
    if (attribute == nullptr)
        return false;
    if (value)
        *value = attribute->value;
    return true;
}

bool GXMLElement::GetAttributeIntValue(const cppstring& key, int* value)
{
    const SKeyValue* attribute = FindAttribute(key);
    if (attribute == nullptr)
        return false;
    if (value)
        *value = static_cast<int>(ReadInteger(attribute->value));
    return true;
}

bool GXMLElement::GetAttributeRealValue(const cppstring& key, double* value)
{
    const SKeyValue* attribute = FindAttribute(key);
    if (attribute == nullptr)
        return false;
    if (value)
        *value = ReadReal(attribute->value);
    return true;
}

bool GXMLElement::GetAttributeBoolValue(const cppstring& key, bool* value)
{
    const SKeyValue* attribute = FindAttribute(key);
    if (attribute == nullptr)
        return false;
    if (value)
        *value = ReadInteger(attribute->value) != 0;
    return true;
}

long GXMLElement::GetDataAsInteger() { return ReadInteger(m_Data); }

double GXMLElement::GetDataAsReal() { return ReadReal(m_Data); }

bool GXMLElement::GetDataAsBool() { return ReadInteger(m_Data) != 0; }

GXMLElement* GXMLElement::GetNamedChildElementPtr(const cppstring& name, int index)
{
    if (index < 0)
        return nullptr;
    for (GXMLElement* child : m_Children)
    {
        if (child->IsNamed(name))
        {
            if (index == 0)
                return child;
            --index;
        }
    }
    return nullptr;
}

void GXMLElement::SetAttributeValue(const cppstring& key, const cppstring& value)
{
    if (SKeyValue* attribute = FindAttribute(key))
        attribute->value = value;
    else
        m_Attributes.emplace_back(key, value);
}

void GXMLElement::SetAttributeValue(const cppstring& key, int value) { SetAttributeValue(key, Format(value)); }

void GXMLElement::SetAttributeValue(const cppstring& key, double value) { SetAttributeValue(key, Format(value)); }

void GXMLElement::SetAttributeValue(const cppstring& key, bool value) { SetAttributeValue(key, Format(value)); }

void GXMLElement::SetData(int data) { m_Data = Format(data); }

void GXMLElement::SetData(double data) { m_Data = Format(data); }

void GXMLElement::SetData(bool data) { m_Data = Format(data); }

void GXMLElement::AddChildElementPtr(GXMLElement* child)
{
    if (child)
        m_Children.push_back(child);
}
