#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "dialogs/ControlKey.h"
#include "dialogs/DlgHost.h"
#include "dialogs/DlgLayout.h"
#include "dialogs/GNumericFormatValidator.h"
#include "dialogs/GXPlatformDlg.h"
#include "gx/SColor.h"
#include "text/cppstring.h"

struct SAppError;
struct SMathConstant;

// The waveform pop-up of the function generator window, which has a sixth (DC) picture.
GX_CONTROL_KEY(IDC_NB_PAMP_WAVEFORM_POPUP);
// The kinds of pictures OSSetComboBoxIconFamily puts on a pop-up's items.
enum EComboIconFamily : int
{
    kComboIconMarkers = 0,
    kComboIconWaveforms = 1,
};

// Passed to OSSetDataBrowser by the dialogs that fill a browser; no browser of
// this platform looks at it.
enum EDataBrowserCheckType : int
{
    kDataBrowserCheckType_Default = 0,
    kDataBrowserCheckType_Items = 1,
};

// The dialog functions: running dialogs, the control access layer, opening web addresses and
// files. No objects.
//
// Adding a dialog: its area declares the layout (a function returning a static DlgLayout) and the
// logic class (on GXPlatformDlg, with Initialize(DlgHost*, Record*) and OnOK()), and adds its entry
// to this namespace in its own header and source, so this header never depends on the areas:
//   header:  namespace GDialogs { bool OSSetDeltaDialog(SSetDelta* record); }
//   source:  bool GDialogs::OSSetDeltaDialog(SSetDelta* r) { return RunDialog<GSetDeltaDlg>(&SetDeltaDlgLayout(), r); }
namespace GDialogs
{
// ---- Running dialogs ----

// Makes the dialog's logic object for a built host, sets it up (the logic's Initialize) and
// hands it over; null when it cannot.
using DlgSetup = std::function<std::unique_ptr<GXPlatformDlg>(DlgHost* host)>;

// Runs one dialog modally and answers its modal result: 1 OK, 0 Cancel, DlgHost::kModalAbort
// when it was ended from a timer. A layout that is missing or that no host can build, or a set-up
// that makes no logic, is reported to the log and answers 0, showing nothing. The application
// counts the dialog as a modal one while it shows. After the run the host and logic are deleted.
int RunModalDialog(const DlgLayout* layout, const DlgSetup& setup);

// The common entry: a fresh logic of class Dlg, set up with Initialize(host, args...); true when
// the modal result is not 0 (OK, or an end from a timer).
template <class Dlg, class... Args>
bool RunDialog(const DlgLayout* layout, Args... args)
{
    return RunModalDialog(layout, [args...](DlgHost* host) -> std::unique_ptr<GXPlatformDlg> {
               auto logic = std::make_unique<Dlg>();
               logic->SetOSDlg(host);
               logic->Initialize(host, args...);
               return logic;
           }) != 0;
}

// The platform half of RunModalDialog, given a layout that passed its check.
int OSRunModalDialog(const DlgLayout& layout, const DlgSetup& setup);

// Test seam: while one is installed, as GHook<GDialogs::SModalRunner>, dialogs run through the
// runner (a fake host) instead of on screen; an empty one is the screen.
using ModalRunner = std::function<int(const DlgLayout& layout, const DlgSetup& setup)>;
struct SModalRunner
{
    ModalRunner run;
};

// ---- Alerts ----

// The application error alert: a modal critical alert with the error's message and informative
// text, and the buttons OK (default) and one that opens the error's file. Always true; the alert
// does not end the program.
bool OSAppErrorDialog(SAppError* error);

// The save-changes alert: Save, Cancel and Don't Save. Answers 0 for Save, 1 for Don't Save and
// 2 for Cancel (also Escape). The name and flag do not enter the alert.
int OSSaveDontCancelDialog(cppstring name, bool flag);

// ---- Control access ----
// The first two arguments name the control: the dialog's host and the control's key. A key that
// names no control (a wrong or placeholder key) logs the not-found line, changes nothing and
// gives neutral results (false, 0, empty text); a control of a kind the operation does not handle
// logs "unhandled" and leaves the results as they were (a text becomes empty).

// The control, or null (logged).
DlgControl* FindView(DlgHost* dlg, ControlKey key);
// Logs "*** GDialogs::<operation>: <kind> <key> unhandled." for a control the operation does not
// handle, or "... nil unhandled." when there is none.
void LogUnhandled(const char* operation, const DlgControl* control, ControlKey key);

void OSEnableControl(DlgHost* dlg, ControlKey key, bool enable);
void OSSetTextControlEditable(DlgHost* dlg, ControlKey key, bool editable);
void OSIsControlEnabled(DlgHost* dlg, ControlKey key, bool* enabled);
void OSShowControl(DlgHost* dlg, ControlKey key, bool show);
// Return presses it.
void OSSetDefaultButton(DlgHost* dlg, ControlKey key);
void OSSetFocus(DlgHost* dlg, ControlKey key);
void OSGetFocus(DlgHost* dlg, ControlKey key, bool* focused);
void OSUpdate(DlgHost* dlg, ControlKey key);
// Titles of buttons and groups, texts of labels and fields, a pop-up's chosen item.
void OSSetControlText(DlgHost* dlg, ControlKey key, const cppstring& text);
void OSGetControlText(DlgHost* dlg, ControlKey key, cppstring* text);
// Check boxes and radio buttons; a box in the mixed state reads true.
void OSSetButtonValue(DlgHost* dlg, ControlKey key, bool on);
void OSGetButtonValue(DlgHost* dlg, ControlKey key, bool* on);
// A three-state box stands for a setting several objects share: known says whether they agree,
// on is the shared value; known false shows the mixed state.
void OSTriStateSetState(DlgHost* dlg, ControlKey key, bool known, bool on);
void OSTriStateGetState(DlgHost* dlg, ControlKey key, bool* known, bool* on);
// From the box's handler: a box the click moved to mixed becomes on, and known becomes true, so
// the user never clicks a box into the mixed state.
void OSTriStateOnClick(DlgHost* dlg, ControlKey key, bool* known);
void OSSetSliderValue(DlgHost* dlg, ControlKey key, int value);
void OSGetSliderValue(DlgHost* dlg, ControlKey key, int* value);
void OSSetNewSliderValue(DlgHost* dlg, ControlKey key, int value);
void OSGetNewSliderValue(DlgHost* dlg, ControlKey key, int* value);
void OSSetStepperRange(DlgHost* dlg, ControlKey key, int minimum, int maximum);
void OSSetStepperValue(DlgHost* dlg, ControlKey key, int value);
void OSGetStepperValue(DlgHost* dlg, ControlKey key, int* value);
void OSSetScrollPosition(DlgHost* dlg, ControlKey key, int position);
// Null pointers are passed over.
void OSGetScrollPosition(DlgHost* dlg, ControlKey key, int* position);
// Sliders and steppers take the minimum and maximum; scroll bars also the page.
void OSSetScrollRange(DlgHost* dlg, ControlKey key, int minimum, int maximum, int page);
void OSGetScrollRange(DlgHost* dlg, ControlKey key, int* minimum, int* maximum, int* page);
// The text colour: one of the standard colours.
void OSSetControlColor(DlgHost* dlg, ControlKey key, EColor color);
void OSSetControlTooltip(DlgHost* dlg, ControlKey key, const cppstring& tip);
// Character positions from 0; end is one past the last selected character. An end of
// kSelectionEnd stands for the end of the text.
constexpr std::size_t kSelectionEnd = static_cast<std::size_t>(-1);
void OSEditGetSelectionIndex(DlgHost* dlg, ControlKey key, std::size_t* start, std::size_t* end);
void OSEditSetSelectionIndex(DlgHost* dlg, ControlKey key, std::size_t start, std::size_t end);
void OSEditReplaceSelection(DlgHost* dlg, ControlKey key, const cppstring& text);

// ---- Item lists: pop-ups and string lists ----
// Replaces the items; with separators a text "-" is a separator line. Then selects the item
// with the title, and when index >= 0 (and there are items) the item at the index instead.
void OSSetStrings(DlgHost* dlg, ControlKey key, const std::vector<cppstring>& texts, const cppstring& title,
                  int index, bool separators);
// Appends the items ("-" is an ordinary item); selects by a non-empty title, and a pop-up also
// by an index >= 0.
void OSAddStrings(DlgHost* dlg, ControlKey key, const std::vector<cppstring>& texts, const cppstring& title,
                  int index, bool separators);
// The chosen item of a pop-up, the lowest selected row of a list (-1: none). The flag is unused.
void OSSetSelection(DlgHost* dlg, ControlKey key, int index, bool flag);
void OSGetSelection(DlgHost* dlg, ControlKey key, int* index, bool flag);
void OSSetAllowsMultiSelection(DlgHost* dlg, ControlKey key, bool allow);
// The selected rows of a list, ascending; empty when the control is missing.
void OSGetMultiListSelection(DlgHost* dlg, ControlKey key, std::vector<int>* rows);
// The same as OSSetStrings.
void OSSetDropDownUnicodeStrings(DlgHost* dlg, ControlKey key, const std::vector<cppstring>& texts,
                                 const cppstring& title, int index, bool separators);
// The selected rows of a list, ascending; the vector is left as it was when the control is missing.
void OSGetMultiSelection(DlgHost* dlg, ControlKey key, std::vector<int>* rows);
void OSIsSelected(DlgHost* dlg, ControlKey key, int row, bool* selected);
void OSGetSelectedCount(DlgHost* dlg, ControlKey key, unsigned long* count);
// Adds the row to the list's selection, or takes it out.
void OSSetSelected(DlgHost* dlg, ControlKey key, unsigned long row, bool select);
// Menus and insert-symbol lists have no counterpart on this platform's dialogs yet.
void OSBuildFloatingMenu(DlgHost* dlg, const std::vector<cppstring>& texts, unsigned long firstCommand,
                         unsigned long a, unsigned long b, unsigned long popUpKey, std::vector<cppstring>* result,
                         unsigned long c);
void OSSetInsertSymbolStrings(DlgHost* dlg, ControlKey key, const std::vector<cppstring>& texts, unsigned long a,
                              unsigned long b, unsigned long c);
void OSSetInsertSymbolFont(DlgHost* dlg, ControlKey key);
// Font buttons do not exist on this platform: both do nothing, the read leaves every result as it was.
void OSSetFontButton(DlgHost* dlg, ControlKey key, bool nameKnown, const cppstring& name, bool sizeKnown, int size,
                     bool boldKnown, bool bold, bool italicKnown, bool italic, bool underlineKnown, bool underline);
void OSGetFontButton(DlgHost* dlg, ControlKey key, bool* nameKnown, cppstring* name, bool* sizeKnown, int* size,
                     bool* boldKnown, bool* bold, bool* italicKnown, bool* italic, bool* underlineKnown,
                     bool* underline);

// ---- Colour pop-ups and pictures on pop-up items ----
// Replaces a pop-up's items with the colours: standard colours by name with a swatch, -1 the
// custom entry, -2 the transparent entry.
void OSSetColors(DlgHost* dlg, ControlKey key, const std::vector<EColor>& colors);
// Family 0: marker symbols on the first 17 items; 1: waveform pictures (and no texts) on the
// first five items (six on the function generator's pop-up); others: nothing.
void OSSetComboBoxIconFamily(DlgHost* dlg, ControlKey key, EComboIconFamily family);
// The colour a colour well shows. The read answers false (colour untouched) without a well.
void OSSetColorButton(DlgHost* dlg, ControlKey key, SColor color);
bool OSGetColorButton(DlgHost* dlg, ControlKey key, SColor* color);

// ---- Fonts ----
// The installed font families, listed once on first use and kept for the life of the program
// (an empty listing is tried again next time). Replaces the vector's contents.
void OSGetAllFontNames(std::vector<cppstring>* names);
// The installed font families as the system lists them now (platform half).
std::vector<cppstring> OSListInstalledFonts();

// ---- The dialog as a whole ----
// Ends the modal run with 1 (ok) or 0, and hides the dialog.
void OSEndDialog(DlgHost* dlg, bool ok);
// From a timer: ends the run with DlgHost::kModalAbort whatever ok says.
void OSEndDialogFromTimer(DlgHost* dlg, bool ok);
void OSSetDialogTitle(DlgHost* dlg, const cppstring& title);
void OSGetDialogTitle(DlgHost* dlg, cppstring* title);
void* OSGetWindow(DlgHost* dlg);
// The visible page of the dialog's tabs.
unsigned long OSGetActivePageIndex(DlgHost* dlg);
void OSSetActivePageIndex(DlgHost* dlg, unsigned long index);

// ---- Numeric entry validation ----
// Checks a numeric field from its change handler and puts the corrected text back at once, so an
// unacceptable keystroke does not stay; and reads a field's text as a number. The decimal point is
// the preferences' at every call.

// The position of the first character that cannot stand in a number being typed, or npos. With the
// exponent allowed the characters are digits, 'e', 'E', '-', '+' and the decimal point, else digits,
// '+' and the point. Unfinished entries pass ("", ".", "1e", "1e-"); a second sign, exponent letter
// or point, a point in the exponent, or a sign anywhere but directly after the exponent letter do
// not.
std::size_t ValidateNumericText(const cppstring& text, bool exponentAllowed);
// The same with a leading minus sign accepted (also without the exponent).
std::size_t ValidateNumericTextWithNegatives(const cppstring& text, bool exponentAllowed);
// Removes the first offending character of the field's text (given as text): writes the rest into
// the field and into corrected, puts the caret where the character was, and answers true. An
// acceptable text leaves the field alone (corrected = text) and answers false.
bool ValidateControlNumericText(DlgHost* dlg, ControlKey key, const cppstring& text, cppstring* corrected,
                                bool exponentAllowed, bool negativesAllowed);
// Cuts the field's text to the first part that can still become an entry of the kind, or empties it
// when none can; the caret goes to the end. corrected (may be null) receives that part whatever the
// result. True when the field was rewritten.
bool ValidateNumericFormatOnTheFly(DlgHost* dlg, ControlKey key, EValidateNumericType kind, cppstring* corrected,
                                   bool exponentAllowed, bool negativesAllowed);
// The real number the text reads as ("1.5e" and "1.5e-" read as 1.5); NaN when there is none, or
// when it is infinite.
double GetInterpretedRealNumber(cppstring text, bool exponentAllowed, bool negativesAllowed);
double GetInterpretedRealNumber(DlgHost* dlg, ControlKey key, bool exponentAllowed, bool negativesAllowed);
// The field's text as a base-10 integer (blanks around it allowed); 0 when the text is not one.
long GetDigitsNumber(DlgHost* dlg, ControlKey key);

// ---- Opening web addresses and files ----

// Opens a web address, or with isFile a file or folder, with the system's default handler. Only
// http and https addresses and paths inside the program's own folders (its resources, its log
// folder, its private temporary folder) are opened; anything else is refused and traced. A
// failure or refusal shows the message IDSX_OPEN_URL_ERROR naming the target.
bool OSOpenURL(const cppstring& url, bool isFile);
// The same, without a message.
bool OSLaunchURL(const cppstring& url, bool isFile);
// Whether OSLaunchURL would hand the target to the system.
bool IsOpenableTarget(const cppstring& url, bool isFile);
// The system's half: hands an allowed target to the default handler.
bool OSLaunchAllowedURL(const cppstring& url, bool isFile);

// Test seam: while one is installed, as GHook<GDialogs::SURLOpener>, the opener receives what
// would be opened (after the check above), instead of the system, and answers whether it
// succeeded; null is the system.
using URLOpener = bool (*)(const cppstring& url, bool isFile);
struct SURLOpener
{
    URLOpener open = nullptr;
};

// ---- Dialog helpers ----
// Fill and read the common kinds of controls through the operations above; they keep no state.

// A colour pop-up lists, in order: with tick colours the six tick colours (custom first); else
// transparent (-2) when allowed, custom (-1), then the standard colours 0 to 46. Callers pass
// allowTransparent false with the tick layout.
void SetColorCombo(DlgHost* dlg, ControlKey popUp, bool allowTransparent, bool tickColors);
// Selects the entry of the colour (red, green and blue compared), or the custom entry when none
// matches; never the transparent entry.
void SetMatchingComboColor(DlgHost* dlg, ControlKey popUp, SColor color, bool allowTransparent, bool tickColors);
// A new pop-up choice: a colour entry goes on the button, transparent puts dark gray (44) there,
// the custom entry asks the picker (OnColorButton).
void OnColorCombo(DlgHost* dlg, ControlKey popUp, ControlKey button, bool allowTransparent, bool tickColors);
// A click on the colour button: a colour the picker gives goes on the button and the pop-up follows.
void OnColorButton(DlgHost* dlg, ControlKey popUp, ControlKey button, bool allowTransparent, bool tickColors);
// The button's colour (color required) and, when transparent is given, whether the pop-up's first
// entry (transparent) is chosen. Answers the button read's result.
bool GetColor(DlgHost* dlg, ControlKey popUp, ControlKey button, SColor* color, bool* transparent);
// Asks the user for a colour, starting from current; false when none was given.
bool OSColorPicker(DlgHost* dlg, SColor* color);
// Test seam: while one is installed, as GHook<GDialogs::SColorPicker>, OSColorPicker asks the
// picker instead of the user; an empty one is the user.
using ColorPicker = std::function<bool(SColor* color)>;
struct SColorPicker
{
    ColorPicker pick;
};
// The platform half of OSColorPicker.
bool OSAskUserForColor(DlgHost* dlg, SColor* color);

// The decimal-places pop-up: the resource texts from IDSX_AUTOMATIC (IDSX_0 without automatic,
// IDSX_1 for significant figures) through IDSX_MAX_PRECISION, selecting the entry equal to
// current. Significant figures have no automatic or 0 entry: those texts become the text of IDSX_1.
void SetDecimalPlacesCombo(DlgHost* dlg, ControlKey popUp, cppstring current, bool allowAutomatic,
                           bool showSelection, bool decimalPlaces);
// Fills a pop-up with the resource texts at indexes first to end - 1 (OSSetStrings' title, index
// and separators).
void SetStrings(DlgHost* dlg, ControlKey popUp, std::uint64_t first, std::uint64_t end, const cppstring& title,
                int index, bool separators);
// The insert-symbol menu: the display texts from IDSX_INSERT_SYMBOL_DISPLAY01 up to, not
// including, IDSX_INSERT_SYMBOL_DISPLAY_LAST; a, b and c are handed on.
void SetInsertSymbolStrings(DlgHost* dlg, ControlKey menu, unsigned long a, unsigned long b, unsigned long c);
// Inserts symbol n (IDSX_INSERT_SYMBOL01 + n) at the field's caret; nothing for npos.
void HandleInsertSymbol(DlgHost* dlg, ControlKey field, std::size_t symbol);
// Replaces the field's selection with the text and puts the caret right after it.
void EditReplaceSelection(DlgHost* dlg, ControlKey field, const cppstring& text);
// Turns the chosen button on and every other button of the list off.
void HandleRadioGroup(DlgHost* dlg, const std::vector<ControlKey>& buttons, ControlKey chosen);
// OSGetSelection with an unsigned index: no selection (-1) arrives as the largest value.
void OSGetSelection(DlgHost* dlg, ControlKey popUp, std::uint64_t* index, bool flag);
}  // namespace GDialogs
