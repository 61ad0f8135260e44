#include "data/GXDrawing_Text.h"

#include <algorithm>
#include <cmath>

#include "core/GUtils.h"
#include "data/GColumn.h"
#include "data/GQLBData.h"
#include "gx/GXColor.h"
#include "gx/GXDrawing.h"
#include "gx/GXStTextPen.h"
#include "text/QLBResourceStrings.h"

namespace
{
constexpr int kNumAbbreviationLevels = 6;

cppstring FirstCharacter(const cppstring& text)
{
    return text.substr(0, 1);
}

// The text of one piece at an abbreviation level, separator not included.
cppstring PieceTextAtLevel(const GQLBData* data, int level)
{
    const auto* column = data->GetType() == kColumnType ? dynamic_cast<const GColumn*>(data) : nullptr;
    switch (level)
    {
    case 0:
        return column ? column->GetNameWithUnits() : data->GetName();
    case 1:
        return column ? column->GetShortNameWithUnits() : data->GetName();
    case 2:
        return data->GetName();
    case 3:
        return data->GetShortName();
    default:
        return FirstCharacter(data->GetShortName());
    }
}

cppstring SeparatorAtLevel(int level)
{
    switch (level)
    {
    case 0:
        return L"   ";
    case 2:
        return L"  ";
    case 5:
        return cppstring();
    default:
        return QLBResourceStrings::StringValueForKey(L"IDSX_SPACE");
    }
}

// Same name and short name, and for two columns the same units too.
bool IsDuplicate(const GQLBData* a, const GQLBData* b)
{
    if (!a || !b || a->GetName() != b->GetName() || a->GetShortName() != b->GetShortName())
        return false;
    const auto* columnA = dynamic_cast<const GColumn*>(a);
    const auto* columnB = dynamic_cast<const GColumn*>(b);
    if (columnA && columnB)
        return columnA->GetUnits() == columnB->GetUnits();
    return true;
}

const GQLBData* DataObjectForID(unsigned long id)
{
    GStdObject* object = GStdObject::GetStdObjectPtr(id);
    if (!object)
        return nullptr;
    if (object->GetType() == kColumnType)
        GSTD_ASSERT(dynamic_cast<GColumn*>(object) != nullptr);
    return dynamic_cast<const GQLBData*>(object);
}
}  // namespace

std::vector<SDisplayString> GXDrawingText::XGenerateMultiColumnDisplayStrings(GXDrawingContext* context,
                                                                              const std::vector<unsigned long>& ids,
                                                                              double maxWidth, GFontSpec* font)
{
    // Like columns (same name, short name and units) share one piece, at the place of the last.
    std::vector<const GQLBData*> objects;
    objects.reserve(ids.size());
    for (unsigned long id : ids)
        objects.push_back(DataObjectForID(id));

    std::vector<unsigned long> kept;
    std::vector<unsigned long> repeats;
    for (std::size_t i = 0; i < ids.size(); ++i)
    {
        bool duplicated = false;
        for (std::size_t j = i + 1; j < ids.size(); ++j)
        {
            if (IsDuplicate(objects[i], objects[j]))
            {
                repeats.push_back(ids[j]);
                duplicated = true;
                break;
            }
        }
        if (!duplicated)
            kept.push_back(ids[i]);
    }

    std::vector<const GQLBData*> pieceObjects;
    std::vector<SDisplayString> pieces;
    for (unsigned long id : kept)
    {
        const GQLBData* data = DataObjectForID(id);
        if (!data)
            continue;
        pieceObjects.push_back(data);
        SDisplayString piece;
        // A piece standing for several like columns cannot take any one of their colours.
        const bool repeated = std::find(repeats.begin(), repeats.end(), id) != repeats.end();
        piece.colour = repeated ? GXColor::GetStandardColor(kColorBlack) : data->GetColor();
        pieces.push_back(piece);
    }

    GXStTextPen pen(context, font);
    for (int level = 0; level < kNumAbbreviationLevels; ++level)
    {
        const cppstring separator = SeparatorAtLevel(level);
        for (std::size_t k = 0; k < pieces.size(); ++k)
        {
            pieces[k].text = PieceTextAtLevel(pieceObjects[k], level);
            if (k + 1 < pieces.size())
                pieces[k].text += separator;
            pieces[k].extent = pen.OSGetDrawAtPointExtent(pieces[k].text);
        }
        if (XTotalDisplayStringsExtents(pieces).x <= maxWidth)
            return pieces;
    }

    // Even the initials do not fit: an ellipsis replaces the tail, moving towards the front.
    const cppstring ellipsis = QLBResourceStrings::StringValueForKey(L"IDSX_ELLIPSIS");
    const SRealPoint ellipsisExtent = pen.OSGetDrawAtPointExtent(ellipsis);
    for (std::size_t u = pieces.size(); u-- > 0;)
    {
        if (u + 1 < pieces.size())
        {
            pieces[u + 1].text = QLBResourceStrings::StringValueForKey(L"IDSX_BLANK");
            pieces[u + 1].extent = SRealPoint(0.0, 0.0);
        }
        pieces[u].text = ellipsis;
        pieces[u].extent = ellipsisExtent;
        if (XTotalDisplayStringsExtents(pieces).x <= maxWidth)
            return pieces;
    }
    return {};
}

