#pragma once

// What every fuzz harness sets up before its first input: no window and no message box, no
// traces on the console (neither the core's nor the lowest area's), the resources of the source
// tree, and a private temporary home (settings, temporary and state folders) that is removed at
// exit, so a harness leaves no file behind.

#include <unistd.h>

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include <QtGlobal>

#include "app/GApplicationBrain.h"
#include "core/GUtils.h"
#include "data/GDataWorld.h"
#include "fileio/GFileIO.h"
#include "gx/GXColor.h"
#include "objects/GMessenger.h"
#include "text/GDiagnostics.h"
#include "text/cppstring.h"
#include "text/GSourceTree.h"
#include "text/GHook.h"

namespace FuzzSupport
{
inline std::string& PrivateHome()
{
    static std::string home;
    return home;
}

inline void RemovePrivateHome()
{
    if (PrivateHome().empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(PrivateHome(), ignored);  // our own folder; links are not followed
}

inline int DismissAlert(const GUtils::SAlertRequest&) { return GUtils::kAlertDismissed; }
// Traces are dropped, except a failed assertion's: the program would end with its report (and
// _exit, which libFuzzer does not see), so the harness prints where it failed and aborts, which
// libFuzzer reports with the input.
inline void DropTrace(const cppstring& line)
{
    static bool asserting = false;
    if (line.find(L"Application Assert") != cppstring::npos)
    {
        asserting = true;
        return;
    }
    if (!asserting)
        return;
    std::string text;
    for (wchar_t c : line)
        text.push_back(c > 0 && c < 0x80 ? static_cast<char>(c) : '?');
    std::fprintf(stderr, "failed assertion: %s\n", text.c_str());
    std::abort();
}

// The lowest area's diagnostics, quiet: traces, log entries and message boxes of the text and units
// layers (a missing resource key, a damaged line) would otherwise go to standard error on every
// input. A failed assertion says where and aborts, as DropTrace does for the core's.
inline void DropDiagnostic(const cppstring&, const char*, const char*, int) {}
inline void DropMessageBox(const cppstring&) {}
inline bool AbortOnAssertion(const char* file, const char* function, int line, const cppstring&)
{
    std::fprintf(stderr, "failed assertion: %s %s(%d)\n", file ? file : "?", function ? function : "?", line);
    std::abort();
}

// Qt's own warnings (an image decoder's complaints about a damaged file) go the same way; a fatal
// message still ends the program, as it would anyway.
inline void DropQtMessage(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtFatalMsg)
        std::abort();
}

// Once per process; every harness calls it at the start of each input.
inline void SetUp()
{
    static const bool done = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "graphoni-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
        {
            std::perror("mkdtemp");
            std::abort();
        }
        PrivateHome() = pattern;
        std::atexit(&RemovePrivateHome);
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "TMPDIR"})
        {
            const std::string folder = pattern + "/" + variable;
            std::filesystem::create_directories(folder);
            ::setenv(variable, folder.c_str(), 1);
        }
        ::setenv("HOME", pattern.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("GRAPHONI_RESOURCES", GSourceTree::ResourcesFolder(), 1);
        std::setlocale(LC_NUMERIC, "C");  // as the program runs
        // Installed for the life of the process, as the diagnostics below.
        static auto& responder = *new GHook<GUtils::SAlertResponder>::Token();
        responder = GHook<GUtils::SAlertResponder>::Install({&DismissAlert});
        static auto& sink = *new GHook<GUtils::SSystemLogSink>::Token();
        sink = GHook<GUtils::SSystemLogSink>::Install({&DropTrace});
        GDiagnostics::SHooks quiet;
        quiet.trace = &DropDiagnostic;
        quiet.assertionFailed = &AbortOnAssertion;
        quiet.log = &DropDiagnostic;
        quiet.messageBox = &DropMessageBox;
        // For the life of the process.
        static auto& kept = *new GHook<GDiagnostics::SHooks>::Token();
        kept = GHook<GDiagnostics::SHooks>::Install(quiet);
        qInstallMessageHandler(&DropQtMessage);
        return true;
    }();
    (void)done;
}

