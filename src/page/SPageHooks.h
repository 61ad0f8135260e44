#pragma once

#include <functional>
#include <map>
#include <memory>

#include "objects/EStdObjectType.h"
#include "objects/GStdObject.h"

class GDeviceRect;
class GPage;

// What a page asks of the areas above it, each a bundle of the one hook shape (GHook,
// text/GHook.h): the higher area installs it and keeps the token. A member left empty is the
// fallback said beside it. What graph and table commands ask of graphs and tables is apart, in
// SPageGraphServices.h.

// Makes a page object of a kind, for a page being read or a create message, with the page as its
// parent but not in its list. The document installs it; without it every page object read keeps
// its stored block and none is made new.
struct SPageObjectFactory
{
    std::function<std::unique_ptr<GStdObject>(EStdObjectType type, GStdObject* parent)> make;
};

// Links graphs on their base axes (the page's link command). The graphs stand above the page:
// the document installs their linking (GUIGraph2D::LinkOnBaseAxes); without it nothing is linked.
struct SBaseAxisLinker
{
    std::function<void(GPage* page, const StdIDVector& ids)> link;
};

// What the page does to the application's replay window, which stands above the page, when a page
// comes on show: the replay window installs it. Missing members do nothing.
struct SReplayWindowControl
{
    std::function<void(const GDeviceRect& position)> setPosition;
    std::function<void(bool show)> setShown;
    // Plays the data set and rebuilds its menu of data sets.
    std::function<void(StdIDT dataSetID)> playDataSet;
};

// Where the application's replay window stands now (false: there is none), which a page remembers.
// The replay window installs it; without it a page keeps the position it had.
struct SReplayWindowPositionQuery
{
    std::function<bool(GDeviceRect* position)> position;
};

// The Graph Match command (GMsg::kStartGraphMatchSetUp), which the graphs run; without it nothing
// happens.
struct SGraphMatchRunner
{
    std::function<void()> run;
};

// The page options dialog of a double click on the page. The dialog stands above the page: its
// area installs the editor, which takes the undo step and applies and redraws on OK. Without it
// nothing opens.
struct SPageOptionsEditor
{
    std::function<void(GPage& page)> edit;
};

// The options dialogs of the kinds of page object, each opened with the page's objects of its
// kind. The dialogs live above the page; a kind without an opener has no dialog, and nothing opens.
struct SOptionsDialogOpeners
{
    using Opener = std::function<void(GPage& page, const StdIDVector& objectIDs, bool, bool)>;
    std::map<EStdObjectType, Opener> byKind;
};
