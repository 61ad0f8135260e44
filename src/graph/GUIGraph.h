#pragma once

#include "page/GUIObject.h"
#include "text/cppstring.h"

// The base of every graph on a page. So far only the page object it is.
class GUIGraph : public GUIObject
{
public:
    GUIGraph(EStdObjectType type, GStdObject* parent) : GUIObject(type, parent) {}
    ~GUIGraph() override = default;

    std::string GetClassnameString() const override { return "GUIGraph"; }

    // The step of the diagonal cascade on which helpers and annotations are placed over a graph.
    static constexpr double gHelperOffset = GUIObject::kHelperCascadeStep;

    cppstring GetTitle() const { return m_title; }
    void SetTitle(const cppstring& title) { m_title = title; }

    // Retires the graph's legend: detached and tagged, it goes with the page's next sweep of
    // tagged objects.
    void DestroyLegendHelper()
    {
        for (const StdIDT id : GetSubordinateObjectIDs(kPageHelperLegendType))
            TagSubordinate(id);
    }

private:
    cppstring m_title;
};
