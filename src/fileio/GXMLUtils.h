#pragma once

#include <istream>
#include <list>

#include "fileio/GXMLElement.h"
#include "text/cppstring.h"

// The small, lenient reader of the program's own configuration files (menus, sensor catalogue,
// unit conversions). It is not a general XML parser. What it accepts:
// - the declaration and any other "<?...?>" become elements named "?xml" and so on;
// - comments wherever a start tag may come (not directly before a closing tag);
// - start, closing and empty-element tags; "<name/>" keeps the slash in the name, so empty
//   elements are written "<name />";
// - double-quoted attribute values, in which only numeric character references are decoded;
// - character data before an element's first child, taken as it stands (leading white space
//   dropped, trailing white space kept, no references decoded).
// Every pointer argument must be non-null. Elements nest at most kMaxNestingDepth deep: a deeper
// text fails the whole read, so a hostile file cannot exhaust the stack of the recursive reader.
class GXMLUtils
{
public:
    GXMLUtils() = delete;

    // Far more than any of our configuration files uses.
    static constexpr int kMaxNestingDepth = 256;

    // Empties the list (deleting its elements), then reads the rest of the input and appends
    // each top-level element, which the caller owns afterwards. True when at least one was read
    // and none failed; the elements read before a failure stay in the list.
    static bool ReadDocument(std::wistream* in, std::list<GXMLElement*>* elements);
    // One element with its data and children into a new, empty element. False when its start
    // tag cannot be read or split, or when elements nest deeper than kMaxNestingDepth; any other
    // child that fails only ends the element's content.
    static bool ReadElement(std::wistream* in, GXMLElement* element);
    // The text between the angle brackets of the next tag; comments are passed over.
    static bool ReadTag(std::wistream* in, cppstring* tagText);
    // Splits a tag text into name and attributes; isEmpty tells that no content follows.
    static bool ExtractElementParts(cppstring tagText, cppstring* name, std::list<SKeyValue>* attributes,
                                    bool* isEmpty);
    // Moves to the start of character data; false when a tag or the end comes first.
    static bool PeekForData(std::wistream* in);
    // Appends the data up to the next tag; always false.
    static bool ReadDataToNextTag(std::wistream* in, cppstring* data);
    // True when the closing tag of name comes next; it is then consumed.
    static bool PeekForClosingTag(std::wistream* in, const cppstring& name);

    // Not used: always empty.
    static cppstring GetEncoding(std::list<GXMLElement*>* elements);
    static cppstring GetEncoding(std::wistream* in);

private:
    enum class EReadResult
    {
        kRead,
        kFailed,
        kTooDeep
    };
    // ReadElement for an element at the given depth (1 for a top-level one).
    static EReadResult ReadElementAtDepth(std::wistream* in, GXMLElement* element, int depth);
};
