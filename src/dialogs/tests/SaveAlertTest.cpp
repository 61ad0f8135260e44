#include <gtest/gtest.h>

#include "Hooks.h"
#include "core/GUtils.h"
#include "dialogs/GDialogs.h"
#include "text/QLBResourceStrings.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InSaveAlertTest
{
namespace
{
int s_answer = 0;
GUtils::SAlertRequest s_request;

int Answer(const GUtils::SAlertRequest& request)
{
    s_request = request;
    return s_answer == GUtils::kAlertDismissed ? request.escapeButton : s_answer;
}

TEST(SaveDontCancelDialog, ButtonsMapToSaveDontSaveAndCancel)
{
    const struct
    {
        int button;
        int result;
    } cases[] = {{0, 0}, {1, 2}, {2, 1}, {GUtils::kAlertDismissed, 2}};
    {
        GraphoniTest::AlertResponderScope answers(&Answer);
        for (const auto& c : cases)
        {
            s_answer = c.button;
            EXPECT_EQ(GDialogs::OSSaveDontCancelDialog(L"Any name", c.button == 1), c.result) << c.button;
        }
    }
    EXPECT_EQ(s_request.buttons, (std::vector<cppstring>{QLBResourceStrings::StringValueForKey(L"IDSX_SAVE"),
                                                         QLBResourceStrings::StringValueForKey(L"IDSX_CANCEL"),
                                                         QLBResourceStrings::StringValueForKey(L"IDSX_DONT_SAVE")}));
    EXPECT_EQ(s_request.message, QLBResourceStrings::StringValueForKey(L"IDSX_SAVE_FILE"));
    EXPECT_EQ(s_request.message.find(L"Any name"), cppstring::npos);
}
}  // namespace
}  // namespace InSaveAlertTest
