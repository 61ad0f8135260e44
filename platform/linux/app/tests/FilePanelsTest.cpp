#include <gtest/gtest.h>

#include <QDialog>
#include <QFileDialog>
#include <QImageReader>
#include <QStringList>
#include <QVariant>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "PlatformHooks.h"
#include "TestEnvironment.h"
#include "app/GraphoniAppController.h"
#include "fileio/GFileRef.h"
#include "fileio/GFileRefPanels.h"
#include "fileio/MFileUtils.h"
#include "fileio/NSArray+FileExtensions.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "text/QLBStringConversion.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InFilePanelsTest
{
namespace
{
using GUTF8Text::Wide;
}  // namespace

// Readable failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace
{

// What the stand-in user saw of the last panel, and what it does.
struct SPanelSeen
{
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QString title;
    QString directory;
    QStringList nameFilters;
    QStringList proposed;  // the names filled in
    int modalCount = -1;
};
SPanelSeen s_seen;
QString s_choice;  // empty: cancel
int s_panels = 0;

int StandInUser(QFileDialog& panel)
{
    ++s_panels;
    s_seen.acceptMode = panel.acceptMode();
    s_seen.fileMode = panel.fileMode();
    s_seen.title = panel.windowTitle();
    s_seen.directory = panel.directory().absolutePath();
    s_seen.nameFilters = panel.nameFilters();
    s_seen.proposed = panel.selectedFiles();
    s_seen.modalCount = GraphoniAppController::appController()->modalDialogCount();
    if (s_choice.isEmpty())
        return QDialog::Rejected;
    panel.selectFile(s_choice);
    return QDialog::Accepted;
}

class FilePanels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_seen = SPanelSeen();
        s_choice.clear();
        s_panels = 0;
        m_folder = GraphoniTest::TemporaryHome() + "/panels";
        std::filesystem::create_directories(m_folder + "/sub");
        std::ofstream(m_folder + "/run.gmbl") << "x";
    }
    QString Path(const std::string& name) const { return QString::fromStdString(m_folder + "/" + name); }

    GraphoniAppController m_controller;  // counts the modal dialogs
    GraphoniTest::PanelResponderScope m_user{&StandInUser};
    std::string m_folder;
};
}  // namespace

TEST(FileExtensions, ListsOfEachKind)
{
    EXPECT_EQ(NSArrayFileExtensions::arrayWithFileType(kFileTypeDocument), (QStringList{"GMBL", "NMBL", "gmbl", "nmbl"}));
    EXPECT_EQ(NSArrayFileExtensions::arrayWithFileType(kFileTypeText), (QStringList{"txt", "text"}));
    EXPECT_EQ(NSArrayFileExtensions::arrayWithFileType(kFileTypeNexbenchDocument), (QStringList{"nmbl"}));
    EXPECT_EQ(NSArrayFileExtensions::arrayWithFileType(kFileTypeCSV), (QStringList{"csv"}));
    EXPECT_EQ(NSArrayFileExtensions::arrayWithFileType(kFileTypeAllDocuments),
              (QStringList{"CMBL", "XMBL", "GMBL", "VM3", "cmbl", "xmbl", "gmbl", "vm3", "nmbl"}));
    EXPECT_FALSE(NSArrayFileExtensions::arrayWithFileType(7).has_value());
    EXPECT_FALSE(NSArrayFileExtensions::arrayWithFileType(-1).has_value());

    // Pictures are what the image readers here open, each once.
    const std::optional<QStringList> pictures = NSArrayFileExtensions::arrayWithFileType(kFileTypePicture);
    ASSERT_TRUE(pictures.has_value());
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        EXPECT_TRUE(pictures->contains(QString::fromLatin1(format).toLower()));
    EXPECT_TRUE(pictures->contains("png"));
    QStringList once = *pictures;
    EXPECT_EQ(once.removeDuplicates(), 0);
    const std::optional<QStringList> movies = NSArrayFileExtensions::arrayWithFileType(kFileTypeMovie);
    ASSERT_TRUE(movies.has_value());
    EXPECT_TRUE(movies->contains("mov"));
    EXPECT_TRUE(movies->contains("mp4"));

    EXPECT_EQ(MFileUtils::GetThisAppCreatorCode(), 0x4770684Cu);   // "GphL"
    EXPECT_EQ(MFileUtils::GetThisAppFileTypeCode(), 0x474D424Cu);  // "GMBL"
}

TEST_F(FilePanels, OpenPanelChoosesAFileOfTheKind)
{
    GFileRef chosen(L"/kept/when/cancelled");
    EXPECT_FALSE(GFileRef::OSUserSelectFile(Wide(m_folder + "/sub"), &chosen, L"Open a lab", kFileTypeDocument));
    EXPECT_EQ(chosen.GetFilePath(), L"/kept/when/cancelled");
    EXPECT_EQ(s_seen.acceptMode, QFileDialog::AcceptOpen);
    EXPECT_EQ(s_seen.fileMode, QFileDialog::ExistingFile);
    EXPECT_EQ(s_seen.title, "Open a lab");
    EXPECT_EQ(s_seen.directory, Path("sub"));
    EXPECT_EQ(s_seen.nameFilters, (QStringList{"*.GMBL *.NMBL *.gmbl *.nmbl"}));
    EXPECT_EQ(s_seen.modalCount, 1);
    EXPECT_EQ(m_controller.modalDialogCount(), 0);

    s_choice = Path("run.gmbl");
    chosen.SetStationery(true);
    EXPECT_TRUE(GFileRef::OSUserSelectGraphoniProFile(Wide(m_folder), &chosen, L"", kFileTypeDocument));
    EXPECT_EQ(chosen.GetFilePath(), Wide(m_folder + "/run.gmbl"));
    EXPECT_TRUE(chosen.IsStationery());  // only the path changes
    EXPECT_EQ(m_controller.modalDialogCount(), 0);

    // A kind without a list shows every file.
    EXPECT_TRUE(GFileRef::OSUserSelectFile(Wide(m_folder), &chosen, L"", static_cast<EFileType>(9)));
    EXPECT_TRUE(s_seen.nameFilters.isEmpty() || s_seen.nameFilters == QStringList{"All Files (*)"});
}

