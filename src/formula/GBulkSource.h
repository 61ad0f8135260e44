#pragma once

#include <iosfwd>
#include <utility>

#include "formula/GDataFilterSource.h"

class GDataSet;
class GFileIO;

// The base of the sources that derive a whole data set of their own from their inputs (the
// histogram and FFT sources): one list of input IDs and one of output IDs, and the data set that
// holds the outputs.
class GBulkSource : public GDataFilterSource
{
public:
    GBulkSource(EStdObjectType type, GStdObject* parent);
    ~GBulkSource() override;

    std::string GetClassnameString() const override { return "GBulkSource"; }

    // Change notices recompute (54, 141: everything; 92, 94: what depends on the sending column;
    // 95: what depends on the record's column), 57 traces, 102 gives the outputs of a data set's
    // inputs its visibility, 530 answers the output data set's ID, 574 follows a renumbered
    // object; the rest goes to GDataFilterSource.
    long Message(GMsg::EMessage message, void* data) override;
    // The filter source's trace, then an empty line.
    void DebugTrace() override;
    // The object's own block, then the input IDs, the output IDs (counted lists) and the output
    // data set's ID.
    // A kind writes its container tags around this.
    void WriteToXMBLStream(std::wostream* stream) override;
    // The three list tags (with broadcasting held off); other tags go to the object base.
    bool ProcessTag(GFileIO* io, ETagType tag) override;

    // Takes the columns as inputs: the output data set (found by its stored ID, or made) receives
    // the kind's output columns; new outputs are announced to the application and a
    // recomputation is posted to the source.
    void AddDataObjectInputs(const StdIDVector& ids);
    // Detaches from every input and output and deletes the output data set with its columns;
    // the source is then as new.
    void ClearInputsAndOutputs();
    // Deletes the two output columns, and the output data set once it holds nothing else; the
    // graph of this source is deleted when it showed only those columns, else redrawn.
    void DeleteOutputColumns(StdIDT firstID, StdIDT secondID);
    // The histogram or FFT graph among the listeners whose source this is; 0 when there is none.
    StdIDT GetGraphID() const;
    // Autoscales and redraws the owning graph, when there is one.
    void RefreshGraph() const;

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
    // Shows or hides the outputs of the data set's inputs, and their data set, as it is shown.
    void FollowVisibilityOf(StdIDT dataSetID);

    StdIDVector m_InputIDs;
    StdIDVector m_OutputIDs;
    StdIDT m_OutputDataSetID = 0;
};
