#include "fileio/NSArray+FileExtensions.h"
#include "text/GEdition.h"

#include <QByteArray>
#include <QImageReader>
#include <QString>

#include "fileio/EFileType.h"

std::optional<QStringList> NSArrayFileExtensions::arrayWithFileType(int kind)
{
    switch (kind)
    {
    case kFileTypeDocument:
        if (GEdition::kSupportVM4InFilters)
            return QStringList{"GMBL", "AMBL", "NMBL", "gmbl", "ambl", "nmbl"};
        return QStringList{"GMBL", "NMBL", "gmbl", "nmbl"};
    case kFileTypeText:
        return QStringList{"txt", "text"};
    case kFileTypeNexbenchDocument:
        return QStringList{"nmbl"};
    case kFileTypeMovie:
        return movieFileTypes();
    case kFileTypePicture:
        return imageFileTypes();
    case kFileTypeCSV:
        return QStringList{"csv"};
    case kFileTypeAllDocuments:
        if (GEdition::kSupportVM4InFilters)
            return QStringList{"CMBL", "XMBL", "GMBL", "AMBL", "SMBL", "VM3", "cmbl",
                               "xmbl", "gmbl", "ambl", "smbl", "vm3",  "nmbl"};
        return QStringList{"CMBL", "XMBL", "GMBL", "VM3", "cmbl", "xmbl", "gmbl", "vm3", "nmbl"};
    default:
        return std::nullopt;
    }
}

QStringList NSArrayFileExtensions::movieFileTypes()
{
    return QStringList{"mov", "mp4", "m4v", "avi", "mkv", "webm", "mpg", "mpeg", "ogv", "wmv", "flv", "3gp", "dv"};
}

QStringList NSArrayFileExtensions::imageFileTypes()
{
    QStringList types;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
    {
        const QString type = QString::fromLatin1(format).toLower();
        if (!types.contains(type))
            types.append(type);
    }
    return types;
}
