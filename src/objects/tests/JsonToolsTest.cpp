// The JSON text is for browsers: outside parsers judge it. Python's json module is strict
// (it refuses raw control characters in strings and, as configured here, the words NaN and
// Infinity); jq checks the contents.
#include <gtest/gtest.h>

#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <vector>
#include <string>

#include "OutsideTools.h"
#include "TestEnvironment.h"
#include "objects/QLBArray.h"
#include "objects/QLBDataProperty.h"
#include "objects/QLBDictionary.h"
#include "objects/QLBRealArray.h"
#include "objects/QLBValue.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InJsonToolsTest
{
namespace
{
constexpr const char* kPython = "/usr/bin/python3";
constexpr const char* kJq = "/usr/bin/jq";

// Python that reads the file strictly and prints it canonically.
constexpr const char* kStrictLoad =
    "import json, sys\n"
    "def refuse(word):\n"
    "    raise ValueError('not JSON: ' + word)\n"
    "data = json.load(open(sys.argv[1], encoding='utf-8'), parse_constant=refuse)\n"
    "sys.stdout.write(json.dumps(data, sort_keys=True, separators=(',', ':')))\n";

using Result = GraphoniTest::ToolRun;

// Runs a judge with its errors in its output, so a refusal explains itself.
Result Judge(std::vector<std::string> arguments)
{
    GraphoniTest::ToolOptions options;
    options.mergeErrors = true;
    return GraphoniTest::RunTool(arguments, options);
}

std::string WriteFile(const std::string& name, const std::string& bytes)
{
    const std::string path = GraphoniTest::TemporaryHome() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string WriteFile(const std::string& name, const std::string& bytes);

// Python's strict reading of the file, printed canonically.
Result StrictLoad(const std::string& path)
{
    static const std::string script = WriteFile("strict_load.py", kStrictLoad);
    return Judge({kPython, script, path});
}

void RequireTools()
{
    ASSERT_EQ(::access(kPython, X_OK), 0) << kPython << " is missing: run scripts/install-deps";
    ASSERT_EQ(::access(kJq, X_OK), 0) << kJq << " is missing: run scripts/install-deps";
}

// Everything the writer must get right for a browser, in one tree.
std::unique_ptr<QLBDictionary> Awkward()
{
    auto tree = std::make_unique<QLBDictionary>();
    tree->SetPropForKey(L"ctl\x01key", new QLBValue(cppstring(L"tab\there\0nul\x1f", 13)));
    tree->SetPropForKey(L"nan", new QLBValue(std::numeric_limits<double>::quiet_NaN()));
    tree->SetPropForKey(L"inf", new QLBValue(-std::numeric_limits<double>::infinity()));
    tree->SetPropForKey(L"reals", new QLBRealArray({0.5, std::numeric_limits<double>::quiet_NaN(),
                                                    -std::numeric_limits<double>::infinity(), 1e-300}));
    tree->SetPropForKey(L"unicode", new QLBValue(L"\xe9\x20AC\x1F600"));
    QLBValue wide;
    wide.AssignFromUInt64(std::numeric_limits<std::uint64_t>::max());
    tree->SetPropForKey(L"wide", new QLBValue(wide));
    auto* nested = new QLBArray();
    nested->PushBack(new QLBArray());
    nested->PushBack(new QLBDictionary());
    auto* words = new QLBArray();
    words->PushBack(new QLBValue(true));
    words->PushBack(new QLBValue(false));
    auto* null = new QLBValue();
    null->SetNULL();
    words->PushBack(null);
    nested->PushBack(words);
    tree->SetPropForKey(L"nested", nested);
    const unsigned char bytes[] = {0x01, 0x02};
    tree->SetPropForKey(L"data", new QLBDataProperty(bytes, 2, QLBDataProperty::kCopyData));
    tree->SetPropForKey(L"quote", new QLBValue(L"a\"b\\c/"));
    return tree;
}
}  // namespace

TEST(JsonToolsTest, PythonReadsTheWrittenTextStrictlyAndFindsEveryValue)
{
    RequireTools();
    const auto tree = Awkward();
    const std::string path = WriteFile("awkward.json", tree->GetDescription());

    const Result check = Judge({kPython, "-m", "json.tool", path});
    EXPECT_EQ(check.status, 0) << check.output;

    const Result canonical = StrictLoad(path);
    ASSERT_EQ(canonical.status, 0) << canonical.output;
    EXPECT_EQ(canonical.output,
              "{\"ctl\\u0001key\":\"tab\\there\\u0000nul\\u001f\",\"data\":\"01 02\",\"inf\":null,\"nan\":null,"
              "\"nested\":[[],{},[true,false,null]],\"quote\":\"a\\\"b\\\\c/\",\"reals\":[0.5,null,null,1e-300],"
              "\"unicode\":\"\\u00e9\\u20ac\\ud83d\\ude00\",\"wide\":18446744073709551615}");

    // The compact form is the same JSON.
    std::wostringstream compact;
    tree->StreamJSON(compact, 0, false);
    const std::string compactPath =
        WriteFile("compact.json", GTextUtils::ConvertUTF16WideStringToUTF8String(compact.str()));
    const Result compactCanonical =
        StrictLoad(compactPath);
    EXPECT_EQ(compactCanonical.output, canonical.output);
}

TEST(JsonToolsTest, JqFindsEveryValue)
{
    RequireTools();
    const std::string path = WriteFile("awkward-jq.json", Awkward()->GetDescription());
    const std::string filter = WriteFile(
        "check.jq",
        ".nan == null and .inf == null and .reals == [0.5, null, null, 1e-300] and .quote == \"a\\\"b\\\\c/\""
        " and .unicode == \"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\" and .[\"ctl\\u0001key\"] == \"tab\\there\\u0000nul\\u001f\""
        " and .nested == [[], {}, [true, false, null]] and .data == \"01 02\"\n");
    const Result result = Judge({kJq, "-e", "-f", filter, path});
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output, "true\n");
}

// The judges are strict enough to catch what the writer once wrote.
TEST(JsonToolsTest, TheJudgesRefuseNonFiniteWordsAndRawControlCharacters)
{
    RequireTools();
    for (const char* bad : {"[inf]", "[nan]", "[NaN]", "[Infinity]", "[\"a\x01\"]", "[\"a\nb\"]"})
    {
        const std::string path = WriteFile("bad.json", bad);
        const Result strict = StrictLoad(path);
        EXPECT_NE(strict.status, 0) << bad;
    }
}

TEST(JsonToolsTest, LargeRandomTreesAreValidJSON)
{
    RequireTools();
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> uniform(-1e6, 1e6);
    std::uniform_int_distribution<int> character(0, 0x2FF);
    QLBDictionary tree;
    std::vector<double> reals;
    auto* values = new QLBArray();
    for (int i = 0; i < 2000; ++i)
    {
        double x = uniform(random);
        if (i % 97 == 0)
            x = std::numeric_limits<double>::quiet_NaN();
        if (i % 89 == 0)
            x = std::numeric_limits<double>::infinity() * (i % 2 ? 1 : -1);
        reals.push_back(x);
        values->PushBack(new QLBValue(x));
        cppstring text;
        for (int k = 0; k < 8; ++k)
            text.push_back(static_cast<wchar_t>(character(random)));
        values->PushBack(new QLBValue(text));
    }
    tree.SetPropForKey(L"values", values);
    tree.SetPropForKey(L"reals", new QLBRealArray(reals));
    const std::string path = WriteFile("random.json", tree.GetDescription());
    const Result python = StrictLoad(path);
    EXPECT_EQ(python.status, 0) << python.output.substr(0, 2000);
    const Result jq = Judge({kJq, "-e", "(.values | length) == 4000 and (.reals | length) == 2000", path});
    EXPECT_EQ(jq.status, 0) << jq.output.substr(0, 2000);
}

TEST(JsonToolsTest, NumbersOfAnyLengthReadCorrectlyRoundedAsPythonReadsThem)
{
    // Halfway points between neighbouring doubles (normal and subnormal), written out exactly
    // with a last non-zero digit far beyond the 800th: only a reading that keeps every digit
    // rounds them up, as it must. Python prints each text with the bits of the double it reads.
    const char* const script =
        "import math, struct, random\n"
        "from decimal import Decimal, getcontext\n"
        "from fractions import Fraction\n"
        "getcontext().prec = 3000\n"
        "def exact(fr):\n"
        "    return Decimal(fr.numerator) / Decimal(fr.denominator)\n"
        "def texts(d):\n"
        "    mid = exact((Fraction(d) + Fraction(math.nextafter(d, math.inf))) / 2)\n"
        "    sign, digits, exponent = mid.as_tuple()\n"
        "    body = ''.join(map(str, digits))\n"
        "    point = len(body) + exponent\n"
        "    for tail in ('', '0' * (1000 - len(body)) + '1', '0' * (5000 - len(body)) + '1'):\n"
        "        yield '0.' + body + tail + 'e' + str(point)\n"
        "    yield body[0] + '.' + body[1:] + tail + 'E' + str(point - 1)\n"
        "random.seed(7)\n"
        "out = []\n"
        "for d in (1.0, 2.0, 0.1, 1e300, 123456.0, 5e-324, 1e-310, 2.2250738585072014e-308, 1.7976931348623155e308):\n"
        "    out.extend(texts(d))\n"
        "for n in (801, 1200, 3000):\n"
        "    out.append(''.join(random.choice('0123456789') for _ in range(n)) + 'e-' + str(n - 3))\n"
        "    out.append('-0.' + '0' * 320 + ''.join(random.choice('0123456789') for _ in range(n)))\n"
        "for t in out:\n"
        "    print(t, struct.unpack('<Q', struct.pack('<d', float(t)))[0])\n";
    std::istringstream lines(GraphoniTest::RunPython(script));
    std::string text;
    std::uint64_t bits = 0;
    int count = 0;
    while (lines >> text >> bits)
    {
        ++count;
        std::unique_ptr<QLBProperty> node(QLBProperty::ParseJSONText(GTextUtils::ConvertUTF8StringToUTF16WideString(text)));
        ASSERT_NE(node, nullptr) << text;
        const auto& value = dynamic_cast<const QLBValue&>(*node);
        EXPECT_EQ(value.GetNumericType(), kNumericTypeDouble) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(value.GetDouble()), bits)
            << text.substr(0, 40) << "... (" << text.size() << " characters)";
    }
    EXPECT_EQ(count, 9 * 4 + 6);
}
}  // namespace InJsonToolsTest
