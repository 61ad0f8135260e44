#pragma once

#include <iosfwd>

#include "formula/GBulkSource.h"

class GColumn;

// The source behind a histogram graph: for every input column a bin column (bin centres) and a
// count column in a data set of its own, recomputed when an input or the graph's bins change.
// The bin width and start belong to the owning graph and are read at each recomputation.
// Outputs: two per input, the bin column at 2i and the count column at 2i+1.
class GHistogramSource : public GBulkSource
{
public:
    explicit GHistogramSource(GStdObject* parent);
    ~GHistogramSource() override;

    std::string GetClassnameString() const override { return "GHistogramSource"; }

    // 517 takes the listed columns as inputs; the rest goes to the bulk source.
    long Message(GMsg::EMessage message, void* data) override;
    void WriteToXMBLStream(std::wostream* stream) override;
    bool ProcessTag(GFileIO* io, ETagType tag) override;
    void DebugTrace() override;

    // Recomputes the inputs (the one that is the column, or all), then autoscales and redraws the
    // graph. Nothing is recomputed when the lists do not hold two outputs per input.
    void FilterData(GColumn* column) override;
    // Drops a deleted input with its two output columns.
    void DependentObjectDeleted(StdIDT id) override;

    void NewInputs(const StdIDVector& ids, GDataSet* dataSet, StdIDVector* addedInputs,
                   StdIDVector* addedOutputs) override;
    GDataSet* MakeNewDataSet() override;
    StdIDVector GetOutputIDsFromInputIDs(const StdIDVector& inputIDs) override;

    // The owning histogram graph's bin width and bin start; NaN without one.
    double GetBinSize() const;
    double GetBinDivide() const;

private:
    bool HasTwoOutputsPerInput() const;
};
