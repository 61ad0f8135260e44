#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "objects/GStdObject.h"
#include "text/cppstring.h"

class GDataSource;
class GFileIO;

// One data pipe of the 3.0 form: the input and output columns of one derived column.
struct SPipeFitter
{
    StdIDVector m_InputIDs;
    StdIDVector m_OutputIDs;
};

// The reader of the 3.0 block that held every derived source (calculated columns, FFT,
// histogram) as data pipes. It lives only while its block is read and turned into the current
// sources; this program no longer writes the form.
class G3_0CalcColumnSource : public GStdObject
{
public:
    // What the pipes' kind number stands for.
    enum EPipeFitterType : std::int32_t
    {
        kPipeFitterCalcColumn = 1,
        kPipeFitterFFT = 2,
        kPipeFitterHistogram = 3,
    };
    // Hands a new source to the source server; answers it once the server owns it, else null.
    using SourceAdder = std::function<GDataSource*(std::unique_ptr<GDataSource>)>;

    G3_0CalcColumnSource();
    ~G3_0CalcColumnSource() override;

    std::string GetClassnameString() const override { return "G3_0CalcColumnSource"; }

    // One tag of the block (broadcasting held off meanwhile): the kind, a pipe, the equation, the
    // output data set; the common object tags go to the base.
    bool ProcessTag(GFileIO* io, ETagType tag) override;

    // Makes the current sources of what was read and hands each to the adder: a calculated
    // column for every pipe with an output, or one FFT or histogram source from the first pipe.
    // Each computes once the posted messages are delivered. Nothing without an adder.
    void CreateNewObjects(const SourceAdder& addToServer);

    std::int32_t GetPipeFitterType() const { return m_PipeFitterType; }
    const std::vector<SPipeFitter>& GetDataPipes() const { return m_DataPipes; }
    const cppstring& GetExpression() const { return m_Expression; }
    StdIDT GetOutputDataSetID() const { return m_OutputDataSetID; }

private:
    void CreateCalcColumnSources(const SourceAdder& addToServer);
    void CreateBulkSource(const SourceAdder& addToServer);

    std::int32_t m_PipeFitterType = kPipeFitterCalcColumn;
    std::vector<SPipeFitter> m_DataPipes;
    cppstring m_Expression;
    // A block without one has no output data set.
    StdIDT m_OutputDataSetID = 0;
};
