#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ios>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Hooks.h"
#include "TestEnvironment.h"
#include "core/GUtils.h"
#include "fileio/GFileRef.h"
#include "fileio/GXMLElement.h"
#include "fileio/GXMLUtils.h"
#include "text/GTextUtils.h"
#include "text/tests/CodecOracle.h"
#include "text/GSourceTree.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InXMLReaderTest
{
namespace
{
// The top-level elements of one read, deleted with it.
struct SDocument
{
    std::list<GXMLElement*> elements;
    bool ok = false;

    explicit SDocument(const std::wstring& text)
    {
        std::wistringstream in(text);
        ok = GXMLUtils::ReadDocument(&in, &elements);
    }
    ~SDocument()
    {
        for (GXMLElement* element : elements)
            delete element;
    }
    GXMLElement* At(std::size_t index)
    {
        auto it = elements.begin();
        std::advance(it, static_cast<long>(index));
        return *it;
    }
};

// Collects the system log while it lives.
using TraceCollector = GraphoniTest::TraceCapture;

bool Traced(const cppstring& text) { return GraphoniTest::TraceCapture::Contains(text); }

std::wstring AttributesOf(GXMLElement* element)
{
    std::wstring text;
    for (const SKeyValue& attribute : *element->GetAttributesPtr())
        text += L"[" + attribute.key + L"=" + attribute.value + L"]";
    return text;
}
}  // namespace

TEST(XMLReader, DeclarationAndRootWithChildren)
{
    SDocument document(L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       L"<Root><A x=\"1\" /><B /><A x=\"2\" /></Root>\n");
    ASSERT_TRUE(document.ok);
    ASSERT_EQ(document.elements.size(), 2u);

    GXMLElement* declaration = document.At(0);
    EXPECT_EQ(*declaration->GetNamePtr(), L"?xml");
    EXPECT_EQ(AttributesOf(declaration), L"[version=1.0][encoding=UTF-8]");
    EXPECT_TRUE(declaration->GetChildElementsPtr()->empty());

    GXMLElement* root = document.At(1);
    EXPECT_TRUE(root->IsNamed(L"Root"));
    EXPECT_FALSE(root->IsNamed(L"root"));
    EXPECT_EQ(root->GetChildElementsPtr()->size(), 3u);
    GXMLElement* second = root->GetNamedChildElementPtr(L"A", 1);
    ASSERT_NE(second, nullptr);
    cppstring x;
    EXPECT_TRUE(second->GetAttributeValue(L"x", &x));
    EXPECT_EQ(x, L"2");
    EXPECT_EQ(root->GetNamedChildElementPtr(L"A", 2), nullptr);
    EXPECT_EQ(root->GetNamedChildElementPtr(L"A", -1), nullptr);
}

TEST(XMLReader, TagsAndAttributes)
{
    struct SCase
    {
        const wchar_t* xml;
        const wchar_t* name;
        const wchar_t* attributes;
    };
    const SCase cases[] = {
        {L"<Item name=\"A&#38;B\" />", L"Item", L"[name=A&B]"},
        {L"<Item name=\"A&#x26;B\" />", L"Item", L"[name=A&B]"},
        {L"<Item name=\"A&amp;B\" />", L"Item", L"[name=A&amp;B]"},
        {L"<Item a=\"x>y\" b = \"2\" />", L"Item", L"[a=x>y][b=2]"},
        {L"<Item a='1' />", L"Item", L"[a=]['1'=]"},
        {L"<Item a b=\"2\" />", L"Item", L"[a=2]"},
        {L"<Item a=\"say \\\"hi\\\"\" />", L"Item", L"[a=say \\\"hi\\\"]"},
        {L"<Item k=\"1\" k=\"2\" />", L"Item", L"[k=1][k=2]"},
        {L"<br/>", L"br/", L""},
        {L"<!-- first --><Item z=\"0\" />", L"Item", L"[z=0]"},
    };
    for (const SCase& c : cases)
    {
        SDocument document(c.xml);
        ASSERT_TRUE(document.ok) << GTextUtils::ConvertUTF16WideStringToUTF8String(c.xml);
        ASSERT_EQ(document.elements.size(), 1u);
        EXPECT_EQ(*document.At(0)->GetNamePtr(), c.name);
        EXPECT_EQ(AttributesOf(document.At(0)), c.attributes) << GTextUtils::ConvertUTF16WideStringToUTF8String(c.xml);
    }

    // The first attribute of a repeated key is the one found.
    SDocument repeated(L"<Item k=\"1\" k=\"2\" />");
    cppstring value;
    ASSERT_TRUE(repeated.At(0)->GetAttributeValue(L"k", &value));
    EXPECT_EQ(value, L"1");
}

TEST(XMLReader, CharacterData)
{
    struct SCase
    {
        const wchar_t* xml;
        const wchar_t* data;
    };
    const SCase cases[] = {
        {L"<N>  Alpha beta  </N>", L"Alpha beta  "},
        {L"<N>a < b</N>", L"a < b"},
        {L"<N>\n  <C />\n</N>", L""},
        {L"<N>12<C /></N>", L"12"},
        // Data that starts beyond printable ASCII keeps its first characters.
        {L"<Unit>\u00b0C</Unit>", L"\u00b0C"},
        {L"<Unit> \u00b5m</Unit>", L"\u00b5m"},
        {L"<Unit>\u03a9</Unit>", L"\u03a9"},
    };
    for (const SCase& c : cases)
    {
        SDocument document(c.xml);
        ASSERT_TRUE(document.ok);
        EXPECT_EQ(document.At(0)->GetDataString(), c.data) << GTextUtils::ConvertUTF16WideStringToUTF8String(c.xml);
    }

    SDocument withComment(L"<a><!-- note --><b /></a>");
    ASSERT_TRUE(withComment.ok);
    ASSERT_EQ(withComment.At(0)->GetChildElementsPtr()->size(), 1u);
    EXPECT_TRUE(withComment.At(0)->GetChildElementsPtr()->front()->IsNamed(L"b"));
}

TEST(XMLReader, ConversionRules)
{
    struct SCase
    {
        const wchar_t* text;
        long integer;
        double real;
        bool boolean;
    };
    const SCase cases[] = {
        {L"010", 8, 10.0, true},      {L"0x1F", 31, 0.0, true},  {L"12abc", 12, 12.0, true},
        {L"abc", 0, 0.0, false},      {L"true", 0, 0.0, false},  {L"2", 2, 2.0, true},
        {L" -3.5e2", -3, -350.0, true}, {L"", 0, 0.0, false},   {L"0", 0, 0.0, false},
    };
    for (const SCase& c : cases)
    {
        GXMLElement element;
        element.SetAttributeValue(L"v", cppstring(c.text));
        element.SetData(cppstring(c.text));
        int integer = -99;
        double real = -99.0;
        bool boolean = !c.boolean;
        EXPECT_TRUE(element.GetAttributeIntValue(L"v", &integer));
        EXPECT_TRUE(element.GetAttributeRealValue(L"v", &real));
        EXPECT_TRUE(element.GetAttributeBoolValue(L"v", &boolean));
        const std::string label = GTextUtils::ConvertUTF16WideStringToUTF8String(c.text);
        EXPECT_EQ(integer, c.integer) << label;
        EXPECT_DOUBLE_EQ(real, c.real) << label;
        EXPECT_EQ(boolean, c.boolean) << label;
        EXPECT_EQ(element.GetDataAsInteger(), c.integer) << label;
        EXPECT_DOUBLE_EQ(element.GetDataAsReal(), c.real) << label;
        EXPECT_EQ(element.GetDataAsBool(), c.boolean) << label;
    }

    // A missing attribute leaves the value alone.
    GXMLElement element;
    int integer = 7;
    cppstring text = L"kept";
    EXPECT_FALSE(element.GetAttributeIntValue(L"none", &integer));
    EXPECT_FALSE(element.GetAttributeValue(L"none", &text));
    EXPECT_EQ(integer, 7);
    EXPECT_EQ(text, L"kept");
}

TEST(XMLReader, SettersFormatInTheClassicLocale)
{
    GXMLElement element;
    element.SetAttributeValue(L"a", 0.1);
    element.SetAttributeValue(L"b", 1234567.0);
    element.SetAttributeValue(L"c", true);
    element.SetAttributeValue(L"d", -42);
    element.SetAttributeValue(L"a", L"replaced");
    EXPECT_EQ(AttributesOf(&element), L"[a=replaced][b=1.23457e+06][c=1][d=-42]");
    element.SetData(false);
    EXPECT_EQ(element.GetDataString(), L"0");
    element.SetData(2.5);
    EXPECT_EQ(element.GetDataString(), L"2.5");

    element.AddChildElementPtr(nullptr);
    element.AddChildElementPtr(new GXMLElement);
    EXPECT_EQ(element.GetChildElementsPtr()->size(), 1u);
}

TEST(XMLReader, FailuresAndCutOffDocuments)
{
    {
        TraceCollector traces;
        SDocument empty(L"");
        EXPECT_FALSE(empty.ok);
        EXPECT_TRUE(empty.elements.empty());
        SDocument marked(L"\ufeff<Root />");
        EXPECT_FALSE(marked.ok);
    }
    {
        // Cut off inside the root: read as far as it goes, with traces.
        TraceCollector traces;
        SDocument cut(L"<?xml version=\"1.0\"?>\n<Root><A x=\"1\" />");
        EXPECT_TRUE(cut.ok);
        ASSERT_EQ(cut.elements.size(), 2u);
        EXPECT_EQ(cut.At(1)->GetChildElementsPtr()->size(), 1u);
        EXPECT_TRUE(Traced(L"end of file detected"));
        EXPECT_TRUE(Traced(L"ReadTag() failed!  Next string:"));
    }
    {
        // Text after the root fails the document; what was read stays.
        TraceCollector traces;
        SDocument trailing(L"<Root />\nstray text");
        EXPECT_FALSE(trailing.ok);
        EXPECT_EQ(trailing.elements.size(), 1u);
        EXPECT_TRUE(Traced(L"stray"));
    }
    {
        // A mismatched closing tag ends the element; reading goes on in the enclosing one.
        TraceCollector traces;
        SDocument mismatched(L"<a><b></c><d /></a>");
        ASSERT_EQ(mismatched.elements.size(), 1u);
        GXMLElement* a = mismatched.At(0);
        ASSERT_EQ(a->GetChildElementsPtr()->size(), 1u);
        EXPECT_TRUE(a->GetChildElementsPtr()->front()->IsNamed(L"b"));
        EXPECT_TRUE(Traced(L"</c>"));
    }
    {
        // An attribute whose opening quote ends the tag fails the element.
        cppstring name;
        std::list<SKeyValue> attributes;
        bool isEmpty = false;
        EXPECT_FALSE(GXMLUtils::ExtractElementParts(L"Item a=\"", &name, &attributes, &isEmpty));
        EXPECT_FALSE(GXMLUtils::ExtractElementParts(L"", &name, &attributes, &isEmpty));
        EXPECT_FALSE(GXMLUtils::ExtractElementParts(L"   ", &name, &attributes, &isEmpty));
    }
}

TEST(XMLReader, NestingIsBoundedAndTooDeepFailsTheWholeRead)
{
    const auto nested = [](int depth, bool closed) {
        std::wstring text = L"<?xml version=\"1.0\"?>\n";
        for (int i = 0; i < depth; ++i)
            text += L"<e>";
        if (closed)
            for (int i = 0; i < depth; ++i)
                text += L"</e>";
        return text;
    };
    const int limit = GXMLUtils::kMaxNestingDepth;
    struct Case
    {
        int depth;
        bool closed;
        bool ok;
    } const cases[] = {
        {limit, true, true},
        {limit + 1, true, false},
        // Deep enough to have overflowed the stack of the unbounded reader.
        {40000, true, false},
        {40000, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.depth);
        TraceCollector traces;
        SDocument document(nested(c.depth, c.closed));
        EXPECT_EQ(document.ok, c.ok);
        EXPECT_EQ(Traced(L"nest deeper"), !c.ok);
        if (!c.ok)
            continue;
        ASSERT_EQ(document.elements.size(), 2u);
        int depth = 0;
        for (GXMLElement* element = document.At(1); element != nullptr; ++depth)
            element = element->GetChildElementsPtr()->empty() ? nullptr : element->GetChildElementsPtr()->front();
        EXPECT_EQ(depth, c.depth);
    }

    // One element on its own fails the same way.
    std::wistringstream in(nested(limit + 1, true).substr(22));
    GXMLElement element;
    EXPECT_FALSE(GXMLUtils::ReadElement(&in, &element));
}

TEST(XMLReader, ReadDocumentEmptiesTheListFirst)
{
    std::list<GXMLElement*> elements{new GXMLElement, new GXMLElement};
    std::wistringstream in(L"<One />");
    EXPECT_TRUE(GXMLUtils::ReadDocument(&in, &elements));
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_TRUE(elements.front()->IsNamed(L"One"));
    for (GXMLElement* element : elements)
        delete element;
    EXPECT_TRUE(GXMLUtils::GetEncoding(static_cast<std::wistream*>(&in)).empty());
}

// ---- Python's ElementTree as the judge of configuration files ----

namespace
{
std::string JSONString(const cppstring& text)
{
    std::string out = "\"";
    for (const char c : GTextUtils::ConvertUTF16WideStringToUTF8String(text))
    {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (byte < 0x20)
        {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        }
        else
            out += c;
    }
    return out + "\"";
}

// [name, [[key, value] ...], data, [children ...]]
std::string JSONTree(GXMLElement* element)
{
    std::string out = "[" + JSONString(*element->GetNamePtr()) + ",[";
    bool first = true;
    for (const SKeyValue& attribute : *element->GetAttributesPtr())
    {
        out += (first ? "[" : ",[") + JSONString(attribute.key) + "," + JSONString(attribute.value) + "]";
        first = false;
    }
    out += "]," + JSONString(element->GetDataString()) + ",[";
    first = true;
    for (GXMLElement* child : *element->GetChildElementsPtr())
    {
        out += (first ? "" : ",") + JSONTree(child);
        first = false;
    }
    return out + "]]";
}

// Reads the file as the program reads its configuration files, and lets ElementTree read it too:
// python prints SAME when both trees agree (names, attributes in order, the text before the
// first child without its leading white space, children), else the first difference.
void ExpectSameTreeAsElementTree(const std::string& path)
{
    SCOPED_TRACE(path);
    GFileRef file(GTextUtils::ConvertUTF8StringToUTF16WideString(path).c_str());
    file.SetEncodingType(kEncodingUTF8);
    ASSERT_TRUE(file.OSOpenFStream(static_cast<unsigned>(std::ios_base::in | std::ios_base::binary), false, kFileTypeText));
    std::list<GXMLElement*> elements;
    const bool ok = GXMLUtils::ReadDocument(file.GetFStream(), &elements);
    std::unique_ptr<GXMLElement> declaration(elements.empty() ? nullptr : elements.front());
    std::unique_ptr<GXMLElement> root(elements.size() < 2 ? nullptr : *std::next(elements.begin()));
    ASSERT_TRUE(ok);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_TRUE(declaration->IsNamed(L"?xml"));

    const std::string script =
        "import json, sys\n"
        "import xml.etree.ElementTree as ET\n"
        "ours = json.load(open(sys.argv[1], encoding='utf-8'))\n"
        "root = ET.parse(" + JSONString(GTextUtils::ConvertUTF8StringToUTF16WideString(path)) + ").getroot()\n"
        "def tree(e):\n"
        "    return [e.tag, [[k, v] for k, v in e.attrib.items()], (e.text or '').lstrip(' \\t\\n\\r\\x0b\\x0c'),\n"
        "            [tree(c) for c in e]]\n"
        "def diff(a, b, where):\n"
        "    if a[0] != b[0]: return where + ': name %r != %r' % (a[0], b[0])\n"
        "    if a[1] != b[1]: return where + '/' + a[0] + ': attributes %r != %r' % (a[1], b[1])\n"
        "    if a[2] != b[2]: return where + '/' + a[0] + ': text %r != %r' % (a[2], b[2])\n"
        "    if len(a[3]) != len(b[3]): return where + '/' + a[0] + ': %d != %d children' % (len(a[3]), len(b[3]))\n"
        "    for i, (x, y) in enumerate(zip(a[3], b[3])):\n"
        "        d = diff(x, y, where + '/' + a[0] + '[%d]' % i)\n"
        "        if d: return d\n"
        "    return None\n"
        "print(diff(ours, tree(root), '') or 'SAME')\n";
    EXPECT_EQ(CodecOracle::RunPython(script, JSONTree(root.get())), "SAME\n");
}
}  // namespace

TEST(XMLReader, ConfigurationFilesReadAsElementTreeReadsThem)
{
    // A file in the style of the program's configuration files: comments, nested elements,
    // empty elements, numeric references, data beyond ASCII.
    const std::string sample = GraphoniTest::TemporaryHome() + "/xml-sample.xml";
    std::ofstream(sample, std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!-- Units the program converts between -->\n"
           "<UnitConversions version=\"3\" revision=\"0x1F\">\n"
           "  <Category name=\"Temperature\" base=\"K\">\n"
           "    <!-- offsets in the base unit -->\n"
           "    <Unit name=\"degrees Celsius\" symbol=\"&#176;C\" offset=\"273.15\" />\n"
           "    <Unit name=\"degrees Fahrenheit\" symbol=\"&#xB0;F\" scale=\"0.5555556\" offset=\"255.372\" />\n"
           "    <Default>\xC2\xB0" "C</Default>\n"
           "    <Label>\xC2\xB5mol/L</Label>\n"
           "  </Category>\n"
           "  <Category name=\"Pressure\" base=\"Pa\">\n"
           "    <Unit name=\"kilopascal\" symbol=\"kPa\" scale=\"1000\"/>\n"
           "    <Unit name=\"millimetres of mercury\" symbol=\"mm Hg\" scale=\"133.322\" />\n"
           "    <Note>Values   keep   inner blanks  </Note>\n"
           "    <Empty></Empty>\n"
           "  </Category>\n"
           "  <Menu title=\"File\" code=\"FNew\" key=\"N\">New <Shortcut mod=\"ctrl\" /></Menu>\n"
           "</UnitConversions>\n";
    ExpectSameTreeAsElementTree(sample);

    // And every configuration file the program ships.
    for (const auto& entry : std::filesystem::directory_iterator(GSourceTree::ResourcesFolder()))
        if (entry.path().extension() == ".xml")
            ExpectSameTreeAsElementTree(entry.path().string());
}
}  // namespace InXMLReaderTest
