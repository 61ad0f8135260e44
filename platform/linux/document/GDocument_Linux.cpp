#include <QFileInfo>
#include <QMainWindow>
#include <QString>

#include "core/MCApplicationState.h"
#include "document/GDocument.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
QString ToQString(const cppstring& text)
{
    return QString::fromStdString(GTextUtils::ConvertUTF16WideStringToUTF8String(text));
}
}  // namespace

void GDocument::OSSetFileName(const cppstring& name)
{
    QMainWindow* window = MCApplicationState::MainWindow();
    if (window == nullptr)
        return;
    const QString title = name.empty() ? ToQString(QLBResourceStrings::StringValueForKey(L"IDSX_FILE_DEFAULT_NAME"))
                                       : QFileInfo(ToQString(name)).fileName();
    // "[*]" is where the window shows its edited mark.
    window->setWindowTitle(title + QStringLiteral("[*]"));
}

void GDocument::OSUpdateUserFileNameDisplay()
{
    QMainWindow* window = MCApplicationState::MainWindow();
    if (window == nullptr)
        return;
    const QString path = ToQString(GetFilePath());
    if (!path.isEmpty() && QFileInfo::exists(path))
    {
        window->setWindowFilePath(path);
        window->setWindowTitle(QFileInfo(path).fileName() + QStringLiteral("[*]"));
    }
    else
    {
        window->setWindowFilePath(QString());
        window->setWindowTitle(ToQString(QLBResourceStrings::StringValueForKey(L"IDSX_FILE_DEFAULT_NAME")) +
                               QStringLiteral("[*]"));
    }
    window->setWindowModified(IsDirty());
}
