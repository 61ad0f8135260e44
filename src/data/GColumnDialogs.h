#pragma once

#include <functional>

#include "data/SColumnOptions.h"

struct SDataSetOptions;
struct SSortDataSet;

// The dialogs of new and edited columns and of data sets. Each runs modally on its record and
// answers true when the user chose OK, the record then holding the user's values; on Cancel the
// record is left as the caller filled it.
namespace GDialogs
{
bool OSManualColumnDialog(SManualColumnMultiDlgOptions* record);
bool OSCalcColumnDialog(SCalcColumnMultiDlgOptions* record);
bool OSFFTHistColumnDialog(SColumnOptions* record);
bool OSDataSetOptionsDialog(SDataSetOptions* record);
bool OSSortDataSetDialog(SSortDataSet* record);

// Test seam: while runners are installed, as GHook<GDialogs::SColumnDialogRunners>, an entry's
// runner runs in place of the dialog (a test stands in for the user).
struct SColumnDialogRunners
{
    std::function<bool(SManualColumnMultiDlgOptions*)> manualColumn;
    std::function<bool(SCalcColumnMultiDlgOptions*)> calcColumn;
    std::function<bool(SColumnOptions*)> fftHistColumn;
    std::function<bool(SDataSetOptions*)> dataSetOptions;
    std::function<bool(SSortDataSet*)> sortDataSet;
};
}  // namespace GDialogs
