#include "data/GColumn.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "data/GDataCollectionQueries.h"
#include "data/GDataSet.h"
#include "data/GDataSharingNotices.h"
#include "objects/GMsg.h"
#include "text/GCharacters.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"

const cppstring GColumn::k_sIdentifierTime(L"Time");
const cppstring GColumn::k_sIdentifierWavelength(L"Wavelength");
const cppstring GColumn::k_sIdentifierRowIndex(L"RowIndex");
const cppstring GColumn::k_sIdentifierEWE(L"EWE");

GColumn::GColumn(GStdObject* dataSet)
    : GQLBData(kColumnType, dataSet),
      m_nGeoDisplayType(GGeoDataUtils::GetGlobalGeoDisplayType()),
      m_nGroupID(NextID(kColumnType))
{
    InvalidateCachedValues();
    SColor black = GetColor();
    black.red = black.green = black.blue = 0;
    SetColor(black);
    ApplyNewColumnOptions();

    m_cells.Clear();

    SetProtected(false);
    SetUserEditable(true);
    SetUserCreated(true);
    SetAutomaticDecimal(true);
    SetVisible(true);
    SetPrecision(0);

    SetUnits(QLBResourceStrings::StringValueForKey(L"IDSX_DEFAULT_UNITS"));
    SetPointProtectorStyle(kPointProtectorNone);
    SetSensorColumn(false);
    SetSensorInputColumn(false);
    SetAllowUserDelete(true);
    SetOldSensorColumn(false);
    SetDataType(kColumnDataTypeNumber);

    SetTimeOfDayFormat(QLBResourceStrings::StringValueForKey(L"IDSX_TIME_OF_DAY_FORMAT_TIME"));
    SetStartTime(GTimeUtils::OSTime());
    SetDisplayPPIntervalAuto(false);

    // The data-sharing interface publishes every column and hears all its notices.
    if (const StdIDT listener = GDataSharingNotices::ListenerID())
        RegisterListener(listener);
    GDataSharingNotices::ObjectWasCreated(GetID());

    EnableBroadcasting();
    SetHiddenFromDataSharingViewHints(false);
}

GColumn::~GColumn()
{
    GDataSharingNotices::ObjectWasDeleted(GetID());
}

// ---- Object life and messages ----

void GColumn::Copy(GStdObject* source)
{
    GQLBData::Copy(source);
    auto* other = dynamic_cast<GColumn*>(source);
    if (!GSTD_ASSERT(other != nullptr) || other == this)
        return;

    SetUnits(other->GetUnits());
    SetCollectionTimeUnit(other->GetCollectionTimeUnit());
    SetProtected(other->IsProtected());
    SetUserEditable(other->IsUserEditable());
    SetDataType(other->GetDataType());
    SetStartTime(other->GetStartTime());
    SetTimeOfDayFormat(other->GetTimeOfDayFormat());
    SetPointProtectorStyle(other->GetPointProtectorStyle());
    SetPointProtectorSize(other->GetPointProtectorSize());
    SetDisplayPPInterval(other->GetDisplayPPInterval());
    SetDisplayPPIntervalAuto(other->IsDisplayPPIntervalAuto());
    SetUseErrorCalculations(other->IsUseErrorCalculations());
    SetErrorFixed(other->IsErrorFixed());
    SetErrorConstant(other->IsErrorConstant());
    SetErrorValue(other->GetErrorValue());
    SetErrorColumnID(other->GetErrorColumnID());
    SetForceScientific(other->IsForceScientific());
    SetDisplayPPFromColumn(other->IsDisplayPPFromColumn());
    SetDisplayPPColumnID(other->GetDisplayPPColumnID());
    SetMetrovaleCalcEquation(other->GetMetrovaleCalcEquation());
    SetGenerateValues(other->IsGenerateValues());
    SetGenerateType(other->GetGenerateType());
    SetStart(other->GetStart());
    SetEnd(other->GetEnd());
    SetIncrement(other->GetIncrement());
    SetNameStart(other->GetNameStart());
    SetNumber(other->GetNumber());
    SetNeedToResetPrecisionBasedOnCollectionDelta(other->IsNeedToResetPrecisionBasedOnCollectionDelta());
    SetUserCreated(other->IsUserCreated());
    SetStartCollectTime(other->GetStartCollectTime());
    SetStartCollectIndex(other->GetStartCollectIndex());
    SetCalculationEnabled(other->IsCalculationEnabled());
    SetMatchTag(other->GetMatchTag());
    SetAllowUserDelete(other->IsAllowUserDelete());
    SetCells(other->GetCells());
    SetupColumnForGeoPositionalData(other->GetGeoPositionalRole(), other->GetGeoPositionalDisplayType());
}

