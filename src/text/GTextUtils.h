#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "text/GDeviceRect.h"
#include "text/GTextUtils_FloatStyle.h"
#include "text/cppstring.h"

// Static text functions of the whole program; never instantiated. The functions are grouped by
// concern, and each group lives in its own GTextUtils_*.cpp.
class GTextUtils
{
public:
    GTextUtils() = delete;

    // ---- Encoding conversions and wide C-library counterparts ----
    // Narrow text is always UTF-8. Invalid input shortens the result; nothing is reported.
    static cppstring ConvertUTF8StringToUTF16WideString(const std::string& text);
    static std::string ConvertUTF16WideStringToUTF8String(const cppstring& text);
    // A byte field that need not be NUL-terminated: the bytes before the first zero, at most length.
    static cppstring OddCharArrayToCPPString(const char* bytes, std::size_t length);
    // Writes exactly size bytes: the UTF-8 form, cut or zero-padded; with terminate the last byte
    // is zero.
    static void CPPStringToCharArray(const cppstring& text, char* buffer, std::size_t size, bool terminate);

    static std::size_t Gstrlen(const wchar_t* text);
    static int Gstrcmp(const wchar_t* a, const wchar_t* b);
    static int Gstrncmp(const wchar_t* a, const wchar_t* b, std::size_t n);
    static wchar_t* Gstrncpy(wchar_t* destination, const wchar_t* source, std::size_t n);
    // Not available: a call asserts and returns null.
    static wchar_t* Gstrtok(wchar_t* text, const wchar_t* delimiters, wchar_t** position);
    static int Gisprint(int c);
    static int Gisalpha(int c);
    static int Gisalnum(int c);
    static int Gisdigit(int c);
    static int Gisspace(int c);
    static bool IsEOF(int c) { return c == -1; }
    static int GEOF() { return -1; }

    // ---- Character escapes ----
    // Tag text stores the characters of GetUnicodeCharactersToEscape as "&#<decimal>;".
    static void ReplaceCharactersWithCharacterEscapes(cppstring* text, bool escapeAngleBrackets);
    static cppstring ReplaceCharactersWithCharacterEscapes(const cppstring& text, bool escapeAngleBrackets);
    static void ReplaceCharacterEscapesWithCharacters(cppstring* text);
    static cppstring ReplaceCharacterEscapesWithCharacters(const cppstring& text);
    static cppstring EncodeCharacterEscape(std::uint16_t code, bool hexadecimal);
    // 0 when the candidate ("&#" and a number, without the ";") is not an escape.
    static std::uint16_t GetValueFromCharacterEscape(cppstring candidate);
    static cppstring GetOSNativeCharacterForUTF16Code(std::uint16_t code);
    static const std::vector<wchar_t>& GetUnicodeCharactersToEscape();
    static cppstring GetNonUnicodeSpecialCharacterForUTF16Code(std::uint16_t code);
    static const std::vector<cppstring>& GetOSOutgoingSpecialChars();
    static const std::vector<cppstring>& GetOSOutgoingSpecialCharCodes();

    // ---- String replacement, integer texts and path parts ----
    // Replaces the occurrences of pattern, left to right, where the character before is in
    // allowedBefore and the one after in allowedAfter (an empty set or the text's edge passes).
    // Inserted text is never searched again.
    static cppstring StringReplace(cppstring text, const cppstring& pattern, const cppstring& replacement,
                                   const cppstring& allowedBefore = cppstring(),
                                   const cppstring& allowedAfter = cppstring());
    static cppstring StringReplace(cppstring* text, const cppstring& pattern, const cppstring& replacement,
                                   const cppstring& allowedBefore = cppstring(),
                                   const cppstring& allowedAfter = cppstring());
    static std::string AsciiStringReplace(std::string text, const std::string& pattern,
                                          const std::string& replacement);

    static cppstring LongToCPPString(long value);
    static cppstring Size_tToCPPString(std::size_t value);
    static std::string LongToString(long value);
    static std::string Size_tToString(std::size_t value);
    // "0x" and lower-case digits; a negative value shows its 64-bit pattern.
    static cppstring HexToCPPString(long value);
    // One lower-case digit for 0 to 15; "0" for anything else.
    static cppstring Size_tToHex(std::size_t digitValue);
    // Four lower-case digits of the low 16 bits, or the last two with twoDigits.
    static cppstring LongToHex(long value, bool twoDigits);
    // Hexadecimal digits, both cases, no prefix or sign; reading stops at the first other
    // character. Longer texts keep the low 64 bits.
    static long HexToLong(const cppstring& text);

    // Path parts look only at the text; "/" and "\" both end a folder.
    static cppstring GetFileFolder(const cppstring& path);
    static cppstring GetFileNameAndExtension(const cppstring& path);
    static cppstring GetFileNameWithoutExtension(const cppstring& path);
    static cppstring GetFileExtension(const cppstring& fileName);

