#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "text/GTextUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InClipboardTest
{
namespace
{
TEST(Clipboard, PlainTextGoesThereAndBack)
{
    ASSERT_TRUE(GTextUtils::OSTextDataToClipboard(L"abc", true));
    EXPECT_TRUE(GTextUtils::OSIsTextClipDataAvailable(nullptr));
    cppstring text;
    EXPECT_TRUE(GTextUtils::OSGetTextClipData(&text));
    EXPECT_EQ(text, L"abc");

    // Other programs see it as plain text too.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));

    // Characters beyond the basic plane and line ends pass unchanged.
    const cppstring wide = L"\u00b5s \U0001F600\rline 2";
    ASSERT_TRUE(GTextUtils::OSTextDataToClipboard(wide, true));
    EXPECT_TRUE(GTextUtils::OSGetTextClipData(&text));
    EXPECT_EQ(text, wide);
}

TEST(Clipboard, ReadsTextThatAnotherProgramPut)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("from elsewhere\t1,2"));
    cppstring text;
    EXPECT_TRUE(GTextUtils::OSIsTextClipDataAvailable(nullptr));
    EXPECT_TRUE(GTextUtils::OSGetTextClipData(&text));
    EXPECT_EQ(text, L"from elsewhere\t1,2");
}

TEST(Clipboard, NoTextMeansEmptyAndFalse)
{
    auto* image = new QMimeData;
    image->setImageData(QImage(2, 2, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(image);

    EXPECT_FALSE(GTextUtils::OSIsTextClipDataAvailable(nullptr));
    cppstring text = L"old";
    EXPECT_FALSE(GTextUtils::OSGetTextClipData(&text));
    EXPECT_TRUE(text.empty());
}

TEST(Clipboard, StyledTextIsNotSupported)
{
    ASSERT_TRUE(GTextUtils::OSTextDataToClipboard(L"plain", true));
    EXPECT_FALSE(GTextUtils::OSStyledTextToClipboard(L"styled", true));
    EXPECT_FALSE(GTextUtils::OSIsStyledTextClipDataAvailable(nullptr));
    cppstring text = L"kept";
    EXPECT_FALSE(GTextUtils::OSGetStyledTextClipData(&text));
    EXPECT_EQ(text, L"kept");
    // The plain text is still there.
    EXPECT_TRUE(GTextUtils::OSGetTextClipData(&text));
    EXPECT_EQ(text, L"plain");
}
}  // namespace
}  // namespace InClipboardTest
