#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <thread>

#include "core/GUtils.h"
#include "core/SRealPoint.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InPlatformByteOrderTest
{
namespace
{
struct ShortCase
{
    short value;
    unsigned char low, high;
};

const ShortCase kShortCases[] = {
    {0x1234, 0x34, 0x12},
    {-1, 0xFF, 0xFF},
    {0, 0x00, 0x00},
    {static_cast<short>(0x8001), 0x01, 0x80},
};

struct IntCase
{
    int value;
    unsigned char bytes[4];
};

const IntCase kIntCases[] = {
    {4 * (1 << 24) + 3 * (1 << 16) + 2 * (1 << 8) + 1, {1, 2, 3, 4}},
    {-2, {0xFE, 0xFF, 0xFF, 0xFF}},
    {static_cast<int>(0x80000000u), {0, 0, 0, 0x80}},
};
}  // namespace

TEST(PlatformByteOrder, ShortsSplitAndJoinLeastSignificantFirst)
{
    for (const auto& c : kShortCases)
    {
        unsigned char first = 0xAA, second = 0xAA;
        ASSERT_TRUE(GUtils::OSConvertShortToBytes(c.value, &first, &second));
        EXPECT_EQ(first, c.low) << c.value;
        EXPECT_EQ(second, c.high) << c.value;

        short joined = 0;
        ASSERT_TRUE(GUtils::OSConvertBytesToShort(static_cast<char>(c.low), static_cast<char>(c.high), &joined));
        EXPECT_EQ(joined, c.value);
    }
}

TEST(PlatformByteOrder, IntsSplitAndJoinLeastSignificantFirst)
{
    for (const auto& c : kIntCases)
    {
        unsigned char b[4] = {0xAA, 0xAA, 0xAA, 0xAA};
        ASSERT_TRUE(GUtils::OSConvertIntToBytes(c.value, &b[0], &b[1], &b[2], &b[3]));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(b[i], c.bytes[i]) << c.value << " byte " << i;

        int joined = 0;
        ASSERT_TRUE(GUtils::OSConvertBytesToInt(c.bytes[0], c.bytes[1], c.bytes[2], c.bytes[3], &joined));
        EXPECT_EQ(joined, c.value);
    }
}

TEST(PlatformByteOrder, FloatsAreIEEESinglePrecisionLeastSignificantFirst)
{
    unsigned char b[4];
    ASSERT_TRUE(GUtils::OSConvertFloatToBytes(1.0f, &b[0], &b[1], &b[2], &b[3]));
    EXPECT_EQ(b[0], 0x00);
    EXPECT_EQ(b[1], 0x00);
    EXPECT_EQ(b[2], 0x80);
    EXPECT_EQ(b[3], 0x3F);

    for (const float value : {1.0f, -2.5f, 3.14159274f, 1e-38f, 0.0f})
    {
        ASSERT_TRUE(GUtils::OSConvertFloatToBytes(value, &b[0], &b[1], &b[2], &b[3]));
        float back = 123.0f;
        ASSERT_TRUE(GUtils::OSConvertBytesToFloat(b[0], b[1], b[2], b[3], &back));
        EXPECT_EQ(back, value);
    }
}

TEST(PlatformByteOrder, NullPointersGiveFalseAndWriteNothing)
{
    unsigned char a = 0xAA, b = 0xAA, c = 0xAA;
    EXPECT_FALSE(GUtils::OSConvertShortToBytes(0x1234, &a, nullptr));
    EXPECT_FALSE(GUtils::OSConvertShortToBytes(0x1234, nullptr, &a));
    EXPECT_FALSE(GUtils::OSConvertIntToBytes(0x01020304, &a, &b, &c, nullptr));
    EXPECT_FALSE(GUtils::OSConvertFloatToBytes(1.0f, nullptr, &a, &b, &c));
    EXPECT_EQ(a, 0xAA);
    EXPECT_EQ(b, 0xAA);
    EXPECT_EQ(c, 0xAA);
    EXPECT_FALSE(GUtils::OSConvertBytesToShort(1, 2, nullptr));
    EXPECT_FALSE(GUtils::OSConvertBytesToInt(1, 2, 3, 4, nullptr));
    EXPECT_FALSE(GUtils::OSConvertBytesToFloat(1, 2, 3, 4, nullptr));
}

TEST(PlatformByteOrder, StoredOrdersToHostOrder)
{
    EXPECT_EQ(GUtils::OSConvertMacIntToPlatformInt(1 * (1 << 24) + 2 * (1 << 16) + 3 * (1 << 8) + 4),
              4 * (1 << 24) + 3 * (1 << 16) + 2 * (1 << 8) + 1);
    EXPECT_EQ(GUtils::OSConvertMacIntToPlatformInt(static_cast<int>(0xFF000000u)), 0xFF);
    EXPECT_EQ(GUtils::OSConvertIntelIntToPlatformInt(0x01020304), 0x01020304);
    EXPECT_EQ(GUtils::OSConvertIntelShortToPlatformShort(-300), -300);
    EXPECT_EQ(GUtils::OSConvertIntelFloatToPlatformFloat(2.5f), 2.5f);
    EXPECT_EQ(GUtils::OSConvertIntelRealToPlatformReal(-1e300), -1e300);
}

TEST(PlatformServices, MainThreadIsRecognised)
{
    EXPECT_TRUE(GUtils::OSIsMainThread());
    bool onWorker = true;
    std::thread worker([&] { onWorker = GUtils::OSIsMainThread(); });
    worker.join();
    EXPECT_FALSE(onWorker);
}

TEST(PlatformServices, VersionGatesOfTheMenuModelAreOpen)
{
    EXPECT_TRUE(GUtils::OSIsVersionMacLionOrGreater());
    EXPECT_TRUE(GUtils::OSIsVersionMacYosemiteOrGreater());
}

TEST(PlatformServices, CaughtExceptionsHaveUserTexts)
{
    EXPECT_EQ(GUtils::OSGetExceptionErrorString(std::bad_alloc()), cppstring(L"Memory exception."));
    EXPECT_EQ(GUtils::OSGetExceptionErrorString(std::bad_exception()), cppstring(L"Truly exceptional."));
}

TEST(PlatformGeometry, RotatePointAboutTheOrigin)
{
    struct Case
    {
        SRealPoint in;
        double angle;
        bool degrees;
        SRealPoint out;
    };
    const Case cases[] = {
        {{1, 0}, 90, true, {0, 1}},
        {{1, 0}, std::numbers::pi / 2, false, {0, 1}},
        {{2, 3}, 180, true, {-2, -3}},
        {{1, 1}, -45, true, {std::sqrt(2.0), 0}},
        {{5, -7}, 0, true, {5, -7}},
        {{0, 0}, 33, true, {0, 0}},
    };
    for (const auto& c : cases)
    {
        const SRealPoint r = GUtils::RotatePoint(c.in, c.angle, c.degrees);
        EXPECT_NEAR(r.x, c.out.x, 1e-12) << c.in.x << "," << c.in.y << " by " << c.angle;
        EXPECT_NEAR(r.y, c.out.y, 1e-12) << c.in.x << "," << c.in.y << " by " << c.angle;
    }
}

TEST(PlatformServices, ToLowerForwardsTheCLibraryMapping)
{
    EXPECT_EQ(GUtils::tolower('A'), 'a');
    EXPECT_EQ(GUtils::tolower('z'), 'z');
    EXPECT_EQ(GUtils::tolower('1'), '1');
    EXPECT_EQ(GUtils::tolower(0x0416), 0x0416);  // beyond the C library's table: unchanged
    EXPECT_EQ(GUtils::tolower(-1), -1);
}
}  // namespace InPlatformByteOrderTest
