#pragma once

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
};
