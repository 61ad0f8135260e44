#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPixmap>

#include <vector>

#include "Hooks.h"
#include "gx/MCDrawingUtils.h"

// This file's own names, apart from those of the files that share its unity batch.
namespace InCursorTest
{
namespace
{
// Everything that tells two cursors apart: shape, hot spot and picture.
bool SameCursor(const QCursor& a, const QCursor& b)
{
    if (a.shape() != b.shape())
        return false;
    if (a.shape() != Qt::BitmapCursor)
        return true;
    return a.hotSpot() == b.hotSpot() && a.pixmap().toImage() == b.pixmap().toImage();
}

QCursor CursorFor(int type)
{
    const std::optional<QCursor> cursor = MCDrawingUtils::cursorForType(static_cast<ECursorType>(type));
    EXPECT_TRUE(cursor.has_value()) << type;
    return cursor.value_or(QCursor());
}

// Leaves no application cursor behind for the next test.
struct OverrideCursorReset
{
    ~OverrideCursorReset()
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
};
}  // namespace

TEST(CursorTest, SystemShapes)
{
    const std::vector<std::pair<int, Qt::CursorShape>> cases{
        {0, Qt::ArrowCursor},       {5, Qt::SizeHorCursor},    {6, Qt::SizeHorCursor},
        {7, Qt::SizeHorCursor},     {11, Qt::SizeVerCursor},   {12, Qt::SizeVerCursor},
        {43, Qt::SizeVerCursor},    {16, Qt::OpenHandCursor},  {17, Qt::ClosedHandCursor},
        {18, Qt::CrossCursor},      {19, Qt::IBeamCursor},     {22, Qt::ArrowCursor},
        {33, Qt::ArrowCursor},      {38, Qt::ArrowCursor},     {42, Qt::ArrowCursor},
        {44, Qt::ArrowCursor},      {47, Qt::ArrowCursor},     {49, Qt::ArrowCursor},
        {50, Qt::ArrowCursor},      {-1, Qt::ArrowCursor},
    };
    for (const auto& [type, shape] : cases)
        EXPECT_EQ(CursorFor(type).shape(), shape) << type;
}

TEST(CursorTest, PictureCursorsHaveTheirHotSpotsInsideTheirPictures)
{
    const std::vector<std::pair<int, QPoint>> cases{
        {1, {7, 7}},    {2, {7, 7}},    {8, {17, 17}},  {9, {17, 17}},  {10, {17, 17}}, {13, {17, 17}},
        {14, {17, 17}}, {15, {17, 17}}, {21, {6, 15}},  {34, {10, 8}},  {35, {5, 8}},   {36, {1, 10}},
        {37, {1, 9}},   {46, {3, 14}},  {48, {15, 14}},
    };
    for (const auto& [type, hotSpot] : cases)
    {
        const QCursor cursor = CursorFor(type);
        ASSERT_EQ(cursor.shape(), Qt::BitmapCursor) << type;
        EXPECT_EQ(cursor.hotSpot(), hotSpot) << type;
        EXPECT_TRUE(QRect(QPoint(0, 0), cursor.pixmap().size()).contains(hotSpot)) << type;
    }
    // Each picture differs from the others: no two types share one by mistake.
    for (std::size_t i = 0; i < cases.size(); ++i)
        for (std::size_t j = i + 1; j < cases.size(); ++j)
            EXPECT_FALSE(SameCursor(CursorFor(cases[i].first), CursorFor(cases[j].first)))
                << cases[i].first << " " << cases[j].first;
}

TEST(CursorTest, TypesThatShareACursor)
{
    const std::vector<std::vector<int>> groups{{1, 4}, {2, 3}, {5, 6, 7}, {11, 12, 43}, {0, 22, 47, 50, -1}};
    for (const std::vector<int>& group : groups)
        for (int type : group)
            EXPECT_TRUE(SameCursor(CursorFor(group.front()), CursorFor(type))) << group.front() << " " << type;
}

TEST(CursorTest, NoCursorTypeKeepsTheCurrentCursor)
{
    OverrideCursorReset reset;
    EXPECT_FALSE(MCDrawingUtils::cursorForType(kCursorNone).has_value());

    MCDrawingUtils::setCursorForType(kCursorIBeam);
    EXPECT_EQ(MCDrawingUtils::currentCursor().shape(), Qt::IBeamCursor);
    MCDrawingUtils::setCursorForType(kCursorNone);
    EXPECT_EQ(MCDrawingUtils::currentCursor().shape(), Qt::IBeamCursor);
    MCDrawingUtils::setCursorForType(kCursorPencil);
    EXPECT_EQ(MCDrawingUtils::currentCursor().hotSpot(), QPoint(3, 14));
    MCDrawingUtils::setCursorForType(kCursorCrosshair);
    EXPECT_EQ(MCDrawingUtils::currentCursor().shape(), Qt::CrossCursor);
    // Replaced, not stacked: one restore leaves no cursor of ours.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
}  // namespace InCursorTest
