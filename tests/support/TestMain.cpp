#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "TestEnvironment.h"
#include "core/GUtils.h"

namespace
{
std::string s_home;
bool s_ownsHome = true;

void MakePrivateFolder(const std::string& path)
{
    std::filesystem::create_directories(path);
    ::chmod(path.c_str(), 0700);
}

// A box that a test did not expect must not wait for a user who is not there.
int FailOnUnexpectedAlert(const GUtils::SAlertRequest& request)
{
    ADD_FAILURE() << "unexpected alert: " << std::wstring(request.message) << " / " << std::wstring(request.info);
    return GUtils::kAlertDismissed;
}

void SetUpPrivateHome()
{
    // A death-test child runs this main again: it shares its parent's home, which the parent removes.
    if (const char* inherited = std::getenv("GRAPHONI_TEST_HOME"); inherited && *inherited)
    {
        s_home = inherited;
        s_ownsHome = false;
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "graphoni-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
    {
        std::perror("mkdtemp");
        std::exit(2);
    }
    s_home = pattern;
    const std::pair<const char*, const char*> folders[] = {
        {"XDG_CONFIG_HOME", "/config"}, {"XDG_DATA_HOME", "/data"},     {"XDG_STATE_HOME", "/state"},
        {"XDG_CACHE_HOME", "/cache"},   {"XDG_RUNTIME_DIR", "/runtime"}, {"TMPDIR", "/tmp"},
    };
    for (const auto& [variable, sub] : folders)
    {
        MakePrivateFolder(s_home + sub);
        ::setenv(variable, (s_home + sub).c_str(), 1);
    }
    ::setenv("HOME", s_home.c_str(), 1);
    ::setenv("GRAPHONI_TEST_HOME", s_home.c_str(), 1);
}

class PrivateHomeCleanup : public ::testing::Environment
{
public:
    void TearDown() override
    {
        if (!s_ownsHome)
            return;
        std::error_code ignored;
        std::filesystem::remove_all(s_home, ignored);  // our own folder; symlinks are not followed
    }
};
}  // namespace

const std::string& GraphoniTest::TemporaryHome() { return s_home; }

int main(int argc, char** argv)
{
    SetUpPrivateHome();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("GRAPHONI_RESOURCES", GRAPHONI_SOURCE_RESOURCES_DIR, 1);

    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // as the program does after start
    QApplication::setApplicationVersion(QStringLiteral(GRAPHONI_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Graphoni"));
    QApplication::setApplicationName(QStringLiteral("Graphoni Lite"));
    QStandardPaths::setTestModeEnabled(true);

    GUtils::InstallDiagnostics();
    GUtils::OSSetAlertResponder(&FailOnUnexpectedAlert);

    ::testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::testing::AddGlobalTestEnvironment(new PrivateHomeCleanup);
    return RUN_ALL_TESTS();
}