// The application brain (preferences, locale, case mapping) for readers that need it, made once.
inline void MakeBrain()
{
    SetUp();
    static const std::unique_ptr<GApplicationBrain> brain = [] {
        std::unique_ptr<GApplicationBrain> made;
        if (GetAppBrain() == nullptr)
            made = std::make_unique<GApplicationBrain>();
        return made;
    }();
}

// A data world under a plain application object (without it nothing broadcasts), with the tag
// types and colours the block readers use, for harnesses that read a block living in a data world
// without a whole application. Call it once and keep what it answers: it is never destroyed, so
// nothing depends on the order statics go in at exit.
inline GDataWorld* MakeBareDataWorld()
{
    GFileIO::InitTagTypes();
    GXColor::InitializeColors();
    auto* application = new GStdObject(kApplicationBrainType, nullptr);
    static auto& kept = *new GHook<GMessenger::SApplicationObject>::Token();  // never put back
    kept = GHook<GMessenger::SApplicationObject>::Install({application});
    return new GDataWorld(application);
}

// The bytes as wide text: UTF-8 sequences become their characters, any other byte the character
// of the same number, so every input is some text. Deliberately not the program's own decoder,
// whose faults belong to the UTF-8 harness.
inline cppstring Wide(const std::uint8_t* data, std::size_t size)
{
    cppstring text;
    text.reserve(size);
    std::size_t i = 0;
    while (i < size)
    {
        const unsigned lead = data[i];
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        std::uint32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length > 0 && i + length <= size;
        for (std::size_t k = 1; valid && k < length; ++k)
        {
            valid = (data[i + k] & 0xC0) == 0x80;
            code = (code << 6) | (data[i + k] & 0x3F);
        }
        if (valid && length > 1 && (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            valid = false;
        if (!valid)
        {
            text.push_back(static_cast<wchar_t>(lead));
            ++i;
            continue;
        }
        text.push_back(static_cast<wchar_t>(code));
        i += length;
    }
    return text;
}

// The input split at its first line feed: the part before it and the part after (all of it goes
// to the second part when there is none).
inline std::pair<cppstring, cppstring> SplitAtLineFeed(const std::uint8_t* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        if (data[i] == '\n')
            return {Wide(data, i), Wide(data + i + 1, size - i - 1)};
    return {cppstring(), Wide(data, size)};
}

// A file holding the bytes that is already unlinked: its path (/proc/self/fd/N) opens it while
// the object lives, and nothing is left behind even when the harness crashes.
class ScratchFile
{
public:
    ScratchFile(const void* data, std::size_t size)
    {
        SetUp();
        std::string pattern = std::string(std::getenv("TMPDIR")) + "/input-XXXXXX";
        m_fd = ::mkstemp(pattern.data());
        if (m_fd < 0)
        {
            std::perror("mkstemp");
            std::abort();
        }
        ::unlink(pattern.c_str());
        const auto* bytes = static_cast<const char*>(data);
        for (std::size_t done = 0; done < size;)
        {
            const ssize_t written = ::write(m_fd, bytes + done, size - done);
            if (written <= 0)
                std::abort();
            done += static_cast<std::size_t>(written);
        }
        m_path = "/proc/self/fd/" + std::to_string(m_fd);
    }
    ~ScratchFile() { ::close(m_fd); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& Path() const { return m_path; }

private:
    int m_fd = -1;
    std::string m_path;
};

// A strict plain UTF-8 decoder, the judge of the readers that decode: the text when the bytes are
// well-formed UTF-8 (shortest forms, no surrogates, nothing above U+10FFFF), nothing otherwise.
template <class WideText>
bool PlainUTF8(const std::string& bytes, WideText* text)
{
    text->clear();
    std::size_t i = 0;
    while (i < bytes.size())
    {
        const unsigned lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3 : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
        if (length == 0 || i + length > bytes.size())
            return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k)
        {
            const unsigned trail = static_cast<unsigned char>(bytes[i + k]);
            if ((trail & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (trail & 0x3F);
        }
        static const std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        text->push_back(static_cast<wchar_t>(code));
        i += length;
    }
    return true;
}
}  // namespace FuzzSupport
