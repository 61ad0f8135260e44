#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFile>
#include <set>
#include <string>
#include <vector>

#include "DialogHooks.h"
#include "Hooks.h"
#include "OutsideTools.h"
#include "core/GUtils.h"
#include "dialogs/GDialogs.h"
#include "dialogs/GHelp.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InHelpTest
{
namespace
{
std::vector<std::pair<cppstring, bool>> s_opened;
std::vector<cppstring> s_alerts;

bool RecordOpen(const cppstring& url, bool isFile)
{
    s_opened.emplace_back(url, isFile);
    return true;
}

int RecordAlert(const GUtils::SAlertRequest& request)
{
    // The box shows the first sentence in bold and the rest below it.
    s_alerts.push_back(request.info.empty() ? request.message : cppstring(request.message + L" " + request.info));
    return 0;
}

class Help : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GHelp::InitHelp();
        s_opened.clear();
        s_alerts.clear();
    }

    GraphoniTest::URLOpenerScope m_opener{&RecordOpen};
    GraphoniTest::AlertResponderScope m_responder{&RecordAlert};
};

TEST_F(Help, TheMapNamesAPageForEveryNumber)
{
    std::set<cppstring> distinct;
    for (int page = 0; page <= kLastHelpPage; ++page)
    {
        ASSERT_EQ(GHelp::gHTMLPageNames.count(static_cast<EHelpPage>(page)), 1u) << page;
        distinct.insert(GHelp::gHTMLPageNames[static_cast<EHelpPage>(page)]);
    }
    EXPECT_EQ(distinct.size(), 130u);
    EXPECT_EQ(GHelp::gHTMLPageNames[kHelpPageUserPreferences], L"UserPreferences.html");
    for (int page : {2, 3, 4})
        EXPECT_EQ(GHelp::gHTMLPageNames[static_cast<EHelpPage>(page)], L"XY-OptionsTab.html");
    EXPECT_EQ(GHelp::gHTMLPageNames[kHelpPageHideHelpButton], L"HIDE-HELP-BUTTON");
    EXPECT_EQ(GHelp::gHTMLPageNames[static_cast<EHelpPage>(164)], L"RemoteSaveAs.html");

    const auto before = GHelp::gHTMLPageNames;
    EXPECT_TRUE(GHelp::InitHelp());
    EXPECT_EQ(GHelp::gHTMLPageNames, before);
}

TEST_F(Help, EveryPageOfTheMapIsAnHtmlFileWithATitleAndAText)
{
    QStringList files;
    for (const auto& [page, name] : GHelp::gHTMLPageNames)
        if (page <= kLastHelpPage && name != GHelp::kHideHelpButtonMarker)
            files << QString::fromStdWString(GHelp::OSGetHelpPagePath(name));
    files.removeDuplicates();
    ASSERT_EQ(files.size(), 129);

    const char* script = (
        "import sys\n"
        "from html.parser import HTMLParser\n"
        "class P(HTMLParser):\n"
        "    def __init__(self):\n"
        "        super().__init__(); self.tag = None; self.text = {}\n"
        "    def handle_starttag(self, tag, attrs): self.tag = tag\n"
        "    def handle_endtag(self, tag): self.tag = None\n"
        "    def handle_data(self, data):\n"
        "        if self.tag: self.text[self.tag] = self.text.get(self.tag, '') + data.strip()\n"
        "bad = []\n"
        "for path in sys.argv[1:]:\n"
        "    p = P(); p.feed(open(path, encoding='utf-8').read())\n"
        "    if not (p.text.get('title') and p.text.get('h1') and p.text.get('p')): bad.append(path)\n"
        "print('\\n'.join(bad)); sys.exit(1 if bad else 0)\n");
    std::vector<std::string> arguments = {"/usr/bin/python3", "-c", script};
    for (const QString& file : files)
        arguments.push_back(QFile::encodeName(file).toStdString());
    const GraphoniTest::ToolRun run = GraphoniTest::RunTool(arguments);
    EXPECT_EQ(run.status, 0) << "pages without title, heading or text:\n" << run.output << run.errors;
}

TEST_F(Help, APageOpensItsFileOfTheHelpBookInTheBrowser)
{
    GHelp::OSDisplayHTMLHelpPage(kHelpPageUserPreferences);
    ASSERT_EQ(s_opened.size(), 1u);
    const cppstring expected = GUtils::OSGetSupportFolder() + QLBResourceStrings::StringValueForKey(L"IDSX_MAC_HELP_BOOK") +
                               L"/UserPreferences.html";
    EXPECT_EQ(s_opened[0].first, expected);
    EXPECT_TRUE(s_opened[0].second);
    EXPECT_TRUE(QFileInfo(QString::fromStdWString(expected)).isFile());
    EXPECT_TRUE(s_alerts.empty());
}

TEST_F(Help, AnUnmappedPageTellsTheUserAndTheNoHelpMarkerOpensNothing)
{
    const auto unmapped = static_cast<EHelpPage>(200);
    GHelp::OSDisplayHTMLHelpPage(unmapped);
    ASSERT_EQ(s_alerts.size(), 1u);
    EXPECT_NE(s_alerts[0].find(L"Help page is not available. This is because a developer forgot to add an entry into "
                               L"the help map. Please, please: forgiveness."),
              cppstring::npos)
        << QString::fromStdWString(s_alerts[0]).toStdString();
    EXPECT_EQ(GHelp::gHTMLPageNames.count(unmapped), 1u);
    EXPECT_TRUE(GHelp::gHTMLPageNames[unmapped].empty());
    GHelp::gHTMLPageNames.erase(unmapped);

    s_alerts.clear();
    GHelp::OSDisplayHTMLHelpPage(kHelpPageHideHelpButton);
    EXPECT_TRUE(s_opened.empty());
    EXPECT_TRUE(s_alerts.empty());
}
}  // namespace
}  // namespace InHelpTest
