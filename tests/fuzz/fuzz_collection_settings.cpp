// The data-collection controller's block of a document file (the collection settings' tags, older
// containers included), read into a new controller whose latest run has event columns. What was
// read must keep at most three entry columns, and once written it must write and read back to
// the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "collection/GMBLBrain.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "fileio/GFileIO.h"
#include "objects/GMessenger.h"
#include "objects/tests/ApplicationStandIn.h"

namespace
{
void ReadBlock(GMBLBrain& controller, const std::wstring& text)
{
    std::wistringstream input(text);
    GFileIO reader(&input, 0, cppstring());
    if (reader.GetNextTag() != kTagRIRBrain)
        std::abort();
    controller.ReadFromFile(&reader);
}

std::wstring WriteBlock(GMBLBrain& controller)
{
    std::wostringstream out;
    controller.WriteToXMBLStream(&out);
    return out.str();
}

void AddLatestRun(GStdObject* world)
{
    auto* dataSet = new GDataSet(world);
    world->GetChildPtrList().push_back(dataSet);
    dataSet->SetLatest(true);
    const wchar_t* const tags[] = {L"EWE2", L"RowIndex"};
    for (const wchar_t* tag : tags)
    {
        auto* column = new GColumn(dataSet);
        dataSet->GetChildPtrList().push_back(column);
        column->SetName(std::wstring(L"Column ") + tag);
        column->SetMatchTag(tag);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    static ObjectTest::ApplicationStandIn* application = [] {
        auto* standIn = new ObjectTest::ApplicationStandIn();
        AddLatestRun(standIn->World());
        return standIn;
    }();
    (void)application;

    std::wstring first;
    {
        GMBLBrain controller(nullptr);
        ReadBlock(controller, L"<RIRBrain>\n" + FuzzSupport::Wide(data, size) + L"\n</RIRBrain>\n");
        if (controller.GetCollectionRecord()->GetNumEWEColumns() > GCollectionRecord::kMaxEWEColumns)
            std::abort();
        first = WriteBlock(controller);
    }
    // Reading recomputes the sample count from the stored timing, so the first written text may
    // differ from what a later round gives; from there on the text must hold still.
    std::wstring second;
    {
        GMBLBrain controller(nullptr);
        ReadBlock(controller, first);
        second = WriteBlock(controller);
    }
    {
        GMBLBrain controller(nullptr);
        ReadBlock(controller, second);
        if (WriteBlock(controller) != second)
            std::abort();
    }
    GMessenger::DeleteAllPendingMessages();
    return 0;
}
