#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "TestEnvironment.h"
#include "TestMain.h"
#include "text/GDiagnostics.h"
#include "text/GTextUtils.h"
#include "text/GSourceTree.h"
#include "text/GHook.h"

namespace
{
// The private home of this process. The process that made it removes it when it ends, however
// it ends normally: returning from main, std::exit, or after only listing the tests (which never
// reaches a GoogleTest environment's tear-down). A death-test child and a forked child that
// exits share the home of the process that made it and leave it alone.
class PrivateHome
{
public:
    ~PrivateHome() { Remove(); }

    void Made(std::string path)
    {
        m_path = std::move(path);
        m_owner = ::getpid();
    }
    void Inherited(std::string path) { m_path = std::move(path); }
    const std::string& Path() const { return m_path; }

    void Remove()
    {
        if (m_owner != ::getpid() || m_path.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);  // our own folder; symlinks are not followed
    }

private:
    std::string m_path;
    pid_t m_owner = -1;  // the process that made the home; -1 when this one did not
};

// Destroyed after main returns, and by std::exit, after every object made later.
PrivateHome s_home;

void MakePrivateFolder(const std::string& path)
{
    std::filesystem::create_directories(path);
    ::chmod(path.c_str(), 0700);
}

std::vector<void (*)()>& SetUpSteps()
{
    static std::vector<void (*)()> steps;
    return steps;
}

using GUTF8Text::Narrow;

// The lowest area's diagnostics for a program that links nothing above it: an assertion or a box
// the test did not expect fails it (instead of ending the process or waiting for a user); traces
// keep going to standard error. The core replaces them where it is linked (CoreSetUp.cpp).
void InstallLowestDiagnostics()
{
    GDiagnostics::SHooks hooks;
    hooks.assertionFailed = [](const char* file, const char* function, int line, const cppstring& testingInfo) {
        ADD_FAILURE_AT(file ? file : "?", line) << "assertion failed in " << (function ? function : "?") << ": "
                                                << Narrow(testingInfo);
        return false;
    };
    hooks.messageBox = [](const cppstring& text) { ADD_FAILURE() << "unexpected message box: " << Narrow(text); };
    // For the life of the process (the core's set-up installs over them).
    static auto& kept = *new GHook<GDiagnostics::SHooks>::Token();
    kept = GHook<GDiagnostics::SHooks>::Install(hooks);
}

void SetUpPrivateHome()
{
    // A death-test child runs this main again: it shares its parent's home, which the parent removes.
    if (const char* inherited = std::getenv("GRAPHONI_TEST_HOME"); inherited && *inherited)
    {
        s_home.Inherited(inherited);
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "graphoni-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
    {
        std::perror("mkdtemp");
        std::exit(2);
    }
    s_home.Made(pattern);
    const std::string& home = s_home.Path();
    const std::pair<const char*, const char*> folders[] = {
        {"XDG_CONFIG_HOME", "/config"}, {"XDG_DATA_HOME", "/data"},     {"XDG_STATE_HOME", "/state"},
        {"XDG_CACHE_HOME", "/cache"},   {"XDG_RUNTIME_DIR", "/runtime"}, {"TMPDIR", "/tmp"},
    };
    for (const auto& [variable, sub] : folders)
    {
        MakePrivateFolder(home + sub);
        ::setenv(variable, (home + sub).c_str(), 1);
    }
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("GRAPHONI_TEST_HOME", home.c_str(), 1);
}

// The home goes as soon as the tests are done, and again at exit in case something written while
// the process closes made it anew.
class PrivateHomeCleanup : public ::testing::Environment
{
public:
    void TearDown() override { s_home.Remove(); }
};
}  // namespace

const std::string& GraphoniTest::TemporaryHome() { return s_home.Path(); }

GraphoniTest::SetUpStep::SetUpStep(void (*step)()) { SetUpSteps().push_back(step); }

int main(int argc, char** argv)
{
    SetUpPrivateHome();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("GRAPHONI_RESOURCES", GSourceTree::ResourcesFolder(), 1);

    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // as the program does after start
    QApplication::setApplicationVersion(QStringLiteral(GRAPHONI_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Graphoni"));
    QApplication::setApplicationName(QStringLiteral("Graphoni Lite"));
    QStandardPaths::setTestModeEnabled(true);

    InstallLowestDiagnostics();
    for (void (*step)() : SetUpSteps())
        step();

    ::testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::testing::AddGlobalTestEnvironment(new PrivateHomeCleanup);
    return RUN_ALL_TESTS();
}
