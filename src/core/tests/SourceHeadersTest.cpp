#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "text/GSourceTree.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InSourceHeadersTest
{
// The cross-platform code must build without Qt or operating-system headers: everything of that
// kind belongs in platform/linux/.
TEST(SourceHeaders, SrcIncludesNoQtOrOSHeaders)
{
    namespace fs = std::filesystem;
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    const std::regex forbidden(
        R"(^(Q[A-Za-z]+|qt[a-z]*/.*|Qt[A-Za-z]+/.*|libusb.*|hidapi.*|libudev.*|civetweb.*|avahi.*|dns_sd.*|)"
        R"(windows\.h|CoreFoundation/.*|Cocoa/.*|linux/.*|X11/.*|gtk/.*|glib.*|dbus/.*|sys/inotify\.h|sys/epoll\.h)$)");

    std::vector<std::string> offenders;
    size_t filesSeen = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(GSourceTree::Folder()) / "src"))
    {
        if (!entry.is_regular_file())
            continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp" && ext != ".hpp")
            continue;
        ++filesSeen;
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line))
        {
            ++number;
            std::smatch m;
            if (std::regex_search(line, m, include) && std::regex_match(m[1].str(), forbidden))
                offenders.push_back(entry.path().string() + ":" + std::to_string(number) + ": " + line);
        }
    }
    EXPECT_GT(filesSeen, 0u);
    std::string report;
    for (const auto& o : offenders)
        report += o + "\n";
    EXPECT_TRUE(offenders.empty()) << report;
}
}  // namespace InSourceHeadersTest
