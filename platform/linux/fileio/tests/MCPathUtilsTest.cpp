#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "Hooks.h"
#include "TestEnvironment.h"
#include "core/GUtils.h"
#include "core/MCPathUtils.h"
#include "text/GTextUtils.h"
#include "text/QLBStringConversion.h"
#include "text/GSourceTree.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InMCPathUtilsTest
{
namespace
{
// The system-log lines the test's trace capture has kept.
std::vector<cppstring>& LogLines() { return GraphoniTest::TraceCapture::Lines(); }

using GUTF8Text::Narrow;

std::string Location(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location).toStdString();
}

}  // namespace

TEST(MCPathUtils, ResourcesFolder)
{
    GraphoniTest::EnvironmentScope keep("GRAPHONI_RESOURCES");
    ::setenv("GRAPHONI_RESOURCES", "/some/where/res//", 1);
    EXPECT_EQ(MCPathUtils::pathToAppResources(), L"/some/where/res");

    // Not installed: the test binary has no ../share/graphoni-lite, so the source tree's folder.
    ::unsetenv("GRAPHONI_RESOURCES");
    const cppstring fallback = MCPathUtils::pathToAppResources();
    EXPECT_EQ(std::filesystem::canonical(Narrow(fallback)), std::filesystem::canonical(GSourceTree::ResourcesFolder()));
    EXPECT_NE(fallback.back(), L'/');
}

TEST(MCPathUtils, SupportFolderCandidatesInOrder)
{
    GraphoniTest::TraceCapture capture;

    const std::string data = Location(QStandardPaths::GenericDataLocation) + "/Graphoni Lite";
    const std::string desktop = Location(QStandardPaths::DesktopLocation) + "/Graphoni Lite";
    const std::string documents = Location(QStandardPaths::DocumentsLocation) + "/Graphoni Lite";
    for (const std::string& p : {data, desktop, documents})
        std::filesystem::remove_all(p);

    // Nothing there and nothing to be made: the search passes every missing candidate over.
    const std::string runtime = Location(QStandardPaths::RuntimeLocation) + "/Graphoni Lite";
    const std::string home = QDir::homePath().toStdString() + "/Graphoni Lite";
    ASSERT_FALSE(std::filesystem::exists(runtime));
    ASSERT_FALSE(std::filesystem::exists(home));
    EXPECT_EQ(MCPathUtils::pathToAppSupportFolderInDomain(MCPathUtils::kUserDomain, false), L"");

    // The first candidate is made, private to the user.
    const cppstring made = MCPathUtils::pathToAppSupportFolderInDomain(MCPathUtils::kUserDomain, true);
    EXPECT_EQ(Narrow(made), data);
    struct stat info;
    ASSERT_EQ(::stat(data.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(MCPathUtils::pathToAppSupportFolderInDomain(MCPathUtils::kUserDomain, true), made);

    // A folder its owner may not write to is logged with its permissions and passed over; so is
    // a file of that name.
    ::chmod(data.c_str(), 0500);
    std::filesystem::create_directories(std::filesystem::path(desktop).parent_path());
    std::ofstream(desktop) << "not a folder";
    LogLines().clear();
    EXPECT_EQ(Narrow(MCPathUtils::pathToAppSupportFolderInDomain(MCPathUtils::kUserDomain, true)), documents);
    ASSERT_EQ(LogLines().size(), 2u);
    EXPECT_EQ(LogLines()[0], L"*** Graphoni App Support Folder found (" + GTextUtils::ConvertUTF8StringToUTF16WideString(data) +
                                 L"), but permissions are wrong: 0500");
    EXPECT_EQ(LogLines()[1], L"*** found " + GTextUtils::ConvertUTF8StringToUTF16WideString(desktop) +
                                 L" [Graphoni app support folder] but it's a file, not a directory. Gonna try something else");

    // A symbolic link to a usable folder stands for its destination.
    ::chmod(data.c_str(), 0700);
    std::filesystem::remove_all(data);
    const std::string target = GraphoniTest::TemporaryHome() + "/support-target";
    std::filesystem::create_directories(target);
    std::filesystem::create_directory_symlink(target, data);
    EXPECT_EQ(Narrow(MCPathUtils::pathToAppSupportFolderInDomain(MCPathUtils::kUserDomain, true)), target);

    std::filesystem::remove(data);
    std::filesystem::remove(desktop);
    std::filesystem::remove_all(documents);
}
}  // namespace InMCPathUtilsTest