long GColumn::Message(GMsg::EMessage message, void* data)
{
    switch (message)
    {
    case GMsg::kDebugTrace:
        DebugTrace();
        return 0;

    case GMsg::kGetName:
    case GMsg::kGetColumnName:
        if (GSTD_ASSERT(data != nullptr))
            *static_cast<cppstring*>(data) = GetName();
        return 0;

    case GMsg::kGetUnits:
        if (GSTD_ASSERT(data != nullptr))
            *static_cast<cppstring*>(data) = GetUnits();
        return 0;

    case GMsg::kDependentObjectChanged:
    case GMsg::kRecalculate:
    case GMsg::kRunStored:
    case GMsg::kDataChanged:
    case GMsg::kObjectChanged:
        DependentObjectChanged(message, static_cast<GStdObject*>(data));
        return 0;

    case GMsg::kColumnDataChanged:
        if (data)
            DependentRowsChanged(*static_cast<const SColumnDataChange*>(data));
        return 0;

    case GMsg::kReplayStarting:
        if (GStdObject* source = ReplayedFilterSource(data))
            source->SetAcceptingBroadcasts(false);
        return 0;

    case GMsg::kReplayStopped:
        if (GStdObject* source = ReplayedFilterSource(data))
        {
            source->SetAcceptingBroadcasts(true);
            // The source recomputes all of its data on this message.
            source->Message(GMsg::kGenerateData, nullptr);
        }
        return 0;

    case GMsg::kCollectionStarting:
    {
        std::int32_t mode = 0;
        const auto* dataSet = dynamic_cast<const GDataSet*>(GetParent());
        if (dataSet && dataSet->IsLatest() && GDataCollectionQueries::GetUserCollectMode(&mode))
            SetLastDataCollectedMode(static_cast<std::uint32_t>(mode));
        return 0;
    }

    case GMsg::kObjectDeleted:
        if (data)
            DependentObjectDeleted(*static_cast<const StdIDT*>(data));
        return 0;

    case GMsg::kWillBeDeleted:
        // A calculation exists only for its columns.
        if (GStdObject* source = GetDataSourcePtr(); source && IsDataFilterSourceType(source->GetType()))
            source->DeleteSelf();
        return 0;

    case GMsg::kDeleteAllCells:
        DeleteAllCells(true);
        return 0;

    case GMsg::kDocumentRead:
    case GMsg::kDocumentCreated:
        PostFileRead();
        return 0;

    case GMsg::kCollectionAppendStart:
        SetStartCollectIndex(GetNumberOfCells());
        return 0;

    case GMsg::kCollectionFreshStart:
        SetStartCollectIndex(0);
        return 0;

    case GMsg::kWillWriteDocument:
        SetWriteCells(false);
        return 0;

    case GMsg::kDidWriteDocument:
        SetWriteCells(true);
        return 0;

    case GMsg::kWriteToStream:
        WriteToXMBLStream(static_cast<std::wostream*>(data));
        return 0;

    case GMsg::kObjectIDChanged:
    {
        const auto* pair = static_cast<const SStdIDPair*>(data);
        if (!GSTD_ASSERT(pair != nullptr))
            return 0;
        if (pair->first == GetID())
            GDataSharingNotices::ObjectWillChangeID(pair->first, pair->second);
        GQLBData::Message(message, data);
        if (pair->first != 0)
        {
            if (m_nErrorColumnID == pair->first)
                m_nErrorColumnID = pair->second;
            if (m_nDisplayPPColumnID == pair->first)
                m_nDisplayPPColumnID = pair->second;
        }
        return 0;
    }

    default:
        return GQLBData::Message(message, data);
    }
}

void GColumn::DebugTrace()
{
    GQLBData::DebugTrace();
    std::wostringstream text;
    text << L"    Num Cells: " << GetNumberOfCells() << L" Num Valid Cells: " << GetNumValidCells() << kOSNewlineChar;
    text << L"    Min: " << m_cellCaches.min << L" Max: " << m_cellCaches.max << L" CheckSorted: "
         << (m_cellCaches.sortednessStale ? 1 : 0) << L" Sorted: " << (m_cellCaches.sorted ? 1 : 0) << kOSNewlineChar;
    text << L"    Locked: " << (IsProtected() ? 1 : 0) << L" TreatAsText: " << (IsTreatAsText() ? 1 : 0)
         << kOSNewlineChar;
    text << L"    NumDependentPoints: " << GetNumDependentPoints() << L"MatchTag " << GetMatchTag() << kOSNewlineChar;
    text << L"    SensorColumn " << (IsSensorColumn() ? 1 : 0) << L" SensorInputColumn "
         << (IsSensorInputColumn() ? 1 : 0) << kOSNewlineChar;
    if (HasDataSource())
        text << L"    DataSourceID " << GetDataSourceID() << kOSNewlineChar;
    GUtils::Trace(text.str(), nullptr, nullptr, -1);
}

void GColumn::SetVisible(bool visible)
{
    if (visible == IsVisible())
        return;
    GQLBData::SetVisible(visible);
    StdIDT id = GetID();
    Broadcast(GMsg::kColumnVisibilityChanged, &id);
}

void GColumn::DeleteData()
{
    DeleteCells(0, kNoCellRow);
}

bool GColumn::SetPrecision(int precision)
{
    m_bResetPrecisionFromCollectionDelta = false;
    return GQLBData::SetPrecision(precision);
}

