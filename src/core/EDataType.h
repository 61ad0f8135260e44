#pragma once

// The kind of data that is dragged or pasted. Each kind has its own payload and its own
// pasteboard name (GUtils::StringRepresentationOfEDataType).
enum EDataType : int
{
    kDataTypeText = 0,         // a text
    kDataTypeDataObjects = 2   // a list of data-world object IDs (columns, data sets)
};
