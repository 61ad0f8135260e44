// The data source base: its creation time and how messages 507 to 511 reach its operations.
#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "ClockHooks.h"
#include "data/GDataSource.h"
#include "objects/GMsg.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InDataSourceTest
{
namespace
{
std::time_t NoonOfTheTest() { return 1'700'000'000 + 43'200; }

// Records which operations ran; each answer can be set.
class RecordingSource : public GDataSource
{
public:
    RecordingSource() : GDataSource(kSourceTextImportType, nullptr) {}
    bool UserConfigure(void* data) override
    {
        calls.push_back("UserConfigure");
        seen = data;
        return configureAnswer;
    }
    bool GenerateData(void* data) override
    {
        calls.push_back("GenerateData");
        seen = data;
        return generateAnswer;
    }
    bool StopGeneratingData() override
    {
        calls.push_back("StopGeneratingData");
        return false;
    }

    std::vector<std::string> calls;
    void* seen = nullptr;
    bool configureAnswer = true;
    bool generateAnswer = true;
};
}  // namespace

TEST(GDataSource, KeepsTheWholeSecondItWasMadeIn)
{
    GraphoniTest::WallClockScope clock(&NoonOfTheTest);
    GDataSource source(kSourceTextImportType, nullptr);
    EXPECT_EQ(source.GetCreationTime(), NoonOfTheTest());
    EXPECT_EQ(source.GetType(), kSourceTextImportType);
}

TEST(GDataSource, DefaultsAnswerTheSourceMessages)
{
    GDataSource source(kSourceTextImportType, nullptr);
    int argument = 0;
    EXPECT_EQ(source.Message(GMsg::kGenerateData, &argument), -1) << "nothing is generated";
    EXPECT_EQ(source.Message(GMsg::kUserGenerateData, &argument), -1) << "configured, then nothing generated";
    EXPECT_EQ(source.Message(GMsg::kStopGeneratingData, nullptr), 0);
    EXPECT_EQ(source.Message(GMsg::kConfigure, &argument), 0);
    EXPECT_EQ(source.Message(GMsg::kUserConfigure, &argument), 0);
    EXPECT_FALSE(source.SetUpOutputDataObjects(&argument));
    EXPECT_FALSE(source.UsesLiveDataStreaming());
    EXPECT_FALSE(source.UsesExternalIO());
    EXPECT_FALSE(source.OSInitialize());
}

TEST(GDataSource, OtherMessagesGetTheObjectBasesAnswer)
{
    GDataSource source(kSourceTextImportType, nullptr);
    GStdObject plain(kSourceTextImportType, nullptr);
    for (GMsg::EMessage message : {GMsg::kSetDocumentDirty, GMsg::kImportTextFile, GMsg::kSyncDataBrowser})
        EXPECT_EQ(source.Message(message, nullptr), plain.Message(message, nullptr)) << message;
}

TEST(GDataSource, UserGenerateDataConfiguresFirstAndGeneratesWithoutArgument)
{
    int argument = 0;
    RecordingSource agreeing;
    EXPECT_EQ(agreeing.Message(GMsg::kUserGenerateData, &argument), 0);
    EXPECT_EQ(agreeing.calls, (std::vector<std::string>{"UserConfigure", "GenerateData"}));
    EXPECT_EQ(agreeing.seen, nullptr) << "GenerateData gets no argument";

    RecordingSource refusing;
    refusing.configureAnswer = false;
    EXPECT_EQ(refusing.Message(GMsg::kUserGenerateData, &argument), -1);
    EXPECT_EQ(refusing.calls, (std::vector<std::string>{"UserConfigure"})) << "nothing generated";

    RecordingSource failing;
    failing.generateAnswer = false;
    EXPECT_EQ(failing.Message(GMsg::kUserGenerateData, &argument), -1);
    EXPECT_EQ(failing.Message(GMsg::kGenerateData, &argument), -1);
    EXPECT_EQ(failing.seen, &argument) << "507 passes its data";
}

TEST(GDataSource, StopAnswersZeroWhateverTheOperationSays)
{
    RecordingSource source;
    EXPECT_EQ(source.Message(GMsg::kStopGeneratingData, &source), 0);
    EXPECT_EQ(source.calls, (std::vector<std::string>{"StopGeneratingData"}));
}
}  // namespace InDataSourceTest
