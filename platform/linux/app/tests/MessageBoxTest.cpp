#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GraphoniAppController.h"
#include "core/GUtils.h"
#include "core/GUtils_Linux_MessageBox.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"
#include "Hooks.h"
#include "TestEnvironment.h"
#include "text/GSourceTree.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InMessageBoxTest
{
namespace
{
using GUTF8Text::Narrow;

// ---- Splitting a text ----

struct SplitCase
{
    const wchar_t* text;
    const wchar_t* message;
    const wchar_t* info;
};

const SplitCase kSplitCases[] = {
    {L"First sentence. Second one.", L"First sentence.", L"Second one."},
    {L"Heat it to 3.5 degrees. Then wait.", L"Heat it to 3.5 degrees.", L"Then wait."},
    {L"Use a probe, e.g. a thermometer. Then start.", L"Use a probe, e.g. a thermometer.", L"Then start."},
    {L"Save the file? It has changes.", L"Save the file?", L"It has changes."},
    {L"Really?  Yes. Sure.", L"Really?", L" Yes. Sure."},
    {L"Why not? It is late. Go.", L"Why not?", L"It is late. Go."},
    {L"One sentence.", L"One sentence.", L""},
    {L"Ends in a blank. ", L"Ends in a blank.", L""},
    {L"No end at all", L"No end at all", L""},
    {L"", L"", L""},
    {L"Line one.\nLine two", L"Line one.", L"Line two"},
    {L"Two blanks.  Next.", L"Two blanks. ", L"Next."},
    {L"Five breaks. B\n\n\n\n\n", L"Five breaks.", L"B\n\n\n\n\n"},
    {L"Six breaks. B\r\n\r\n\r\n", L"Six breaks. B\r\n\r\n\r\n", L""},
};

TEST(BreakTextIntoMessageAndInfo, SplitsAtTheFirstSentenceEndOrQuestion)
{
    for (const SplitCase& c : kSplitCases)
    {
        cppstring message = L"old";
        cppstring info = L"old";
        BreakTextIntoMessageAndInfo(c.text, message, info);
        EXPECT_EQ(message, c.message) << Narrow(c.text);
        EXPECT_EQ(info, c.info) << Narrow(c.text);
    }
}

// ---- The boxes, answered by a responder ----

std::vector<GUtils::SAlertRequest> s_requests;
std::vector<bool> s_onMainThread;
std::vector<int> s_modalCounts;
int s_answer = 0;

int Answer(const GUtils::SAlertRequest& request)
{
    s_requests.push_back(request);
    s_onMainThread.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
    GraphoniAppController* controller = GraphoniAppController::appController();
    s_modalCounts.push_back(controller ? controller->modalDialogCount() : -1);
    return s_answer;
}

std::vector<cppstring> s_systemLog;
void CaptureSystemLog(const cppstring& line) { s_systemLog.push_back(line); }

class BoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLBResourceStrings::LoadResourceStrings();
        s_requests.clear();
        s_onMainThread.clear();
        s_modalCounts.clear();
        s_systemLog.clear();
        s_answer = 0;
    }

    static cppstring Text(const wchar_t* key) { return QLBResourceStrings::StringValueForKey(key); }

private:
    GraphoniTest::AlertResponderScope m_responder{&Answer};
    GraphoniTest::LogSinkScope m_sink{&CaptureSystemLog};
};

enum class Box
{
    Notice,
    YesNo,
    OKCancel,
    YesNoCancel
};

int ShowBox(Box box, const cppstring& text)
{
    switch (box)
    {
    case Box::Notice:
        GUtils::MessageBox(text);
        return 0;
    case Box::YesNo:
        return GUtils::YesNo(text) ? 1 : 0;
    case Box::OKCancel:
        return GUtils::OKCancel(text) ? 1 : 0;
    case Box::YesNoCancel:
        return GUtils::YesNoCancel(text);
    }
    return -1;
}
}  // namespace

TEST_F(BoxTest, EachBoxTranslatesItsButtonsAndADismissalCountsAsNoOrCancel)
{
    struct Case
    {
        Box box;
        int answer;
        int expected;  // YesNo and OKCancel: 1 for true
    };
    const int dismissed = GUtils::kAlertDismissed;
    const Case cases[] = {
        {Box::YesNo, 0, 1},       {Box::YesNo, 1, 0},       {Box::YesNo, dismissed, 0},
        {Box::OKCancel, 0, 1},    {Box::OKCancel, 1, 0},    {Box::OKCancel, dismissed, 0},
        {Box::YesNoCancel, 0, 0}, {Box::YesNoCancel, 1, 1}, {Box::YesNoCancel, 2, 2},
        {Box::YesNoCancel, dismissed, 2},
    };
    for (const Case& c : cases)
    {
        s_answer = c.answer;
        EXPECT_EQ(ShowBox(c.box, L"Question? More."), c.expected) << static_cast<int>(c.box) << " answered " << c.answer;
    }
}

