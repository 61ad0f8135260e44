#pragma once

// How a data browser's rows carry check boxes, and what its checked IDs report. The dialog that
// shows a browser picks the type when it sets itself up.
enum EDataBrowserType : int
{
    // The data browser window: no check boxes.
    kDataBrowserType_Plain = 0,
    // Each data set is checked on its own; the boxes of columns show but cannot be clicked. The
    // checked data sets are reported.
    kDataBrowserType_CheckDataSets = 1,
    // Columns and function models are checked one by one and reported; a data set's own box is
    // only a mark.
    kDataBrowserType_CheckColumns = 2,
    // As CheckColumns, but a data set's box shows whether all, some or none of its rows are
    // checked, and clicking it checks or unchecks them all.
    kDataBrowserType_CheckColumnsByDataSet = 3,
};
