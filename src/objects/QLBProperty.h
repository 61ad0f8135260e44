#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "text/cppstring.h"

// What a node of the property tree is (the result of GetType).
enum EPropertyType : int
{
    kPropertyTypeNone = 0,
    kPropertyTypeValue = 1,
    kPropertyTypeArray = 2,
    kPropertyTypeDictionary = 3,
    kPropertyTypeRealArray = 4,
    kPropertyTypeData = 5,
};

// What a value holds (the result of GetNumericType); only values answer anything but none.
// Booleans and null count as numbers (IsNumber).
enum ENumericType : int
{
    kNumericTypeNone = 0,  // text, or not a value at all
    kNumericTypeBool = 1,
    kNumericTypeInt = 2,
    kNumericTypeUInt = 3,
    kNumericTypeDouble = 4,
    kNumericTypeNull = 5,
};

// A node of the property tree: a small typed value tree close to the JSON data model, used by the
// data-sharing server and the wireless-device code. Containers own their nodes outright.
//
// The base supplies defaults for what a node class does not override. Copy, Equals, the scalar
// getters and StreamJSON make no sense on a node that does not override them: calling one is a
// programming error, reported as a failed assertion.
class QLBProperty
{
public:
    QLBProperty() = default;
    virtual ~QLBProperty() = default;

    QLBProperty(const QLBProperty&) = delete;
    QLBProperty& operator=(const QLBProperty&) = delete;

    // A new node equal to this one, owned by the caller.
    virtual QLBProperty* Copy() const;
    virtual bool Equals(const QLBProperty& other) const;
    virtual EPropertyType GetType() const { return kPropertyTypeNone; }
    virtual ENumericType GetNumericType() const { return kNumericTypeNone; }
    virtual bool IsNumber() const { return GetNumericType() != kNumericTypeNone; }
    virtual cppstring GetString() const;
    virtual bool GetBool() const;
    virtual std::int32_t GetInt() const;
    virtual std::uint32_t GetUInt() const;
    virtual double GetDouble() const;
    // Appends the node's JSON text. depth is the nesting level for indentation; formatted asks for
    // line breaks and tab indentation.
    virtual void StreamJSON(std::wostream& stream, std::uint64_t depth, bool formatted) const;
    // The node's JSON text (formatted) as UTF-8.
    virtual std::string GetDescription() const;

    // The JSON text of the node and everything below it, formatted; empty for no node.
    static cppstring GenerateJSONText(const QLBProperty* node);
    // GenerateJSONText of this node.
    cppstring GenerateJSONString() const;
    // Reads one JSON value from the start of the text; what follows it is ignored. A new tree that
    // the caller owns, or null when the text starts with no value or a container in it does not
    // read (that is traced).
    static QLBProperty* ParseJSONText(const cppstring& text);

protected:
    // Pieces of the JSON text that every node class writes the same way.
    // A quoted string, with quotes, backslashes and the control characters U+0000 to U+001F
    // escaped, so that browsers accept it.
    static void StreamJSONString(std::wostream& stream, const cppstring& text);
    // The real with the given significant digits (%.Ng), with ".0" after a whole number so that it
    // reads back as a real; null for NaN and infinities, which JSON has no word for.
    static void StreamJSONReal(std::wostream& stream, double x, int significantDigits);
    // A comma when asked, then with the layout flag a line feed and level tabs.
    static void StreamJSONLineStart(std::wostream& stream, std::uint64_t level, bool formatted, bool comma = false);
    // The same into a buffer of at least kMaxJSONIndent + 2 characters, for levels up to
    // kMaxJSONIndent; returns the number of characters.
    static constexpr std::uint64_t kMaxJSONIndent = 64;
    static std::size_t JSONMemberStart(wchar_t* buffer, bool comma, std::uint64_t level, bool formatted);
};

// Node equality, through the first node's Equals.
inline bool operator==(const QLBProperty& a, const QLBProperty& b) { return a.Equals(b); }
inline bool operator!=(const QLBProperty& a, const QLBProperty& b) { return !a.Equals(b); }
