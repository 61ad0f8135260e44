#pragma once

#include <iosfwd>

#include "formula/GBulkSource.h"

class GColumn;

// The source behind an FFT graph: its inputs come in pairs (a base column, normally time, and a
// value column); for every pair a frequency column and an amplitude column in a data set of its
// own hold the amplitude spectrum. The owning graph's options (selected base range, high-pass
// filter, window) are read at each recomputation. Inputs and outputs: base and value at 2p and
// 2p+1, frequency and amplitude at the same positions.
class GFFTSource : public GBulkSource
{
public:
    explicit GFFTSource(GStdObject* parent);
    ~GFFTSource() override;

    std::string GetClassnameString() const override { return "GFFTSource"; }

    long Message(GMsg::EMessage message, void* data) override;
    void WriteToXMBLStream(std::wostream* stream) override;
    bool ProcessTag(GFileIO* io, ETagType tag) override;
    void DebugTrace() override;

    // Recomputes the pairs that hold the column (all pairs for none), then autoscales and redraws
    // the graph. Nothing is recomputed when the lists do not hold matching pairs.
    void FilterData(GColumn* column) override;
    // Drops every pair that holds the deleted column, with its two output columns.
    void DependentObjectDeleted(StdIDT id) override;

    // Takes the IDs as consecutive base and value pairs; an odd count adds nothing.
    void NewInputs(const StdIDVector& ids, GDataSet* dataSet, StdIDVector* addedInputs,
                   StdIDVector* addedOutputs) override;
    GDataSet* MakeNewDataSet() override;
    StdIDVector GetOutputIDsFromInputIDs(const StdIDVector& inputIDs) override;

    // The (base, signal) pairs of the rows that the options select, taken row by row so that a
    // row counts only when both its cells are valid; base values in seconds (the base column's
    // time unit converted). Without a selected region every row counts; a region whose start
    // lies beyond every base value selects nothing.
    static void GatherPairs(const GColumn& base, const GColumn& signal, bool selectedRegion, double regionStart,
                            double regionEnd, std::vector<double>* times, std::vector<double>* values);

private:
    bool HasMatchingPairs() const;
};