TEST_F(BoxTest, BoxesShowTheirButtonsAndTheSplitText)
{
    const cppstring ok = Text(L"IDSX_OK"), yes = Text(L"IDSX_YES"), no = Text(L"IDSX_NO"), cancel = Text(L"IDSX_CANCEL");
    struct Case
    {
        Box box;
        std::vector<cppstring> buttons;
        int escapeButton;
    };
    const Case cases[] = {
        {Box::Notice, {ok}, 0},
        {Box::YesNo, {yes, no}, 1},
        {Box::OKCancel, {ok, cancel}, 1},
        {Box::YesNoCancel, {yes, no, cancel}, 2},
    };
    for (const Case& c : cases)
    {
        s_requests.clear();
        ShowBox(c.box, L"The file changed. Save it?");
        ASSERT_EQ(s_requests.size(), 1u);
        EXPECT_EQ(s_requests[0].buttons, c.buttons);
        EXPECT_EQ(s_requests[0].escapeButton, c.escapeButton);
        EXPECT_EQ(s_requests[0].message, L"The file changed.");
        EXPECT_EQ(s_requests[0].info, L"Save it?");
        EXPECT_EQ(s_requests[0].style, GUtils::kAlertWarning);
    }
}

TEST_F(BoxTest, CustomBoxReturnsTheIndexOfTheChosenTitle)
{
    const std::vector<cppstring> titles = {L"Stop", L"Keep going", L"Pause"};
    for (int answer = 0; answer < 3; ++answer)
    {
        s_answer = answer;
        EXPECT_EQ(GUtils::CustomMessageBox(L"Collection", L"Stop now?", &titles, 0), answer);
    }
    EXPECT_EQ(s_requests.back().title, L"Collection");
    EXPECT_EQ(s_requests.back().buttons, titles);
    EXPECT_EQ(s_requests.back().escapeButton, -1);
    EXPECT_EQ(s_requests.back().style, GUtils::kAlertInformational);

    // No titles: one button of the platform's own, and 0.
    const std::vector<cppstring> none;
    s_answer = 0;
    EXPECT_EQ(GUtils::CustomMessageBox(L"T", L"Text", &none, 1), 0);
    EXPECT_EQ(s_requests.back().buttons, std::vector<cppstring>{Text(L"IDSX_OK")});
}

TEST_F(BoxTest, TheControllerCountsTheBoxWhileItShows)
{
    GraphoniAppController controller;
    GUtils::MessageBox(L"Hello.");
    GUtils::YesNo(L"Sure?");
    EXPECT_EQ(s_modalCounts, (std::vector<int>{1, 1}));
    EXPECT_EQ(controller.modalDialogCount(), 0);
}

TEST_F(BoxTest, ABoxAskedForOnAWorkerThreadIsShownOnTheMainThread)
{
    s_answer = 1;
    int result = -1;
    QEventLoop loop;
    std::thread worker([&] {
        result = GUtils::YesNoCancel(L"From a worker? Yes.");
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(s_onMainThread, std::vector<bool>{true});
}

TEST_F(BoxTest, AMissingOKKeyDoesNotMakeTheBoxAndTheLookupCallEachOther)
{
    // A copy of the resources without IDSX_OK.
    namespace fs = std::filesystem;
    const fs::path original = GSourceTree::ResourcesFolder();
    const fs::path copy = fs::path(GraphoniTest::TemporaryHome()) / "resources-without-ok";
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator(original))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path());
        std::ofstream out(copy / entry.path().filename());
        for (std::string line; std::getline(in, line);)
            if (line.rfind("IDSX_OK ", 0) != 0 && line.rfind("IDSX_OK\t", 0) != 0)
                out << line << "\n";
    }
    QLBResourceStrings::ReloadResourceStringsFromFolder(copy.wstring());

    GUtils::MessageBox(L"Hello.");

    QLBResourceStrings::ReloadResourceStringsFromFolder(original.wstring());
    ASSERT_EQ(s_requests.size(), 2u);
    // The lookup's own report comes first, with a fixed title on its button...
    EXPECT_EQ(s_requests[0].message.rfind(L"Error finding text string for key: IDSX_OK", 0), 0u)
        << Narrow(s_requests[0].message);
    EXPECT_EQ(s_requests[0].buttons, std::vector<cppstring>{L"OK"});
    // ...then the box itself, whose button shows the key.
    EXPECT_EQ(s_requests[1].message, L"Hello.");
    EXPECT_EQ(s_requests[1].buttons, std::vector<cppstring>{L"IDSX_OK"});
}

