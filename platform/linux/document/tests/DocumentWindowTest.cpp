#include <gtest/gtest.h>

#include <QMainWindow>

#include <fstream>
#include <string>

#include "PlatformHooks.h"
#include "TestEnvironment.h"
#include "document/GDocument.h"
#include "document/tests/DocumentTestKit.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDocumentWindowTest
{
using DocumentTest::DocumentScope;

TEST(DocumentWindow, TheWindowShowsTheFileAndItsEditedMark)
{
    QMainWindow window;
    GraphoniTest::MainWindowScope mainWindow(&window);
    DocumentScope scope;
    GDocument* document = scope.Document();

    document->OSUpdateUserFileNameDisplay();
    EXPECT_EQ(window.windowTitle().toStdString(), "Untitled[*]") << "no file: the default name";
    EXPECT_FALSE(window.isWindowModified());
    document->SetDirty(true);
    EXPECT_TRUE(window.isWindowModified());
    document->SetDirty(false);
    EXPECT_FALSE(window.isWindowModified());

    const std::string path = GraphoniTest::TemporaryHome() + "/motion lab.gl";
    std::ofstream(path) << "<Document></Document>\n";
    document->SetFileRef(GFileRef(GTextUtils::ConvertUTF8StringToUTF16WideString(path).c_str()));
    document->SetDirty(true);
    EXPECT_EQ(window.windowTitle().toStdString(), "motion lab.gl[*]");
    EXPECT_EQ(window.windowFilePath().toStdString(), path);
    EXPECT_TRUE(window.isWindowModified());

    document->SetFileName(GTextUtils::ConvertUTF8StringToUTF16WideString("/elsewhere/renamed.gl"));
    EXPECT_EQ(window.windowTitle().toStdString(), "renamed.gl[*]");
}
}  // namespace InDocumentWindowTest
