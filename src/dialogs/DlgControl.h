#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gx/SColor.h"
#include "text/cppstring.h"

class MCDataBrowserSource;

// The kinds of controls (and the containers that arrange them) a dialog layout declares.
enum class EDlgControlKind : int
{
    kLabel,        // fixed text
    kEdit,         // one-line text field
    kTextArea,     // multi-line text
    kPushButton,
    kCheckBox,
    kTriStateBox,  // a check box that can show "mixed" (several objects that disagree)
    kRadio,        // exclusive with the other radio buttons of its group (or of the dialog)
    kPopUp,        // a choice among items; its value is the chosen index
    kSlider,
    kStepper,      // a number with up and down arrows
    kScrollBar,
    kStringList,  // a one-column list of texts; its value is the lowest selected row (-1 none)
    kColorWell,   // a button that shows a colour; clicking it runs its handler
    // an outline of data sets and their columns with check boxes (the rows and
    // marks live in its data source); its handler runs when the user clicks a box
    kDataBrowser,
    // Containers. Only a group and the tabs take a key (to show, hide or enable them whole).
    kRow,
    kColumn,
    kGroup,  // a titled frame
    kTabs,
    kTab,  // one page of the tabs
};

// The operations of the control access layer, for the table of which kinds handle which.
enum class EDlgOp : int
{
    kEnable,
    kShow,
    kEditable,
    kText,
    kButtonValue,
    kTriState,
    kValue,
    kRange,
    kFocus,
    kDefaultButton,
    kTextColor,
    kTooltip,
    kSelection,
    kUpdate,
    kItems,  // the items of a pop-up or list
    kColor,  // the colour a colour well shows
    kDataSource,  // the rows and check marks of a data browser
};

// Whether controls of the kind have the property. Both hosts follow this one table, so logic
// tested on the fake host meets the same answers on screen.
bool DlgKindHandles(EDlgControlKind kind, EDlgOp op);
const char* DlgKindName(EDlgControlKind kind);

// A picture on a pop-up item: a picture file of the resources, a colour swatch or a marker
// symbol, drawn at the size in points.
struct DlgItemPicture
{
    enum class EKind : int
    {
        kNone,
        kNamed,
        kSwatch,
        kMarker,
    };
    EKind kind = EKind::kNone;
    cppstring name;   // kNamed
    SColor color;     // kSwatch, kMarker
    int marker = 0;   // kMarker: the marker style
    int width = 0;
    int height = 0;
};

// One control of a host, as the control access layer reaches it. The layer calls an operation
// only when DlgKindHandles says the control's kind has it. Texts and selection indexes count
// code points (cppstring elements). Setting a value from code never runs the control's handler.
class DlgControl
{
public:
    virtual ~DlgControl() = default;

    virtual EDlgControlKind GetKind() const = 0;

    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEditable(bool editable) = 0;
    // A pop-up's text is its chosen item; setting it chooses the item with that text, if any.
    virtual void SetText(const cppstring& text) = 0;
    virtual cppstring GetText() const = 0;
    // On reads true for a check box in the mixed state too.
    virtual void SetOn(bool on) = 0;
    virtual bool IsOn() const = 0;
    // known false: mixed (and mixed is allowed from then on).
    virtual void SetTriState(bool known, bool on) = 0;
    virtual void GetTriState(bool* known, bool* on) const = 0;
    virtual void SetValue(int value) = 0;
    virtual int GetValue() const = 0;
    // The page is kept only by scroll bars.
    virtual void SetRange(int minimum, int maximum, int page) = 0;
    virtual void GetRange(int* minimum, int* maximum, int* page) const = 0;
    // Answers false when the window refuses.
    virtual bool SetFocus() = 0;
    virtual bool HasFocus() const = 0;
    virtual void MakeDefault() = 0;
    // 16-bit components.
    virtual void SetTextColor(unsigned short red, unsigned short green, unsigned short blue) = 0;
    virtual void SetTooltip(const cppstring& tip) = 0;
    virtual void GetSelection(std::size_t* start, std::size_t* end) const = 0;
    // The host keeps start <= end <= length.
    virtual void SetSelection(std::size_t start, std::size_t end) = 0;
    virtual void ReplaceSelection(const cppstring& text) = 0;
    virtual void Update() = 0;

    // ---- Item lists (pop-ups and string lists) ----
    // With separators, a text "-" becomes a separator line (pop-ups only; lists show it as a row).
    // Setting items selects nothing; appending keeps the selection.
    virtual void SetItems(const std::vector<cppstring>& /*items*/, bool /*separators*/) {}
    virtual void AddItems(const std::vector<cppstring>& /*items*/) {}
    virtual std::vector<cppstring> GetItems() const { return {}; }
    // Rows of a string list, ascending. Setting makes exactly those rows selected (rows that
    // do not exist are passed over); without multiple selection only the first is kept.
    virtual void SetSelectedRows(const std::vector<int>& /*rows*/) {}
    virtual std::vector<int> GetSelectedRows() const { return {}; }
    virtual void SetMultipleSelection(bool /*allow*/) {}
    // Pictures and texts of single pop-up items; an index the pop-up does not have is passed over.
    virtual void SetItemPicture(int /*index*/, const DlgItemPicture& /*picture*/) {}
    virtual DlgItemPicture GetItemPicture(int /*index*/) const { return {}; }
    virtual void SetItemText(int /*index*/, const cppstring& /*text*/) {}

    // ---- Colour wells ----
    virtual void SetColor(const SColor& /*color*/) {}
    virtual SColor GetColor() const { return SColor(); }

    // ---- Data browsers ----
    // The source of the browser's rows and marks; both hosts keep one per data browser.
    virtual MCDataBrowserSource* GetDataBrowserSource() { return nullptr; }
};