SRealPoint GXDrawingText::XTotalDisplayStringsExtents(const std::vector<SDisplayString>& strings)
{
    SRealPoint total(0.0, 0.0);
    for (const SDisplayString& piece : strings)
    {
        total.x += piece.extent.x;
        total.y = std::max(total.y, piece.extent.y);
    }
    return total;
}

EStackedText GXDrawingText::XDrawBestFit2LinesText(GXDrawingContext* context, const GRealRect& rect,
                                                   const cppstring& text1, const cppstring& text2, GFontSpec font,
                                                   EStackedText stacked)
{
    const double width = rect.Width();
    const double height = rect.Height();
    const cppstring oneLine = text1 + L" " + text2;

    SRealPoint extent1;
    SRealPoint extent2;
    SRealPoint extentLine;
    {
        GXStTextPen pen(context, &font);
        extent1 = pen.OSGetDrawAtPointExtent(text1);
        extent2 = pen.OSGetDrawAtPointExtent(text2);
        extentLine = pen.OSGetDrawAtPointExtent(oneLine);
    }

    bool twoLines = stacked == kStackedTextTwoLines;
    if (stacked == kStackedTextBestFit)
    {
        const double target = width / height;
        const double lineMismatch = std::fabs(extentLine.x / extentLine.y - target);
        const double stackMismatch = std::fabs(std::max(extent1.x, extent2.x) / (extent1.y + extent2.y) - target);
        twoLines = lineMismatch > stackMismatch;
    }

    double scale = 0.0;
    if (twoLines)
        scale = std::min({(height / 2.0) / extent1.y, (height / 2.0) / extent2.y, width / extent1.x,
                          width / extent2.x});
    else
        scale = std::min(height / extentLine.y, width / extentLine.x);

    font.SetFontSize(static_cast<int>(font.GetFontSize() * scale));
    font.SetFontJustification(kTextJustifyCenter);
    font.SetFontVerticalJustification(kTextVerticalJustifyCenter);
    GXStTextPen pen(context, &font);
    if (twoLines)
    {
        GRealRect half(rect.TopLeft().x, rect.TopLeft().y, rect.BottomRight().x, rect.TopLeft().y + height / 2.0);
        pen.OSDrawInRect(text1, half, rect);
        half.Offset(0.0, height / 2.0);
        pen.OSDrawInRect(text2, half, rect);
        return kStackedTextTwoLines;
    }
    pen.OSDrawInRect(oneLine, rect, rect);
    return kStackedTextOneLine;
}

std::vector<cppstring> GXDrawingText::XFindIdealStringVector(const std::vector<cppstring>& longStrings,
                                                             const std::vector<double>& longWidths,
                                                             const std::vector<cppstring>& shortStrings,
                                                             const std::vector<double>& shortWidths,
                                                             double separatorWidth, double idealWidth,
                                                             double* totalWidth)
{
    const std::size_t count = longStrings.size();
    const bool sameLengths =
        longWidths.size() == count && shortStrings.size() == count && shortWidths.size() == count;
    GSTD_ASSERT(sameLengths);
    if (count == 0 || !sameLengths)
        return {};

    std::vector<bool> useShort(count, false);
    std::size_t nextToShorten = 0;
    for (;;)
    {
        double total = separatorWidth * static_cast<double>(count - 1);
        for (std::size_t k = 0; k < count; ++k)
            total += useShort[k] ? shortWidths[k] : longWidths[k];
        if (totalWidth)
            *totalWidth = total;
        if (total <= idealWidth || nextToShorten >= count)
            break;
        useShort[nextToShorten++] = true;
    }

    std::vector<cppstring> result;
    result.reserve(count);
    for (std::size_t k = 0; k < count; ++k)
        result.push_back(useShort[k] ? shortStrings[k] : longStrings[k]);
    return result;
}
