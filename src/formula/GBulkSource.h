#pragma once

#include <utility>

#include "formula/GDataFilterSource.h"

class GDataSet;

// The base of the sources that derive a whole data set of their own from their inputs (the
// histogram and FFT sources): one list of input IDs and one of output IDs, and the data set that
// holds the outputs.
class GBulkSource : public GDataFilterSource
{
public:
    GBulkSource(EStdObjectType type, GStdObject* parent);
    ~GBulkSource() override;

    std::string GetClassnameString() const override { return "GBulkSource"; }

    // Copies of the held lists.
    StdIDVector GetInputIDs() const override { return m_InputIDs; }
    StdIDVector GetOutputIDs() const override { return m_OutputIDs; }
    void SetInputIDs(StdIDVector ids) { m_InputIDs = std::move(ids); }
    void SetOutputIDs(StdIDVector ids) { m_OutputIDs = std::move(ids); }
    bool IsInputID(StdIDT id) const;
    // The outputs that the kind's mapping gives for the one input.
    StdIDVector GetOutputIDsFromInputID(StdIDT id);

    StdIDT GetOutputDataSetID() const { return m_OutputDataSetID; }
    void SetOutputDataSetID(StdIDT id) { m_OutputDataSetID = id; }

    // Takes the new inputs into the data set: appends the inputs taken and the outputs made.
    virtual void NewInputs(const StdIDVector& ids, GDataSet* dataSet, StdIDVector* addedInputs,
                           StdIDVector* addedOutputs) = 0;
    // A new data set for the outputs, under the data world.
    virtual GDataSet* MakeNewDataSet() = 0;
    // The outputs computed from those inputs, by the kind's own pairing.
    virtual StdIDVector GetOutputIDsFromInputIDs(const StdIDVector& inputIDs) = 0;
    // Follows a renumbered object in both lists and in the output data-set ID; nothing for a null
    // pair or old ID 0.
    virtual void ChangeOldIDToNewID(const SStdIDPair* pair);

private:
    StdIDVector m_InputIDs;
    StdIDVector m_OutputIDs;
    StdIDT m_OutputDataSetID = 0;
};
