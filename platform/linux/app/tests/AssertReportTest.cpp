#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GApplicationBrain.h"
#include "core/GUtils.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "units/GTimeUtils.h"
#include "OutsideTools.h"
#include "TestEnvironment.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InAssertReportTest
{
namespace
{
namespace fs = std::filesystem;

using GUTF8Text::Narrow;

// The report as Python reads it: it must be UTF-8.
std::string DecodeWithPython(const cppstring& path)
{
    const GraphoniTest::ToolRun run = GraphoniTest::RunTool(
        {"/usr/bin/python3", "-c", "import sys; d = open(sys.argv[1], 'rb').read(); sys.stdout.write(d.decode('utf-8'))",
         Narrow(path)});
    EXPECT_EQ(run.status, 0) << "python3 could not decode " << Narrow(path) << ": " << run.errors;
    return run.output;
}

class AssertReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLBResourceStrings::LoadResourceStrings();
        m_previousVersion = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(QStringLiteral("3.2 beta"));
        m_name = QLBResourceStrings::StringValueForKey(L"IDSX_ASSERT_TEMPLATE_NAME");
        m_reportPath = GUtils::OSGetSystemTemporaryFolder() + m_name;
        fs::remove(Narrow(m_reportPath));
    }
    void TearDown() override { QCoreApplication::setApplicationVersion(m_previousVersion); }

    QString m_previousVersion;
    cppstring m_name;
    cppstring m_reportPath;
};
}  // namespace

TEST_F(AssertReportTest, TheReportFillsTheTemplateInThePrivateTemporaryFolder)
{
    GApplicationBrain brain;
    // The testing information holds the line marker: markers are replaced in a fixed order, so
    // it is replaced as well.
    const cppstring path =
        GUtils::SetUpAssertReport(L"GFoo", L"Bar", -1, L"see ^ASSERT_LINE^", L"no stack", L"the object tree");
    ASSERT_EQ(path, m_reportPath);

    const std::string report = DecodeWithPython(path);
    EXPECT_EQ(report.rfind("Graphoni Lite 3.2: error report\n", 0), 0u) << report;
    const std::string data = "Details: see -1\n"
                             "Source file: GFoo\n"
                             "Function: Bar\n"
                             "Line: -1\n"
                             "Program: Graphoni Lite 3.2 beta Build Date/Time: " +
                             Narrow(GTimeUtils::GetBuildDateTimeText()) +
                             "\n"
                             "System: " +
                             Narrow(GUtils::OSGetVersionString()) +
                             "\n"
                             "USB driver: \n"
                             "\n"
                             "Stack trace:\nno stack\n"
                             "\n"
                             "Program state:\nthe object tree\n";
    EXPECT_NE(report.find("\n\n" + data), std::string::npos) << report;
    EXPECT_EQ(report.find("ReplaceMe"), std::string::npos);
}

TEST_F(AssertReportTest, WithoutTheApplicationObjectTheProgramLineHasNoVersion)
{
    ASSERT_EQ(GetAppBrain(), nullptr);
    GUtils::SetUpAssertReport(L"GFoo", L"Bar", 12, L"", L"", L"");
    const std::string report = DecodeWithPython(m_reportPath);
    EXPECT_NE(report.find("\nDetails: \n"), std::string::npos) << report;
    EXPECT_NE(report.find("\nProgram: Graphoni Lite Build Date/Time: "), std::string::npos) << report;
}

TEST_F(AssertReportTest, AnUnreadableTemplateWritesNothingAndGivesTheTemplatePath)
{
    const std::string emptyResources = GraphoniTest::TemporaryHome() + "/no-template";
    fs::create_directories(emptyResources);
    cppstring path;
    {
        GraphoniTest::EnvironmentScope resources("GRAPHONI_RESOURCES", emptyResources);
        path = GUtils::SetUpAssertReport(L"GFoo", L"Bar", 12, L"x", L"", L"");
    }

    EXPECT_EQ(Narrow(path), emptyResources + "/" + Narrow(m_name));
    EXPECT_FALSE(fs::exists(Narrow(m_reportPath)));
}
}  // namespace InAssertReportTest
