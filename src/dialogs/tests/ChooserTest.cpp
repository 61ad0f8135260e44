// The chooser's logic: the order in which the sheet ends and the delegate hears of the outcome,
// and who deletes the delegate.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/QLBSimpleChooserUI.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InChooserTest
{
namespace
{
using Log = std::vector<std::string>;

class LoggingDelegate : public QLBSimpleChooserUIClientProtocol
{
public:
    explicit LoggingDelegate(Log* log) : m_log(log) {}
    ~LoggingDelegate() override { m_log->push_back("delegate deleted"); }
    void UserSelectedRows(QLBSimpleChooserUI* chooser, std::vector<std::uint64_t> rows) override
    {
        std::string text = "selected";
        for (std::uint64_t row : rows)
            text += " " + std::to_string(row);
        m_log->push_back(text);
        if (onCall)
            onCall(chooser);
    }
    void UserCanceled(QLBSimpleChooserUI* chooser) override
    {
        m_log->push_back("canceled");
        if (onCall)
            onCall(chooser);
    }
    std::function<void(QLBSimpleChooserUI*)> onCall;

private:
    Log* m_log;
};

// The platform half in memory.
class FakeChooser : public QLBSimpleChooserUI
{
public:
    explicit FakeChooser(Log* log) : m_log(log) {}
    ~FakeChooser() override { m_log->push_back("chooser deleted"); }
    std::vector<std::uint64_t> selected;
    int updates = 0;
    int reloads = 0;

protected:
    void PlatformUpdateWindow() override { ++updates; }
    void PlatformReloadTable() override { ++reloads; }
    void PlatformPresentModally(void*) override { m_log->push_back("presented"); }
    void PlatformDismiss() override { m_log->push_back("dismissed"); }
    std::vector<std::uint64_t> PlatformGetSelectedRowIndices() override { return selected; }

private:
    Log* m_log;
};

TEST(Chooser, StartsWithTheStandardTextsAndRefreshesOnEachSetter)
{
    Log log;
    FakeChooser chooser(&log);
    EXPECT_EQ(chooser.GetOkayButtonText(), L"OK");
    EXPECT_EQ(chooser.GetCancelButtonText(), L"Cancel");
    EXPECT_EQ(chooser.GetWindowTitle(), L"");
    EXPECT_FALSE(chooser.SupportsMultipleSelection());
    chooser.SetOkayButtonText(L"Connect");
    chooser.SetWindowTitle(L"Choose");
    chooser.SetProgressIndicatorText(L"Scanning");
    chooser.SetSupportsMultipleSelection(true);
    chooser.SetDelegate(std::make_unique<LoggingDelegate>(&log));
    EXPECT_EQ(chooser.updates, 3);
    EXPECT_EQ(chooser.reloads, 2);
}

TEST(Chooser, OutcomesReachTheDelegateInOrderAndDeleteIt)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint64_t> selected;
        bool ok;
        Log expected;
    } cases[] = {
        {"OK", {0, 2}, true, {"dismissed", "selected 0 2", "delegate deleted"}},
        {"OK without rows", {}, true, {"dismissed", "delegate deleted"}},
        {"Cancel", {1}, false, {"canceled", "delegate deleted", "dismissed"}},
    };
    for (const Case& c : cases)
    {
        Log log;
        FakeChooser chooser(&log);
        chooser.SetDelegate(std::make_unique<LoggingDelegate>(&log));
        chooser.selected = c.selected;
        c.ok ? chooser.OnOkay() : chooser.OnCancel();
        EXPECT_EQ(log, c.expected) << c.name;
        EXPECT_EQ(chooser.Delegate(), nullptr) << c.name;
        // A second press reaches no delegate.
        log.clear();
        c.ok ? chooser.OnOkay() : chooser.OnCancel();
        EXPECT_EQ(log, Log{"dismissed"}) << c.name;
    }
}

TEST(Chooser, ADelegateMayDeleteTheChooserFromItsCallback)
{
    for (bool ok : {true, false})
    {
        Log log;
        auto* chooser = new FakeChooser(&log);
        auto delegate = std::make_unique<LoggingDelegate>(&log);
        delegate->onCall = [](QLBSimpleChooserUI* c) { delete c; };
        chooser->SetDelegate(std::move(delegate));
        chooser->selected = {1};
        ok ? chooser->OnOkay() : chooser->OnCancel();
        const Log expected = ok ? Log{"dismissed", "selected 1", "chooser deleted", "delegate deleted"}
                                : Log{"canceled", "chooser deleted", "delegate deleted"};
        EXPECT_EQ(log, expected) << (ok ? "OK" : "Cancel");
    }
}

TEST(Chooser, ADelegateMayStartTheNextChoiceFromItsCallback)
{
    Log log;
    FakeChooser chooser(&log);
    auto first = std::make_unique<LoggingDelegate>(&log);
    first->onCall = [&log](QLBSimpleChooserUI* c) {
        c->SetDelegate(std::make_unique<LoggingDelegate>(&log));
        c->PresentModally(nullptr);
    };
    chooser.SetDelegate(std::move(first));
    chooser.selected = {0};
    chooser.OnOkay();
    EXPECT_EQ(log, (Log{"dismissed", "selected 0", "presented", "delegate deleted"}));
    ASSERT_NE(chooser.Delegate(), nullptr);  // the second one, still waiting
}

TEST(Chooser, ReplacingOrDestroyingDeletesTheDelegateOnce)
{
    Log log;
    {
        FakeChooser chooser(&log);
        chooser.SetDelegate(std::make_unique<LoggingDelegate>(&log));
        chooser.SetDelegate(std::make_unique<LoggingDelegate>(&log));
        EXPECT_EQ(log, Log{"delegate deleted"});
    }
    EXPECT_EQ(log, (Log{"delegate deleted", "chooser deleted", "delegate deleted"}));
}
}  // namespace
}  // namespace InChooserTest