// ---- Type predicates ----

bool GColumn::IsDataSourceOfType(EStdObjectType type) const
{
    return HasDataSource() && GetStdObjectType(GetDataSourceID()) == type;
}

bool GColumn::IsUserCalculatedColumn() const { return IsDataSourceOfType(kSourceCalcColumnType); }
bool GColumn::IsHistogram() const { return IsDataSourceOfType(kSourceHistogramType); }
bool GColumn::IsFFT() const { return IsDataSourceOfType(kSourceFFTType); }

bool GColumn::IsCalculatedColumn() const
{
    return IsUserCalculatedColumn() || IsHistogram() || IsFFT();
}

bool GColumn::IsEWEColumn() const
{
    return m_sMatchTag.find(k_sIdentifierEWE) != cppstring::npos;
}

bool GColumn::IsEWEColumn(int entryColumnIndex) const
{
    return m_sMatchTag == k_sIdentifierEWE + std::to_wstring(static_cast<long long>(entryColumnIndex) + 1);
}

bool GColumn::IsSpectrometerSensorColumn() const
{
    return IsSensorInputColumn() && GDataCollectionQueries::IsSpectrometerColumn(GetID());
}

bool GColumn::IsDataFilterSourceType(EStdObjectType type)
{
    return type == kSourceCalcColumnType || type == kSourceHistogramType || type == kSourceFFTType;
}

GStdObject* GColumn::ReplayedFilterSource(const void* replayedColumns) const
{
    const auto* ids = static_cast<const std::vector<StdIDT>*>(replayedColumns);
    if (!ids || !IsCalculatedColumn() || std::find(ids->begin(), ids->end(), GetID()) == ids->end())
        return nullptr;
    GStdObject* source = GetDataSourcePtr();
    return source && IsDataFilterSourceType(source->GetType()) ? source : nullptr;
}

bool GColumn::IsTimeOfDayDataType() const
{
    return m_nDataType == kColumnDataTypeDate || m_nDataType == kColumnDataTypeDateAndTime ||
           m_nDataType == kColumnDataTypeTimeOfDay;
}

// ---- Precision and point markers ----

void GColumn::SetPrecisionRelatedFlags(int precision)
{
    if (precision < 0)
    {
        SetPrecision(0);
        SetPrecisionDecimal(true);
        SetAutomaticDecimal(true);
        // The present values raise the precision as they need.
        const CellRow count = GetNumberOfCells();
        for (CellRow row = 0; row < count; ++row)
            if (IsCellValidValue(row))
                CheckAutomaticDecimal(GetCellValue(row));
    }
    else
    {
        SetPrecision(precision);
        SetPrecisionDecimal(true);
        SetAutomaticDecimal(false);
    }
}

int GColumn::GetValidDisplayInterval(int interval)
{
    const std::uint64_t first = QLBResourceStrings::GetStringIndexByKey(L"IDSX_PP_INTERVAL_AUTOMATIC");
    const std::uint64_t last = QLBResourceStrings::GetStringIndexByKey(L"IDSX_PP_INTERVAL_LAST");
    int result = 1;
    long long bestDistance = 10000;
    if (first == static_cast<std::uint64_t>(-1) || last == static_cast<std::uint64_t>(-1) || last <= first)
        return result;
    for (std::uint64_t index = first + 1; index < last; ++index)
    {
        const long value = GTextUtils::CPPStringToLong(QLBResourceStrings::GetStringByIndex(index));
        const long long distance = std::llabs(static_cast<long long>(interval) - value);
        if (distance <= bestDistance)
        {
            result = static_cast<int>(value);
            bestDistance = distance;
        }
        if (bestDistance == 0)
            break;
    }
    return result;
}

double GColumn::GetPointProtectorLogicalSize(EPointProtectorSize size)
{
    static const std::array<double, 5> sizes = []
    {
        std::array<double, 5> table{};
        const std::uint64_t first = QLBResourceStrings::GetStringIndexByKey(L"IDSX_PP_SIZE_SIZE0");
        for (std::size_t k = 0; k < table.size(); ++k)
        {
            double value = std::nan("");
            if (first != static_cast<std::uint64_t>(-1))
                GTextUtils::IsEnglishStringRealNumber(QLBResourceStrings::GetStringByIndex(first + k), &value);
            table[k] = GUtils::OSIsValidNumber(value) ? value : 0.1;
        }
        return table;
    }();
    if (!GSTD_ASSERT(size >= kPPSize0 && size <= kPPSize4))
        return sizes[kPPSize2];
    return sizes[static_cast<std::size_t>(size)];
}

bool GColumn::IsPPStyleEmpty(EPointProtectorStyle style)
{
    return style == kPointProtectorNone || (style >= kPointProtectorHollowCircle && style <= kPointProtectorPlus);
}

// ---- Accessors with side effects ----

bool GColumn::SetErrorValue(double value)
{
    const double old = m_fErrorValue;
    m_fErrorValue = value;
    return old != value || std::isnan(old) || std::isnan(value);
}

