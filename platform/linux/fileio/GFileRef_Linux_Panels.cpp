#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <optional>

#include "core/MCApplicationState.h"
#include "fileio/GFileRef.h"
#include "fileio/GFileRefPanels.h"
#include "fileio/NSArray+FileExtensions.h"
#include "text/GHook.h"
#include "text/QLBResourceStrings.h"
#include "text/QLBStringConversion.h"

namespace
{
// Runs the panel as a counted modal dialog, so service timers and deferred open requests wait
// meanwhile.
bool RunPanel(QFileDialog& panel)
{
    const MCApplicationState::ModalScope modal;
    const GFileRefPanels::PanelResponder responder = GHook<GFileRefPanels::SPanelResponder>::Get().respond;
    const int answer = responder ? responder(panel) : panel.exec();
    return answer == QDialog::Accepted;
}

// One filter of the allowed extensions; without a list every file is shown.
void SetAllowedFileTypes(QFileDialog& panel, const std::optional<QStringList>& types)
{
    if (!types || types->isEmpty())
    {
        panel.setNameFilters(QStringList());
        panel.setDefaultSuffix(QString());
        return;
    }
    QStringList patterns;
    for (const QString& type : *types)
        patterns.append(QStringLiteral("*.") + type);
    panel.setNameFilter(patterns.join(QLatin1Char(' ')));
    panel.setDefaultSuffix(types->first());
}

QString FirstChosen(const QFileDialog& panel) { return panel.selectedFiles().value(0); }
}  // namespace

bool GFileRef::OSUserSelectFile(const cppstring& startFolder, GFileRef* chosen, const cppstring& title,
                                EFileType kind)
{
    QFileDialog panel;
    panel.setAcceptMode(QFileDialog::AcceptOpen);
    panel.setFileMode(QFileDialog::ExistingFile);
    if (!title.empty())
        panel.setWindowTitle(QStringFromCppString(title));
    panel.setDirectory(QStringFromCppString(startFolder));
    SetAllowedFileTypes(panel, NSArrayFileExtensions::arrayWithFileType(kind));

    if (!RunPanel(panel))
        return false;
    const QString path = FirstChosen(panel);
    if (path.isEmpty())
        return false;
    if (chosen)
        chosen->SetFilePath(CppStringFromQString(path));
    return true;
}

bool GFileRef::OSUserSelectGraphoniProFile(const cppstring& startFolder, GFileRef* chosen, const cppstring& title,
                                           EFileType kind)
{
    return OSUserSelectFile(startFolder, chosen, title, kind);
}

bool GFileRef::OSUserPutNewFile(const cppstring& startFolder, EFileType kind, GFileRef* file, cppstring* title)
{
    QFileDialog panel;
    panel.setAcceptMode(QFileDialog::AcceptSave);
    panel.setFileMode(QFileDialog::AnyFile);

    std::optional<QStringList> types = NSArrayFileExtensions::arrayWithFileType(kind);
    // Without "allows other types" a name must end with one of the kind's extensions.
    bool allowsOtherFileTypes = false;
    switch (kind)
    {
    case kFileTypeDocument:
        types = QStringList{QStringLiteral("gmbl")};
        break;
    case kFileTypeText:
    case kFileTypeCSV:
        allowsOtherFileTypes = true;
        break;
    default:
        break;
    }
    SetAllowedFileTypes(panel, types);

    cppstring proposedName = QLBResourceStrings::StringValueForKey(L"IDSX_FILE_DEFAULT_NAME");
    cppstring folder = startFolder;
    // A document is proposed under its own name and place; a new one or a template is not.
    if (file && !file->GetFilePath().empty() && !file->IsStationery())
    {
        proposedName = file->GetFileName();
        folder = file->GetFileFolder();
    }
    if (title && !title->empty())
        panel.setWindowTitle(QStringFromCppString(*title));
    if (!folder.empty())
        panel.setDirectory(QStringFromCppString(folder));
    panel.selectFile(QStringFromCppString(proposedName));

    if (!RunPanel(panel))
        return false;
    QString path = FirstChosen(panel);
    if (path.isEmpty())
        return false;
    if (types && !types->isEmpty())
    {
        const QString suffix = QFileInfo(path).suffix();
        if (!types->contains(suffix, Qt::CaseInsensitive) && (suffix.isEmpty() || !allowsOtherFileTypes))
            path += QLatin1Char('.') + types->first();
    }
    if (file)
        file->SetFilePath(CppStringFromQString(path));
    return true;
}

bool GFileRef::OSUserSelectDirectory(GFileRef* chosen)
{
    QFileDialog panel;
    panel.setAcceptMode(QFileDialog::AcceptOpen);
    panel.setFileMode(QFileDialog::Directory);
    panel.setOption(QFileDialog::ShowDirsOnly, true);

    if (!RunPanel(panel))
        return false;
    QString path = FirstChosen(panel);
    if (path.isEmpty())
        return false;
    // Folder paths are joined with names, so they end with "/".
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    if (chosen)
        chosen->SetFilePath(CppStringFromQString(path));
    return true;
}
