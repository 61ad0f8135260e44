#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Hooks.h"
#include "core/EAppType.h"
#include "core/GUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InIdentityTest
{
namespace
{
// Counts alerts instead of showing them: a missing resource key shows one.
int s_alerts = 0;
int CountAlert(const GUtils::SAlertRequest&)
{
    ++s_alerts;
    return GUtils::kAlertDismissed;
}

class AlertCounter
{
public:
    AlertCounter() { s_alerts = 0; }

private:
    GraphoniTest::AlertResponderScope m_responder{&CountAlert};
};

// The library versions' queries as the device libraries answer them.
struct SLibraryAnswer
{
    std::int32_t status = 0;
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
};
SLibraryAnswer s_answer;
void* s_libraryAsked = nullptr;

std::int32_t FakeHVIOVersion(void* library, std::uint16_t* major, std::uint16_t* minor)
{
    s_libraryAsked = library;
    *major = s_answer.major;
    *minor = s_answer.minor;
    return s_answer.status;
}

std::int32_t FakeZipIOVersion(std::uint16_t* major, std::uint16_t* minor)
{
    *major = s_answer.major;
    *minor = s_answer.minor;
    return s_answer.status;
}

class LibraryScope
{
public:
    explicit LibraryScope(void* handle) : m_library(handle, nullptr) {}

private:
    GraphoniTest::HVIOLibraryScope m_library;
    GraphoniTest::DeviceLibraryVersionQueriesScope m_queries{&FakeHVIOVersion, &FakeZipIOVersion};
};
}  // namespace

TEST(Identity, EditionTextsComeFromTheAcronymsKeys)
{
    AlertCounter alerts;
    EXPECT_EQ(GUtils::GetApplicationAcronym(), L"GN");
    EXPECT_EQ(GUtils::GetNativeFileExtension(), L"gmbl");
    const cppstring isbn = GUtils::GetApplicationISBN();
    EXPECT_FALSE(isbn.empty());
    EXPECT_EQ(isbn.find(L"IDSX_"), cppstring::npos);
    EXPECT_EQ(s_alerts, 0) << "a key built from the acronym is missing from the string files";
}

TEST(Identity, ApplicationNamesByType)
{
    AlertCounter alerts;
    const struct
    {
        int type;
        const wchar_t* name;
    } cases[] = {
        {kVistamereAppType, L"Vistamere"},       {kGraphoniProAppType, L"Graphoni Pro"},
        {kGraphoniLiteAppType, L"Graphoni Lite"}, {kNexbenchAppType, L"Nexbench"},
        {kVistamere4AppType, L"Vistamere 4"},     {kNoAppType, L"Application"},
        {5, L"Application"},                      {7, L"Application"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GUtils::GetAppNameFromAppType(static_cast<EAppType>(c.type)), c.name) << c.type;
    EXPECT_EQ(s_alerts, 0);
}

TEST(Identity, DeviceLibraryVersionsAreEmptyWithoutTheLibraries)
{
    GraphoniTest::DeviceLibraryVersionQueriesScope none(nullptr, nullptr);
    EXPECT_EQ(GUtils::GetHVIOLibVersion(), L"");
    EXPECT_EQ(GUtils::GetZipIOLibVersion(), L"");
}

TEST(Identity, DeviceLibraryVersionsAsMajorDotMinor)
{
    int library = 0;
    LibraryScope scope(&library);
    const struct
    {
        SLibraryAnswer answer;
        const wchar_t* text;
    } cases[] = {
        {{0, 3, 7}, L"3.7"},
        {{0, 10, 0}, L"10.0"},
        {{0, 0, 5}, L"0.5"},
        {{0, 65535, 65535}, L"65535.65535"},
        {{1, 3, 7}, L""},  // any status but 0 is a failure
        {{-1, 3, 7}, L""},
    };
    for (const auto& c : cases)
    {
        s_answer = c.answer;
        s_libraryAsked = nullptr;
        EXPECT_EQ(GUtils::GetHVIOLibVersion(), c.text);
        EXPECT_EQ(s_libraryAsked, &library) << "the HVIO query gets the library opened at start-up";
        EXPECT_EQ(GUtils::GetZipIOLibVersion(), c.text);
    }
}
}  // namespace InIdentityTest
