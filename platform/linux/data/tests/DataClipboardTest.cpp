// The data world's clipboard: the markup flavour under its own type, plain text beside it, and
// the plain-text export of copied data sets and loose columns.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <sstream>
#include <vector>

#include "DataWorldScene.h"
#include "data/GColumn.h"
#include "data/GDataSet.h"
#include "data/GDataWorld.h"
#include "fileio/GFileIO.h"
#include "objects/GTemporaryObjects.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataClipboardTest
{
namespace
{
void ClearClipboard()
{
    auto* image = new QMimeData;
    image->setImageData(QImage(2, 2, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(image);
}

TEST(DataClipboard, MarkupGoesThereAndBackUnderItsOwnType)
{
    ClearClipboard();
    EXPECT_FALSE(GDataWorld::OSDataObjectsAvailableInClipboard());
    cppstring markup = L"unchanged";
    EXPECT_FALSE(GDataWorld::OSDataObjectsMarkupFromClipboard(&markup));
    EXPECT_EQ(markup, L"unchanged");
    EXPECT_FALSE(GDataWorld::OSDataObjectsMarkupFromClipboard(nullptr));

    const cppstring written = L"<FileIDString>x</FileIDString>\n<Stop>End \u00b5 \U0001F600</Stop>\n";
    ASSERT_TRUE(GDataWorld::OSDataObjectsMarkupToClipboard(written, true));
    EXPECT_TRUE(GDataWorld::OSDataObjectsAvailableInClipboard());
    ASSERT_TRUE(GDataWorld::OSDataObjectsMarkupFromClipboard(&markup));
    EXPECT_EQ(markup, written);
    // Emptied first: the image is gone, and other programs see no text.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_FALSE(data->hasImage());
    EXPECT_FALSE(data->hasText());
}

TEST(DataClipboard, FlavoursAddedWithoutEmptyingKeepWhatIsThere)
{
    ASSERT_TRUE(GDataWorld::OSDataObjectsMarkupToClipboard(L"<Stop>1</Stop>", true));
    ASSERT_TRUE(GDataWorld::OSAddPlainTextToClipboard(L"plain \u00e9"));
    cppstring markup;
    ASSERT_TRUE(GDataWorld::OSDataObjectsMarkupFromClipboard(&markup));
    EXPECT_EQ(markup, L"<Stop>1</Stop>");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("plain \u00e9"));

    // Markup added beside text keeps the text.
    QGuiApplication::clipboard()->setText(QStringLiteral("text"));
    ASSERT_TRUE(GDataWorld::OSDataObjectsMarkupToClipboard(L"<Stop>2</Stop>", false));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("text"));
    ASSERT_TRUE(GDataWorld::OSDataObjectsMarkupFromClipboard(&markup));
    EXPECT_EQ(markup, L"<Stop>2</Stop>");
}

class DataObjectsTextExportTest : public ::testing::Test
{
protected:
    DataObjectsTextExportTest() { GFileIO::InitTagTypes(); }

    GDataSet* AddDataSet(const cppstring& name) { return GraphoniTest::AppendDataSet(&m_world, name); }

    GTemporaryObjects m_temporary;
    GDataWorld m_world{nullptr};
};

TEST_F(DataObjectsTextExportTest, WholeDataSetsComeFirstThenACopyOfTheLooseColumns)
{
    GDataSet* first = AddDataSet(L"First");
    GColumn* loose = GraphoniTest::AppendColumn(first, L"Loose", L"", {1, 2});
    GraphoniTest::AppendColumn(first, L"Other", L"", {3});
    GDataSet* second = AddDataSet(L"Second");
    GColumn* inside = GraphoniTest::AppendColumn(second, L"Inside", L"", {4});
    const StdIDVector ids{loose->GetID(), second->GetID(), inside->GetID()};
    ClearClipboard();

    ASSERT_EQ(m_world.DataObjectsToTextExport(&ids), 0);
    const cppstring text = GTextUtils::OSConvertReturnLineFeed(
        GTextUtils::ConvertUTF8StringToUTF16WideString(QGuiApplication::clipboard()->text().toStdString()));
    const cppstring format = QLBResourceStrings::StringValueForKey(L"IDSX_TALWICK_FORMAT2");
    // Two blocks: the whole second data set, then the temporary one with the loose column only.
    const std::size_t firstBlock = text.find(format);
    const std::size_t secondBlock = text.find(format, firstBlock + 1);
    ASSERT_EQ(firstBlock, 0u);
    ASSERT_NE(secondBlock, cppstring::npos);
    EXPECT_EQ(text.find(format, secondBlock + 1), cppstring::npos);
    const cppstring whole = text.substr(0, secondBlock);
    const cppstring copy = text.substr(secondBlock);
    EXPECT_NE(whole.find(L"\rSecond\rInside\r"), cppstring::npos);
    EXPECT_NE(copy.find(L"\rLoose\r"), cppstring::npos);
    EXPECT_NE(copy.find(L"\r1\r2\r"), cppstring::npos);
    EXPECT_EQ(copy.find(L"Other"), cppstring::npos);
    EXPECT_EQ(copy.find(L"\rFirst\r"), cppstring::npos);

    // The temporary data set and its copy are gone; the world is as it was.
    EXPECT_EQ(m_temporary.GetNumChildren(), 0u);
    EXPECT_EQ(m_world.GetNumChildren(), 2u);
    EXPECT_EQ(first->GetNumChildren(), 2u);
}

TEST_F(DataObjectsTextExportTest, CopyPutsTheMarkupAndThePlainTextOnTheClipboard)
{
    GDataSet* run = AddDataSet(L"Run");
    GColumn* column = GraphoniTest::AppendColumn(run, L"Wert", L"", {0.5, 1.5});
    GraphoniTest::AppendColumn(run, L"Other", L"", {9});

    EXPECT_EQ(m_world.DataObjectsToClipboard(nullptr), -1);
    // An empty list leaves the clipboard as it was.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    const StdIDVector none;
    EXPECT_EQ(m_world.DataObjectsToClipboard(&none), 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_FALSE(GDataWorld::OSDataObjectsAvailableInClipboard());

    const StdIDVector ids{column->GetID()};
    ASSERT_EQ(m_world.DataObjectsToClipboard(&ids), 0);
    cppstring markup;
    ASSERT_TRUE(GDataWorld::OSDataObjectsMarkupFromClipboard(&markup));
    EXPECT_EQ(markup.rfind(L"<FileIDString>", 0), 0u);
    EXPECT_NE(markup.find(L"<Stop>End of DataSets and Columns</Stop>"), cppstring::npos);
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith(QString::fromStdWString(QLBResourceStrings::StringValueForKey(L"IDSX_TALWICK_FORMAT2"))));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nWert\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("Other")));
    // Every write-on flag is back on.
    EXPECT_TRUE(run->IsWriteOn());
    for (GStdObject* child : run->GetChildPtrList())
        EXPECT_TRUE(child->IsWriteOn());
}
}  // namespace
}  // namespace InDataClipboardTest
