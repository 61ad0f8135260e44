#pragma once

#include <list>

#include "text/cppstring.h"

// One attribute of an element.
struct SKeyValue
{
    cppstring key;
    cppstring value;

    SKeyValue() = default;
    SKeyValue(const cppstring& k, const cppstring& v) : key(k), value(v) {}
    SKeyValue(const SKeyValue& other) = default;
    SKeyValue& operator=(const SKeyValue& other) = default;
    ~SKeyValue() = default;
};

// A node of a configuration file's element tree: name, attributes in the order read (a repeated
// key stands twice; look-ups find the first), the character data before the first child, and the
// owned children in document order.
//
// Numbers are read as the C library reads them ("010" is octal, "0x1F" hexadecimal, a bool is any
// non-zero integer) and written in the classic locale ("%g" style for reals, "1"/"0" for bools).
class GXMLElement
{
public:
    GXMLElement() = default;
    // Deletes the whole subtree.
    virtual ~GXMLElement();

    // The element owns its children, so it cannot be copied.
    GXMLElement(const GXMLElement&) = delete;
    GXMLElement& operator=(const GXMLElement&) = delete;

    cppstring* GetNamePtr() { return &m_Name; }
    std::list<SKeyValue>* GetAttributesPtr() { return &m_Attributes; }
    std::list<GXMLElement*>* GetChildElementsPtr() { return &m_Children; }

    // Exact, case-sensitive.
    bool IsNamed(const cppstring& name) const { return m_Name == name; }

    // Each getter returns false, leaving the value alone, when the attribute is missing. An empty
    // text reads as 0.
    bool GetAttributeValue(const cppstring& key, cppstring* value);
    bool GetAttributeIntValue(const cppstring& key, int* value);
    bool GetAttributeRealValue(const cppstring& key, double* value);
    bool GetAttributeBoolValue(const cppstring& key, bool* value);

    cppstring GetDataString() { return m_Data; }
    long GetDataAsInteger();
    double GetDataAsReal();
    bool GetDataAsBool();

    // The index-th child (from 0) among those with this name; null when there are fewer.
    GXMLElement* GetNamedChildElementPtr(const cppstring& name, int index);

    // Replaces the first attribute with the key, or appends one.
    void SetAttributeValue(const cppstring& key, const cppstring& value);
    void SetAttributeValue(const cppstring& key, int value);
    void SetAttributeValue(const cppstring& key, double value);
    void SetAttributeValue(const cppstring& key, bool value);
    // The literal overload would otherwise pick the bool one.
    void SetAttributeValue(const cppstring& key, const wchar_t* value) { SetAttributeValue(key, cppstring(value)); }

    void SetData(const cppstring& data) { m_Data = data; }
    void SetData(int data);
    void SetData(double data);
    void SetData(bool data);
    void SetData(const wchar_t* data) { SetData(cppstring(data)); }

    // The element takes the child over; null is ignored.
    void AddChildElementPtr(GXMLElement* child);

private:
    SKeyValue* FindAttribute(const cppstring& key);

    cppstring m_Name;
    std::list<SKeyValue> m_Attributes;
    std::list<GXMLElement*> m_Children;
    cppstring m_Data;
};