    // ---- Number display formats ----
    // Reals are written in the preferences' number locale (its decimal point and grouping) with
    // upper-case exponent letters, correctly rounded; no digit count is too long. A NaN or an
    // infinity shows the text of IDSX_NOT_A_NUMBER. With usePeriod the decimal-point character
    // of the preferences becomes ".". A style outside EFloatStyle gives an empty text.
    static cppstring RealToCPPString(double value, int count, EFloatStyle style, bool usePeriod = false);
    // kFloatStyleDecimalPlaces or kFloatStyleSignificantFigures.
    static cppstring RealToCPPString(double value, int count, bool decimalPlaces);
    // A style kept as a plain number must be cast to EFloatStyle; it would otherwise be taken
    // for the decimal-places flag.
    static cppstring RealToCPPString(double value, int count, int style, bool usePeriod = false) = delete;
    // General form with that many significant figures, filled up with zeros (2 gives 2.00).
    static cppstring RealToCPPStringRoundedToSigDigits(double value, int digits);
    // Rounded half up to power decimal places, then the general style.
    static cppstring RealToDisplayCPPString(double value, int power);
    static EFloatStyle GetFloatStyle(bool decimalPlaces, bool scientific);
    // Decimal places (at most 9) that show the value without trailing zeros; -1 when not finite.
    static int RecommendedPrecisionForValue(double value);
    // 1.500 gives 1.5, 2.000 gives 2; texts with an exponent stay as they are.
    static cppstring StringStripTrailingDecimalZeros(const cppstring& text);
    // KB, MB or GB in units of 1000.
    static cppstring RealToFileSizeString(double bytes, bool allowGigabytes);
    // Two BCD digits; a nibble above 9 shows the text of IDSX_QUESTIONMARK.
    static cppstring ByteToBCDCPPString(unsigned char byte);

    // ---- Number parsing ----
    // The readers never throw. Reals follow the C grammar of decimal numbers (no hexadecimal,
    // no inf or nan words) whatever the C library's locale says, correctly rounded.
    // One finite real with "." as the point, white space allowed around it. The value read (NaN
    // when none) goes to value whatever the result; a finite one is held within kRealMax.
    static bool IsEnglishStringRealNumber(const cppstring& text, double* value = nullptr);
    // The same in the user's notation: the preferences' decimal-point character counts as the
    // point (when an application brain exists), and so does ".".
    static bool IsStringRealNumber(cppstring text, double* value = nullptr);
    // The value IsStringRealNumber reports: NaN when no number could be read.
    static double CPPStringToReal(const cppstring& text);
    // The leading decimal real ("." as the point); 0 when there is none.
    static double StringToReal(const std::string& text);
    // The same for wide text; end is accepted and never written.
    static double Gstrtod(const wchar_t* text, wchar_t** end);
    // A decimal integer at the start of the text (what follows is ignored); false and 0 when
    // there is none or it does not fit.
    static bool IsStringLong(const cppstring& text, long* value = nullptr);
    static bool IsNarrowStringLong(const std::string& text, long* value = nullptr);
    // A leading "-" negates modulo 2^64, as strtoul does.
    static bool IsStringUnsignedLong(const cppstring& text, std::size_t* value = nullptr);
    // The integer the tests above read; 0 when they fail.
    static long CPPStringToLong(const cppstring& text);
    static long StringToLong(const std::string& text);
    static std::size_t CPPStringToUnsignedLong(const cppstring& text);
    // The C library's wcstol and wcstoul.
    static long Gstrtol(const wchar_t* text, wchar_t** end, int base);
    static unsigned long Gstrtoul(const wchar_t* text, wchar_t** end, int base);
    // Not empty, and only the ASCII digits 0 to 9.
    static bool StringIsAllDigits(const cppstring& text);

