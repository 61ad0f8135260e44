// The paths the program takes from its command line (main through
// GraphoniAppController::filesFromCommandLine): the input is the command line, its arguments
// separated by zero bytes (the program's path first), decoded as Qt decodes them. The files go to
// a running copy as a launch message, which that copy reads back (filesFromLaunchMessage).
//
// Handing over loses or alters no file: the running copy reads back exactly the absolute paths of
// the files that a message can carry (a path holding a line feed cannot be, nor can one longer
// than the reader takes), and the flag argument never reaches it as a file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "FuzzSupport.h"
#include "app/GraphoniAppController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::SetUp();
    QStringList arguments;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size; ++i)
    {
        if (i == size || data[i] == 0)
        {
            arguments.append(QString::fromLocal8Bit(reinterpret_cast<const char*>(data + start),
                                                    static_cast<qsizetype>(i - start)));
            start = i + 1;
        }
    }
    bool quitAfterStart = false;
    const QStringList files = GraphoniAppController::filesFromCommandLine(arguments, &quitAfterStart);
    if (files.contains(QStringLiteral("--quit-after-start")) ||
        quitAfterStart != arguments.mid(1).contains(QStringLiteral("--quit-after-start")))
    {
        std::fprintf(stderr, "command line: the flag was taken for a file or lost\n");
        std::abort();
    }

    QStringList carried;
    for (const QString& file : files)
    {
        const QString path = QFileInfo(file).absoluteFilePath();
        const QByteArray line = path.toUtf8();
        if (!line.isEmpty() && !line.contains('\n') && line.size() <= 16 * 1024)
            carried.append(path);
    }
    if (GraphoniAppController::filesFromLaunchMessage(GraphoniAppController::launchMessage(files)) != carried)
    {
        std::fprintf(stderr, "command line: the running copy reads other files than were handed over\n");
        std::abort();
    }
    return 0;
}
