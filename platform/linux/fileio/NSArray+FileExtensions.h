#pragma once

#include <QStringList>

#include <optional>

// The file-name extensions (without dot) of each EFileType, in the order the open and save
// panels offer them.
class NSArrayFileExtensions
{
public:
    NSArrayFileExtensions() = delete;

    // No list (nullopt) for a value outside the kinds: a panel then accepts every file. Pictures
    // are the formats Qt's image readers open here; movies the containers the FFmpeg-based
    // movie layer opens.
    static std::optional<QStringList> arrayWithFileType(int kind);

    // The movie containers, a fixed list: FFmpeg has no cheap way to ask which of its demuxers
    // go with which file names.
    static QStringList movieFileTypes();
    // The formats QImageReader reads, each once, in lower case.
    static QStringList imageFileTypes();
};