TEST_F(FilePanels, SavePanelProposesANameAndAddsTheExtension)
{
    // A new document is proposed under the default name.
    GFileRef file;
    s_choice = Path("Results");
    cppstring title = L"Save As";
    EXPECT_TRUE(GFileRef::OSUserPutNewFile(Wide(m_folder), kFileTypeDocument, &file, &title));
    EXPECT_EQ(s_seen.acceptMode, QFileDialog::AcceptSave);
    EXPECT_EQ(s_seen.title, "Save As");
    EXPECT_EQ(s_seen.nameFilters, (QStringList{"*.gmbl"}));
    ASSERT_EQ(s_seen.proposed.size(), 1);
    // The panel shows the name as it would save it, with the kind's extension.
    EXPECT_EQ(s_seen.proposed[0],
              Path(QStringFromCppString(QLBResourceStrings::StringValueForKey(L"IDSX_FILE_DEFAULT_NAME")).toStdString()) +
                  ".gmbl");
    EXPECT_EQ(s_seen.modalCount, 1);
    EXPECT_EQ(file.GetFilePath(), Wide(m_folder + "/Results.gmbl"));

    // A document with a path is proposed under its own name; a template is not.
    GFileRef existing(Wide(m_folder + "/run.gmbl").c_str());
    s_choice.clear();
    EXPECT_FALSE(GFileRef::OSUserPutNewFile(Wide(m_folder + "/sub"), kFileTypeDocument, &existing, nullptr));
    EXPECT_EQ(s_seen.proposed, (QStringList{Path("run.gmbl")}));
    EXPECT_EQ(existing.GetFilePath(), Wide(m_folder + "/run.gmbl"));
    existing.SetStationery(true);
    EXPECT_FALSE(GFileRef::OSUserPutNewFile(Wide(m_folder + "/sub"), kFileTypeDocument, &existing, nullptr));
    EXPECT_EQ(s_seen.proposed, (QStringList{Path("sub/Untitled.gmbl")}));
    EXPECT_EQ(m_controller.modalDialogCount(), 0);

    // Which names keep their extension.
    struct SCase
    {
        EFileType kind;
        const char* typed;
        const char* saved;
    };
    const SCase cases[] = {
        {kFileTypeDocument, "a.gmbl", "a.gmbl"},   {kFileTypeDocument, "a.GMBL", "a.GMBL"},
        {kFileTypeDocument, "a.txt", "a.txt.gmbl"}, {kFileTypeText, "b", "b.txt"},
        {kFileTypeText, "b.text", "b.text"},        {kFileTypeText, "b.dat", "b.dat"},
        {kFileTypeCSV, "c", "c.csv"},               {kFileTypeNexbenchDocument, "d.gmbl", "d.gmbl.nmbl"},
    };
    for (const SCase& c : cases)
    {
        GFileRef saved;
        s_choice = Path(c.typed);
        EXPECT_TRUE(GFileRef::OSUserPutNewFile(Wide(m_folder), c.kind, &saved, nullptr));
        EXPECT_EQ(saved.GetFilePath(), Wide(m_folder + "/" + c.saved)) << c.typed;
    }
}

TEST_F(FilePanels, FolderPanelGivesAPathEndingWithASlash)
{
    GFileRef chosen;
    s_choice = Path("sub");
    EXPECT_TRUE(GFileRef::OSUserSelectDirectory(&chosen));
    EXPECT_EQ(s_seen.fileMode, QFileDialog::Directory);
    EXPECT_EQ(chosen.GetFilePath(), Wide(m_folder + "/sub/"));
    EXPECT_EQ(s_seen.modalCount, 1);

    s_choice.clear();
    EXPECT_FALSE(GFileRef::OSUserSelectDirectory(&chosen));
    EXPECT_EQ(chosen.GetFilePath(), Wide(m_folder + "/sub/"));
    EXPECT_EQ(m_controller.modalDialogCount(), 0);
}

TEST(StoredFileReferences, TextsAndAliasBytesAreThePath)
{
    GFileRef ref(L"/before");
    ref.SetStationery(true);
    const QVariant text(QStringLiteral("/labs/\u00e9t\u00e9.gmbl"));
    EXPECT_TRUE(ref.OSAssignCFTypeRef(&text));
    EXPECT_EQ(ref.GetFilePath(), L"/labs/\u00e9t\u00e9.gmbl");
    EXPECT_TRUE(ref.IsStationery());

    const QVariant alias(QByteArray("/labs/alias \xC3\xA4.gmbl"));
    EXPECT_TRUE(ref.OSAssignCFTypeRef(&alias));
    EXPECT_EQ(ref.GetFilePath(), L"/labs/alias \u00e4.gmbl");

    const QVariant number(42);
    EXPECT_TRUE(ref.OSAssignCFTypeRef(&number));
    EXPECT_TRUE(ref.OSAssignCFTypeRef(nullptr));
    EXPECT_EQ(ref.GetFilePath(), L"/labs/alias \u00e4.gmbl");
}
}  // namespace InFilePanelsTest