    // ---- Text operations ----
    // The part of text that stands where placeholder stands in pattern (prefix found first,
    // suffix found last); empty when pattern has no placeholder or text does not fit.
    static cppstring MatchSubString(const cppstring& text, const cppstring& pattern, const cppstring& placeholder);
    // Cuts text before its first character that is one of characters.
    static void UpTo(cppstring& text, const cppstring& characters);
    // Removes the runs of character at the end and at the start.
    static void TrimString(cppstring& text, wchar_t character);
    static cppstring FilterOutChars(const cppstring& text, const cppstring& characters);
    // Keeps the characters 32 to 126.
    static cppstring RestrictToVisibleASCII(const cppstring& text);
    // By the upper-case mapping of the preferences' locale; needs the application brain.
    static cppstring ConvertToUppercase(const cppstring& text);
    static bool StringsEqualIgnoringCase(const cppstring& a, const cppstring& b);
    // The text in the parentheses template of the resources; empty stays empty.
    static cppstring ParenthesizeString(const cppstring& text);
    static std::string ParenthesizeNarrowString(const std::string& text);
    // Items joined by ", ".
    static cppstring ConvertToCommaSeparatedString(const std::vector<cppstring>& items);
    // Replaces the list by the pieces between commas; nothing is trimmed, empty pieces stay.
    static void ParseCommaSeparatedString(const cppstring& text, std::vector<cppstring>* items);
    static void ParseCommaSeparatedString(const std::string& text, std::vector<std::string>* items);
    // "Run 12" gives "Run" and 12; a name without a trailing number is its own base, with 0.
    static cppstring ExtractBaseName(const cppstring& name, int* number);
    // The integer where the pattern's "*" stands in the file name, divided by divisor (1 when
    // it is not positive). The name is expected to match the pattern already.
    static double GetVersionFromBaseName(cppstring fileName, cppstring pattern, double divisor);
    // Without the separator text of full names and without double quotes; never empty.
    static cppstring GetValidDataWorldName(const cppstring& name);
    static bool InvalidDataWorldName(const cppstring& name);
    // A new UUID text, cut to maxLength.
    static cppstring GenerateShortUUIDString(unsigned long maxLength);
    // Whether each part occurs in text, in this order and without overlapping: what the
    // expression "A.*B" finds, in one linear pass. Names from documents can be arbitrarily long,
    // and the standard regular-expression engine recurses once per character, so matching them
    // with it can exhaust the stack. An empty list matches every text.
    static bool ContainsInOrder(const cppstring& text, const std::vector<cppstring>& parts);

    // ---- File names and paths ----
    // The stored form of a path in documents: "W" (written on Windows) or "M" and the path.
    static cppstring TranslatePathToFile(cppstring path);
    // A stored path in the form of this system (separators converted), without its letter.
    static cppstring TranslatePathFromFile(cppstring storedPath);
    // Folders end at a backslash. When the paths share the folder of the first path that has
    // one, they lose it and it is returned; otherwise they stay as they are and the result is
    // empty.
    static std::string RemoveSameRoot(std::vector<std::string>* paths);
    // Every character of the resources' disallowed list replaced by its replacement text.
    static cppstring CleanUpStringForFilename(cppstring text);
    static cppstring CleanUpStringForRemoteSavingFilename(cppstring text);

    // ---- Text import layout ----
    // The layout of a text to import, from its first line (and in one case its second): 1 the
    // program's own text export, 2 the Mac text of the other analysis application (two unsigned
    // integers, then a line with a field that is not one), 3 that application's Windows
    // configuration text, 4 raw rows. Leaves the read position after the lines read.
    static int ParseImportFormat(std::wstringstream* stream);
    // The number of tab- or comma-separated fields of the line at the read position, counted up
    // to the first empty field; the read position is put back.
    static int GetWordsPerLine(std::wstringstream* stream);

    // ---- Platform text services ----
    // One line up to the next carriage return, with every CR and LF removed; false when the
    // stream was already at its end.
    static bool OSGetLine(std::wistream& stream, cppstring& line);
    // Line ends (LF LF CR, CR LF, LF) become single carriage returns.
    static cppstring OSConvertReturnLineFeed(cppstring text);
    // Every LF followed by CR becomes one LF.
    static cppstring OSReplace2CharReturnWith1Char(const cppstring& text);
    // Wide text needs no reordering here.
    static void OSMakeWideStringPCByteOrder(cppstring& text);
    // A new UUID, 8-4-4-4-12 upper-case hexadecimal digits.
    static cppstring OSGenerateUUIDString();
    // Plain text on the clipboard, replacing what was there.
    static bool OSTextDataToClipboard(const cppstring& text, bool plainText = true);
    static bool OSIsTextClipDataAvailable(std::int64_t* unused = nullptr);
    // The clipboard's plain text, or empty; false when it holds none.
    static bool OSGetTextClipData(cppstring* text);
    // Styled text is not supported: false, nothing done.
    static bool OSStyledTextToClipboard(const cppstring& text, bool plainText = true);
    static bool OSIsStyledTextClipDataAvailable(std::int64_t* unused = nullptr);
    static bool OSGetStyledTextClipData(cppstring* text);
    // Not implemented on this platform: traced, 0.
    static int OSGetTextLength(cppstring text);
    static std::int16_t OSApplyTextSize(std::int16_t size, void* control);
    // The size mapped up one step when the large-text preference is on; applied to the control
    // when apply is set.
    static std::int16_t AdjustTextSizeByAppPref(std::int16_t size, bool apply, void* control);
    // A box for the text within bounds, narrowed while it is more than three times as wide as
    // tall; empty when the text cannot be measured.
    static GDeviceRect GetBestRectForText(cppstring text, GDeviceRect bounds, int lineHeight, int minimumWidth);

    // ---- Colours ----
};

// Short names for the conversions between wide text and UTF-8, which many files use.
namespace GUTF8Text
{
inline std::string Narrow(const cppstring& text) { return GTextUtils::ConvertUTF16WideStringToUTF8String(text); }
inline cppstring Wide(const std::string& text) { return GTextUtils::ConvertUTF8StringToUTF16WideString(text); }
}  // namespace GUTF8Text
