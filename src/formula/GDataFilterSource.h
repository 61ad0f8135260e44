#pragma once

#include "data/GDataSource.h"

class GColumn;
struct SColumnDataChange;

// The base of every source that fills its output columns from columns that already exist (a
// calculated column, a histogram, an FFT), rather than from a device or a file. It knows its
// inputs and outputs only by ID; it hears of changes because it listens to its inputs, and it
// turns the change notices into recomputations. Recomputation is synchronous: the outputs are up
// to date when the message that announced the change returns.
class GDataFilterSource : public GDataSource
{
public:
    GDataFilterSource(EStdObjectType type, GStdObject* parent);
    ~GDataFilterSource() override;

    std::string GetClassnameString() const override { return "GDataFilterSource"; }

    // Change notices recompute, the graphs' ID queries are answered, a deleted object is dropped;
    // everything else goes to GDataSource.
    long Message(GMsg::EMessage message, void* data) override;
    // The object's trace, then the input and output IDs (count first, unsorted).
    void DebugTrace() override;

    // The IDs of the objects the source reads, and of those it fills.
    virtual StdIDVector GetInputIDs() const = 0;
    virtual StdIDVector GetOutputIDs() const = 0;
    // Recomputes what depends on that input column; everything when it is null.
    virtual void FilterData(GColumn* column) = 0;
    // Recomputes after some rows of one input changed. This base ignores the rows and recomputes
    // everything.
    virtual void FilterRangeOfData(const SColumnDataChange* change);
    // The object with the ID is being destroyed: every reference to it must go. IDs the source
    // does not hold must be ignored.
    virtual void DependentObjectDeleted(StdIDT id) = 0;
    // Set-up deferred to first use.
    virtual void InitSource() {}

    // The input IDs followed by the output IDs.
    StdIDVector GetInputAndOutputIDs() const;
    // True when no input of this source, nor of the filter sources behind it, is one of the IDs of
    // the path; false when the chain comes back to one (circular). Each branch extends its own
    // copy of the path, so a column met along two branches is no cycle.
    bool TestForCircularRef(StdIDVector path) const;
    // Appends the columns the source reads, each once; with oneLevelFurther also those read by
    // the filter sources that fill them (one level only).
    void GetDependentIDs(StdIDVector* ids, bool oneLevelFurther) const;

    // The filter source that fills the column with the ID; null when the ID names no column or
    // the column is filled by something else (a device, the user).
    static GDataFilterSource* GetFilterSourceOfColumn(StdIDT columnID);
};
