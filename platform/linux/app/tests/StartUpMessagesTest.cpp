#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/GraphoniAppController.h"
#include "core/GUtils.h"
#include "fileio/GFileRef.h"
#include "objects/GMsg.h"
#include "prefs/GPreferences.h"
#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InStartUpMessagesTest
{
namespace
{
// Which messages go where, in order: "doc:128", "app:142" ...
struct Recorder
{
    std::vector<std::string> sent;
    long openAnswer = 0;

    GraphoniAppController::SStartupMessages Messages()
    {
        GraphoniAppController::SStartupMessages messages;
        messages.toDocument = [this](GMsg::EMessage message, void*) {
            sent.push_back("doc:" + std::to_string(static_cast<int>(message)));
            return message == GMsg::kOpenFile ? openAnswer : 0L;
        };
        messages.toApplication = [this](GMsg::EMessage message, void*) {
            sent.push_back("app:" + std::to_string(static_cast<int>(message)));
            return 0L;
        };
        return messages;
    }
};
}  // namespace

TEST(StartUpDocument, MessagesFollowTheStartUpFileSettings)
{
    const cppstring folder = GUtils::OSGetApplicationTemporaryFolder();
    const cppstring present = folder + L"/start-up.gmbl";
    std::ofstream(GTextUtils::ConvertUTF16WideStringToUTF8String(present)) << "x";
    const cppstring missing = folder + L"/no-such-start-up.gmbl";

    const struct
    {
        const char* name;
        bool startupFile;
        bool fileExists;
        long openAnswer;
        bool readOnly;
        std::vector<std::string> expected;
    } cases[] = {
        {"opens, read-only", true, true, 0, true, {"doc:128", "doc:143"}},
        {"opens", true, true, 0, false, {"doc:128"}},
        {"fails to open", true, true, -1, false, {"doc:128", "app:142"}},
        {"fails to open, read-only", true, true, -1, true, {"doc:128", "doc:143", "app:142"}},
        {"missing, read-only", true, false, 0, true, {"doc:143", "app:142"}},
        {"missing", true, false, 0, false, {"app:142"}},
        {"no start-up file, read-only", false, true, 0, true, {"app:142"}},
        {"no start-up file", false, true, 0, false, {"app:142"}},
    };
    for (const auto& c : cases)
    {
        GPreferences preferences;
        preferences.SetStartupFile(c.startupFile);
        preferences.SetStartupFileRef(GFileRef((c.fileExists ? present : missing).c_str()));
        preferences.SetStartupFileReadOnly(c.readOnly);
        Recorder recorder;
        recorder.openAnswer = c.openAnswer;
        GraphoniAppController::openStartupDocument(&preferences, recorder.Messages());
        EXPECT_EQ(recorder.sent, c.expected) << c.name;
    }
}
}  // namespace InStartUpMessagesTest