// ---- Real boxes, operated as a user would ----

namespace
{
enum class Act
{
    PressEscape,
    CloseWindow,
    ClickSecond,
    ClickThird
};

// Acts on the box once its modal loop runs.
void ActOnNextBox(Act act, std::function<void(QMessageBox*)> inspect = {})
{
    QTimer::singleShot(0, [act, inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no message box is showing";
        if (inspect)
            inspect(box);
        switch (act)
        {
        case Act::PressEscape:
        {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &press);
            break;
        }
        case Act::CloseWindow:
            box->close();
            break;
        case Act::ClickSecond:
        case Act::ClickThird:
            break;
        }
        if (box->isVisible() && (act == Act::ClickSecond || act == Act::ClickThird))
        {
            // Click by title, which does not depend on where the style puts the buttons.
            const QString wanted = act == Act::ClickSecond ? QStringLiteral("No") : QStringLiteral("Pause");
            for (QAbstractButton* button : box->buttons())
                if (button->text() == wanted)
                    button->click();
        }
    });
}

class RealBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLBResourceStrings::LoadResourceStrings();
    }

private:
    GraphoniTest::AlertResponderScope m_responder{nullptr};  // real boxes
};
}  // namespace

TEST_F(RealBoxTest, EscapeOrClosingTheWindowAnswersNoOrCancel)
{
    struct Case
    {
        Box box;
        Act act;
        int expected;
    };
    const Case cases[] = {
        {Box::YesNo, Act::PressEscape, 0},       {Box::YesNo, Act::CloseWindow, 0},
        {Box::OKCancel, Act::PressEscape, 0},    {Box::OKCancel, Act::CloseWindow, 0},
        {Box::YesNoCancel, Act::PressEscape, 2}, {Box::YesNoCancel, Act::CloseWindow, 2},
        {Box::YesNoCancel, Act::ClickSecond, 1}, {Box::Notice, Act::PressEscape, 0},
    };
    for (const Case& c : cases)
    {
        ActOnNextBox(c.act);
        EXPECT_EQ(ShowBox(c.box, L"Keep the data? It is not saved."), c.expected)
            << static_cast<int>(c.box) << " act " << static_cast<int>(c.act);
    }
}

TEST_F(RealBoxTest, TheBoxShowsItsTextsPlainWithTheFirstButtonAsDefault)
{
    QString text, info, defaultTitle, escapeTitle;
    Qt::TextFormat format = Qt::RichText;
    ActOnNextBox(Act::PressEscape, [&](QMessageBox* box) {
        text = box->text();
        info = box->informativeText();
        format = box->textFormat();
        defaultTitle = box->defaultButton() ? box->defaultButton()->text() : QString();
        escapeTitle = box->escapeButton() ? box->escapeButton()->text() : QString();
    });
    EXPECT_EQ(GUtils::YesNoCancel(L"Rename <b>run</b>? It exists."), 2);
    EXPECT_EQ(text, QStringLiteral("Rename <b>run</b>?"));
    EXPECT_EQ(info, QStringLiteral("It exists."));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(defaultTitle, QStringLiteral("Yes"));
    EXPECT_EQ(escapeTitle, QStringLiteral("Cancel"));
}

TEST_F(RealBoxTest, ACustomBoxWithSeveralChoicesCannotBeDismissed)
{
    const std::vector<cppstring> titles = {L"Stop", L"Keep going", L"Pause"};
    bool stillShowing = false;
    // Escape and closing are refused; the box then waits for a choice.
    ActOnNextBox(Act::ClickThird, [&](QMessageBox* box) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &press);
        box->close();
        stillShowing = box->isVisible();
    });
    EXPECT_EQ(GUtils::CustomMessageBox(L"Collection", L"Stop now?", &titles, 0), 2);
    EXPECT_TRUE(stillShowing);
}
}  // namespace InMessageBoxTest
