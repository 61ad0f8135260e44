// What a 2-D graph tells the data-sharing server's clients about itself.

#include "graph/GUIGraph2D.h"

StdIDVector GUIGraph2D::GetLeftYAxisTraceIDs() const
{
    StdIDVector left;
    for (const StdIDT id : GetTraceIDs(false))
    {
        if (!(m_bRightYAxis && IsRightYAxisTraceID(id)))
            left.push_back(id);
    }
    return left;
}

SViewDescription GUIGraph2D::DescribeView()
{
    SViewDescription view;
    view.kind = SViewDescription::kGraphView;
    view.baseMin = GetBaseMin();
    view.baseMax = GetBaseMax();
    view.leftTraceMin = GetTraceMin();
    view.leftTraceMax = GetTraceMax();
    view.baseColumnID = GetBaseColumnID();
    view.title = GetTitle();
    view.connectLines = IsConnectLines();
    view.leftTraceIDs = GetLeftYAxisTraceIDs();
    view.rightYAxis = IsRightYAxis();
    if (view.rightYAxis)
    {
        view.rightTraceMin = GetRightYAxisTraceMin();
        view.rightTraceMax = GetRightYAxisTraceMax();
        view.rightTraceIDs = GetRightYAxisTraceIDs();
    }
    return view;
}
