#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Hooks.h"
#include "OutsideTools.h"
#include "TestEnvironment.h"
#include "core/GUtils.h"
#include "core/MCPathUtils.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPlatformFoldersTest
{
namespace fs = std::filesystem;

namespace
{
// A path as the file system takes it: Qt's encoding of file names, not plain UTF-8.
std::string EncodedName(const cppstring& text) { return QFile::encodeName(QString::fromStdWString(text)).toStdString(); }

using GraphoniTest::EnvironmentScope;

// A fresh folder inside the test's private home.
std::string FreshFolder(const std::string& name)
{
    const fs::path path = fs::path(GraphoniTest::TemporaryHome()) / name;
    fs::remove_all(path);
    fs::create_directories(path);
    return path.string();
}

struct stat LStat(const std::string& path)
{
    struct stat info = {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

// A real folder (not a link), ours, closed to everyone else.
void ExpectPrivateFolder(const std::string& path)
{
    const struct stat info = LStat(path);
    EXPECT_TRUE(S_ISDIR(info.st_mode)) << path;
    EXPECT_EQ(info.st_uid, ::geteuid()) << path;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << path;
}

// Runs /usr/bin/python3 with a script and returns its standard output, trimmed.
std::string Python(const QString& script)
{
    const std::string output = GraphoniTest::RunCommand({"/usr/bin/python3", "-c", script.toStdString()});
    return QString::fromStdString(output).trimmed().toStdString();
}

// Records alerts instead of showing them.
std::vector<GUtils::SAlertRequest> s_alerts;
int RecordAlert(const GUtils::SAlertRequest& request)
{
    s_alerts.push_back(request);
    return 0;
}
}  // namespace

TEST(PlatformFolders, SystemTemporaryFolderIsAPrivatePerUserFolder)
{
    const std::string base = FreshFolder("tmp-usual");
    EnvironmentScope tmpdir("TMPDIR", base);
    const std::string expected = base + "/graphoni-" + std::to_string(::geteuid());

    const cppstring folder = GUtils::OSGetSystemTemporaryFolder();
    EXPECT_EQ(EncodedName(folder), expected + "/");
    ExpectPrivateFolder(expected);
    EXPECT_EQ(GUtils::OSGetSystemTemporaryFolder(), folder);  // found again, not made anew
}

TEST(PlatformFolders, SystemTemporaryFolderOfOursOpenToOthersIsClosed)
{
    const std::string base = FreshFolder("tmp-open");
    EnvironmentScope tmpdir("TMPDIR", base);
    const std::string usual = base + "/graphoni-" + std::to_string(::geteuid());
    fs::create_directory(usual);
    ::chmod(usual.c_str(), 0777);

    EXPECT_EQ(EncodedName(GUtils::OSGetSystemTemporaryFolder()), usual + "/");
    ExpectPrivateFolder(usual);
}

TEST(PlatformFolders, SystemTemporaryFolderNeverFollowsWhatSitsInItsPlace)
{
    // Whatever sits at the usual name (a link to someone's folder, a file) is left alone and a
    // fresh private folder is used instead.
    const std::string base = FreshFolder("tmp-squatted");
    EnvironmentScope tmpdir("TMPDIR", base);
    const std::string usual = base + "/graphoni-" + std::to_string(::geteuid());
    const std::string target = FreshFolder("someone-elses");
    ::chmod(target.c_str(), 0755);

    for (const bool asLink : {true, false})
    {
        fs::remove_all(usual);
        if (asLink)
            fs::create_directory_symlink(target, usual);
        else
            std::ofstream(usual) << "not a folder";

        std::string folder = EncodedName(GUtils::OSGetSystemTemporaryFolder());
        ASSERT_FALSE(folder.empty());
        ASSERT_EQ(folder.back(), '/');
        folder.pop_back();
        EXPECT_NE(folder, usual);
        EXPECT_NE(fs::canonical(folder), fs::canonical(target));
        ExpectPrivateFolder(folder);
        EXPECT_EQ(LStat(target).st_mode & 0777, 0755u);
        EXPECT_TRUE(fs::is_empty(target));
    }
}

TEST(PlatformFolders, ApplicationTemporaryFolderLivesInTheApplicationsOwnFolder)
{
    s_alerts.clear();
    std::string folder;
    {
        GraphoniTest::AlertResponderScope alerts(&RecordAlert);
        folder = EncodedName(GUtils::OSGetApplicationTemporaryFolder());
    }

    const std::string ownFolder = EncodedName(MCPathUtils::pathToAppSupportFolderInDomain(MCPathUtils::kUserDomain, false));
    ASSERT_FALSE(ownFolder.empty());
    EXPECT_EQ(folder, ownFolder + "/Temporary Items/");
    EXPECT_EQ(folder.rfind(GraphoniTest::TemporaryHome(), 0), 0u) << folder;
    ExpectPrivateFolder(folder.substr(0, folder.size() - 1));
    EXPECT_TRUE(s_alerts.empty());
}

TEST(PlatformFolders, WithoutAnOwnFolderTheTemporaryItemsGoToThePrivateTemporaryFolder)
{
    const std::string base = FreshFolder("tmp-fallback");
    EnvironmentScope tmpdir("TMPDIR", base);
    // A file wherever the application's own folder could go, so none can be made.
    const QString name = QStringLiteral("Graphoni Lite");
    std::vector<std::string> blocked;
    for (const auto location : {QStandardPaths::GenericDataLocation, QStandardPaths::DesktopLocation,
                                QStandardPaths::DocumentsLocation, QStandardPaths::RuntimeLocation,
                                QStandardPaths::HomeLocation})
    {
        const QString parent = QStandardPaths::writableLocation(location);
        if (parent.isEmpty())
            continue;
        const std::string path = QFile::encodeName(parent + QLatin1Char('/') + name).toStdString();
        fs::remove_all(path);
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << "in the way";
        blocked.push_back(path);
    }
    ASSERT_TRUE(MCPathUtils::pathToAppSupportFolderInDomain(MCPathUtils::kUserDomain, true).empty());

    s_alerts.clear();
    std::string folder;
    {
        GraphoniTest::AlertResponderScope alerts(&RecordAlert);
        folder = EncodedName(GUtils::OSGetApplicationTemporaryFolder());
    }
    for (const std::string& path : blocked)
        fs::remove(path);

    const std::string privateFolder = EncodedName(GUtils::OSGetSystemTemporaryFolder());
    EXPECT_EQ(privateFolder.rfind(base + "/", 0), 0u) << privateFolder;
    EXPECT_EQ(folder, privateFolder + "Temporary Items/");
    ExpectPrivateFolder(folder.substr(0, folder.size() - 1));
    ASSERT_EQ(s_alerts.size(), 1u);
    const cppstring shown = s_alerts[0].message + s_alerts[0].info;
    const cppstring expected = QLBResourceStrings::StringValueForKey(L"IDSX_MAC_NO_SUPPORT_FOLDER_MSG");
    EXPECT_NE(shown.find(expected.substr(0, 20)), cppstring::npos);
}

TEST(PlatformFolders, SupportFolderIsTheResourcesFolderWithOneTrailingSlash)
{
    const std::string resources = FreshFolder("resources");
    for (const std::string& setting : {resources, resources + "/"})
    {
        EnvironmentScope env("GRAPHONI_RESOURCES", setting);
        EXPECT_EQ(EncodedName(GUtils::OSGetSupportFolder()), resources + "/") << setting;
    }
}

TEST(PlatformFolders, ExecutableFolderHoldsTheRunningProgram)
{
    const std::string folder = EncodedName(GUtils::OSGetExecutableFolder());
    EXPECT_EQ(folder, QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() + "/");
}

TEST(PlatformFolders, WebRootIsTheFirstSystemDataFolderHoldingThePackageAsAFolder)
{
    const std::string first = FreshFolder("share-a");
    const std::string second = FreshFolder("share-b");
    fs::create_directories(first + "/Talwick");
    std::ofstream(first + "/Talwick/probe-pkg.wpkg") << "a file, not a package";
    EnvironmentScope dataDirs("XDG_DATA_DIRS", first + ":relative/ignored:" + second + "/");

    EXPECT_EQ(GUtils::OSGetWebRootForPackage(L"probe-pkg"), cppstring());

    fs::create_directories(second + "/Talwick/probe-pkg.wpkg");
    EXPECT_EQ(EncodedName(GUtils::OSGetWebRootForPackage(L"probe-pkg")), second + "/Talwick/probe-pkg.wpkg");

    fs::remove(first + "/Talwick/probe-pkg.wpkg");
    fs::create_directories(first + "/Talwick/probe-pkg.wpkg");
    EXPECT_EQ(EncodedName(GUtils::OSGetWebRootForPackage(L"probe-pkg")), first + "/Talwick/probe-pkg.wpkg");
}

TEST(PlatformServices, UserNameIsTheAccountName)
{
    const std::string expected = Python(QStringLiteral("import os, pwd; print(pwd.getpwuid(os.getuid()).pw_name)"));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(EncodedName(GUtils::OSGetUserName()), expected);
}

TEST(PlatformServices, VersionStringNamesTheRunningKernel)
{
    const std::string release = Python(QStringLiteral(
        "import os, re; n = [int(x) for x in re.findall(r'\\d+', os.uname().release)[:3]]; n += [0] * (3 - len(n)); "
        "print('Linux %d.%d.%d' % tuple(n))"));
    const std::string version = EncodedName(GUtils::OSGetVersionString());
    EXPECT_EQ(version.rfind(release, 0), 0u) << version << " vs " << release;
}
}  // namespace InPlatformFoldersTest
