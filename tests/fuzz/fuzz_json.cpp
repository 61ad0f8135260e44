// The JSON reader of property trees (QLBJSONParser through QLBProperty::ParseJSONText) and its
// writer: any text reads without a fault, and what the writer makes of a tree reads back to the
// same tree (every number the same double or integer, every text the same characters; only an
// infinity, which JSON has no word for, comes back as null) that writes the same text again.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <memory>

#include "FuzzSupport.h"
#include "objects/QLBArray.h"
#include "objects/QLBDictionary.h"
#include "objects/QLBProperty.h"
#include "objects/QLBValue.h"

namespace
{
bool Same(const QLBProperty& read, const QLBProperty& readBack)
{
    if (read.GetType() == kPropertyTypeValue && read.GetNumericType() == kNumericTypeDouble &&
        !std::isfinite(read.GetDouble()))
        return readBack.GetType() == kPropertyTypeValue && readBack.GetNumericType() == kNumericTypeNull;
    if (read.GetType() != readBack.GetType() || read.GetNumericType() != readBack.GetNumericType())
        return false;
    switch (read.GetType())
    {
        case kPropertyTypeArray:
        {
            const auto& a = static_cast<const QLBArray&>(read);
            const auto& b = static_cast<const QLBArray&>(readBack);
            if (a.GetCount() != b.GetCount())
                return false;
            for (std::uint64_t i = 0; i < a.GetCount(); ++i)
                if (!Same(*a.GetPropAtIndex(i), *b.GetPropAtIndex(i)))
                    return false;
            return true;
        }
        case kPropertyTypeDictionary:
        {
            const auto& a = static_cast<const QLBDictionary&>(read);
            const auto& b = static_cast<const QLBDictionary&>(readBack);
            const std::list<cppstring> keys = a.GetKeys();
            if (keys != b.GetKeys())
                return false;
            for (const cppstring& key : keys)
                if (!Same(*a.GetPropForKey(key), *b.GetPropForKey(key)))
                    return false;
            return true;
        }
        case kPropertyTypeValue:
        {
            const auto& a = static_cast<const QLBValue&>(read);
            const auto& b = static_cast<const QLBValue&>(readBack);
            switch (a.GetNumericType())
            {
                case kNumericTypeDouble:
                    // Bit for bit: -0.0 stays negative.
                    return a.GetDouble() == b.GetDouble() && std::signbit(a.GetDouble()) == std::signbit(b.GetDouble());
                case kNumericTypeInt:
                    return a.GetInt64() == b.GetInt64();
                case kNumericTypeUInt:
                    return a.GetUInt64() == b.GetUInt64();
                default:
                    return a.GetString() == b.GetString();
            }
        }
        default:
            return read.Equals(readBack);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    const std::unique_ptr<QLBProperty> tree(QLBProperty::ParseJSONText(FuzzSupport::Wide(data, size)));
    if (!tree)
        return 0;
    const cppstring written = QLBProperty::GenerateJSONText(tree.get());
    const std::unique_ptr<QLBProperty> again(QLBProperty::ParseJSONText(written));
    if (!again)
    {
        std::fprintf(stderr, "json: the writer wrote a text that does not read\n");
        std::abort();
    }
    if (!Same(*tree, *again))
    {
        std::fprintf(stderr, "json: the tree written does not read back as itself\n");
        std::abort();
    }
    if (QLBProperty::GenerateJSONText(again.get()) != written)
    {
        std::fprintf(stderr, "json: the tree read back writes another text\n");
        std::abort();
    }
    return 0;
}
