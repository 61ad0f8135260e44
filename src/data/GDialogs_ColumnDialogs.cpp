// The entries of the column and data-set dialogs. Their layouts and logic come from the runners
// installed for them; an entry without a runner traces and answers Cancel, so the command
// changes nothing.
#include "data/GColumnDialogs.h"

#include "core/GUtils.h"
#include "text/GHook.h"

namespace
{
const GDialogs::SColumnDialogRunners& Runners() { return GHook<GDialogs::SColumnDialogRunners>::Get(); }

template <class Record>
bool Run(const std::function<bool(Record*)>& runner, Record* record)
{
    if (!GSTD_ASSERT(record != nullptr))
        return false;
    if (runner)
        return runner(record);
    GSTD_TRACE(L"*** Method/Function Not Implemented");
    return false;
}
}  // namespace

bool GDialogs::OSManualColumnDialog(SManualColumnMultiDlgOptions* record) { return Run(Runners().manualColumn, record); }

bool GDialogs::OSCalcColumnDialog(SCalcColumnMultiDlgOptions* record) { return Run(Runners().calcColumn, record); }

bool GDialogs::OSFFTHistColumnDialog(SColumnOptions* record) { return Run(Runners().fftHistColumn, record); }

bool GDialogs::OSDataSetOptionsDialog(SDataSetOptions* record) { return Run(Runners().dataSetOptions, record); }

bool GDialogs::OSSortDataSetDialog(SSortDataSet* record) { return Run(Runners().sortDataSet, record); }
