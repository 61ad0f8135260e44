#include "core/GUtils.h"
#include "text/GHook.h"
#include "text/GEdition.h"

#include <cerrno>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/SAppError.h"
#include "text/GBasePreferences.h"
#include "text/GTextUtils.h"
#include "units/GTimeUtils.h"
#include "text/QLBResourceStrings.h"

cppstring GUtils::m_sFile;
cppstring GUtils::m_sFunction;
cppstring GUtils::m_sTestingInfo;
cppstring GUtils::m_sDebugTrace;
int GUtils::m_nLine = 0;

namespace
{
// Replaces every occurrence of the marker that key names; a marker whose text is empty
// replaces nothing.
void ReplaceMarker(cppstring& text, const wchar_t* key, const cppstring& value)
{
    const cppstring marker = QLBResourceStrings::StringValueForKey(key);
    if (!marker.empty())
        text = GTextUtils::StringReplace(text, marker, value);
}

// Name, version (once there are preferences) and build date.
cppstring GetApplicationText()
{
    cppstring text = cppstring(GEdition::kApplicationName);
    if (GBasePreferences::Installed())
        text += L" " + GBasePreferences::Version();
    return text + L" Build Date/Time: " + GTimeUtils::GetBuildDateTimeText();
}

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes the report into folder, which must be a real folder (not a link) owned by this user and
// closed to everyone else; the file itself is never reached through a symbolic link. The report
// can hold a document's text, and the folder may sit in a shared place.
bool WriteReportPrivately(const cppstring& folder, const cppstring& name, const cppstring& text)
{
    std::string folderPath = GTextUtils::ConvertUTF16WideStringToUTF8String(folder);
    while (folderPath.size() > 1 && folderPath.back() == '/')
        folderPath.pop_back();  // a trailing "/" would make the open follow a final link
    const int folderFd = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderFd < 0)
        return false;
    struct stat info{};
    const bool privateFolder = ::fstat(folderFd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
                               (info.st_mode & 077) == 0;
    bool written = false;
    if (privateFolder)
    {
        const std::string fileName = GTextUtils::ConvertUTF16WideStringToUTF8String(name);
        const int fd = ::openat(folderFd, fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                                0600);
        if (fd >= 0)
        {
            struct stat fileInfo{};
            written = ::fstat(fd, &fileInfo) == 0 && S_ISREG(fileInfo.st_mode) &&
                      WriteAll(fd, GTextUtils::ConvertUTF16WideStringToUTF8String(text));
            written = (::close(fd) == 0) && written;
        }
    }
    ::close(folderFd);
    return written;
}
}  // namespace

bool GUtils::AssertPreamble(bool condition, const char* file, const char* function, int line, cppstring testingInfo)
{
    if (condition)
        return true;
    return OSAssert(condition, file, function, line, testingInfo);
}

void GUtils::AssertDialog(const cppstring& file, const cppstring& function, int line, const cppstring& testingInfo,
                          const cppstring& debugTrace, const cppstring& stackTrace)
{
    const cppstring lineText = GTextUtils::LongToCPPString(line);
    if (IsLogOpen())
    {
        WriteToLog(L"Assert Failed! " + testingInfo + L" " + file + L" " + function + L" " + lineText, "GUtils",
                   "AssertDialog", __LINE__);
    }

    const cppstring message = QLBResourceStrings::StringValueForKey(L"IDSX_ASSERT_MESSAGE");
    cppstring info = QLBResourceStrings::StringValueForKey(L"IDSX_ASSERT_INFO");
    if (message.empty() || info.empty())
        return;

    ReplaceMarker(info, L"IDSX_ASSERT_TESTINGINFO_SUB",
                  testingInfo.empty() ? QLBResourceStrings::StringValueForKey(L"IDSX_NONE") : testingInfo);
    ReplaceMarker(info, L"IDSX_ASSERT_FILE_SUB", file);
    ReplaceMarker(info, L"IDSX_ASSERT_FUNCTION_SUB", function);
    if (line >= 0)
        ReplaceMarker(info, L"IDSX_ASSERT_LINE_SUB", lineText);

    // Into the alternative destination and, while it is open, the log file: this is how the
    // object tree reaches the log.
    Trace(debugTrace, "GUtils", "AssertDialog", __LINE__);

    SAppError error;
    error.message = message;
    error.details = info;
    error.reportPath = SetUpAssertReport(file, function, line, testingInfo, stackTrace, debugTrace);
    ShowAppErrorAlert(&error);
}

void GUtils::InstallDiagnostics()
{
    GDiagnostics::SHooks hooks;
    hooks.trace = &GUtils::Trace;
    hooks.assertionFailed = [](const char* file, const char* function, int line, const cppstring& testingInfo) {
        return GUtils::OSAssert(false, file, function, line, testingInfo);
    };
    hooks.log = [](const cppstring& message, const char* file, const char* function, int line) {
        if (GUtils::IsLogOpen())
            GUtils::WriteToLog(message, file, function, line);
    };
    hooks.messageBox = [](const cppstring& text) { GUtils::MessageBox(text); };
    // For the life of the process; a later call installs over the first.
    static auto& kept = *new GHook<GDiagnostics::SHooks>::Token();
    kept = GHook<GDiagnostics::SHooks>::Install(hooks);
}

cppstring GUtils::SetUpAssertReport(const cppstring& file, const cppstring& function, int line,
                                    const cppstring& testingInfo, const cppstring& stackTrace,
                                    const cppstring& debugTrace)
{
    cppstring data = QLBResourceStrings::StringValueForKey(L"IDSX_ASSERT_DATA_FORMAT");
    if (!data.empty())
    {
        // In this order: a value holding a later marker's text has it replaced too.
        ReplaceMarker(data, L"IDSX_ASSERT_TESTINGINFO_SUB", testingInfo);
        ReplaceMarker(data, L"IDSX_ASSERT_FILE_SUB", file);
        ReplaceMarker(data, L"IDSX_ASSERT_FUNCTION_SUB", function);
        ReplaceMarker(data, L"IDSX_ASSERT_LINE_SUB", GTextUtils::LongToCPPString(line));
        ReplaceMarker(data, L"IDSX_ASSERT_APP_SUB", GetApplicationText());
        ReplaceMarker(data, L"IDSX_ASSERT_OS_SUB", OSGetVersionString());
        ReplaceMarker(data, L"IDSX_ASSERT_JUNGO_SUB", OSGetWinUSBDriverString());
        ReplaceMarker(data, L"IDSX_ASSERT_STACKTRACE_SUB", stackTrace);
        ReplaceMarker(data, L"IDSX_ASSERT_DEBUGTRACE_SUB", debugTrace);
    }

    const cppstring name = QLBResourceStrings::StringValueForKey(L"IDSX_ASSERT_TEMPLATE_NAME");
    const cppstring templatePath = OSGetSupportFolder() + name;
    cppstring report;
    if (!ReadFileIntoString(templatePath, &report))
        return templatePath;

    const cppstring version = GBasePreferences::Version();
    report = GTextUtils::StringReplace(report, L"ReplaceMe", data);
    report = GTextUtils::StringReplace(report, L"TZ_VERSION", version.substr(0, version.find(L' ')));

    const cppstring folder = OSGetSystemTemporaryFolder();
    WriteReportPrivately(folder, name, report);  // a report that cannot be written is not an error of its own
    return folder + name;
}
