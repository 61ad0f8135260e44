#pragma once

// Reading printed PDF files back in tests: the page count (pdfinfo), the words in reading order
// (pdftotext) and the ink box of each page at 72 dpi (pdftoppm, measured with numpy).

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "OutsideTools.h"
#include "TestEnvironment.h"

namespace GraphoniTest
{
// The number of pages pdfinfo reports; -1 when it reports none.
inline int PdfPages(const std::string& path)
{
    const std::string info = RunCommand({"pdfinfo", path});
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// The words of a text, split at white space.
inline std::vector<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// Whether the expected words stand in the words in this order (other words may come between).
inline ::testing::AssertionResult InOrder(const std::vector<std::string>& expected, const std::vector<std::string>& words)
{
    std::size_t next = 0;
    for (const std::string& word : words)
        if (next < expected.size() && word == expected[next])
            ++next;
    if (next == expected.size())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "missing or out of order from word " << next << " of " << expected.size()
                                         << ": \"" << expected[next] << "\"";
}

// The ink box (x0 y0 x1 y1, pixels at 72 dpi, x1 and y1 past the last inked pixel) of each page;
// an empty box for a page without ink.
inline std::vector<std::vector<int>> InkBoxes(const std::string& path)
{
    const std::string prefix = TemporaryHome() + "/ink";
    RunCommand({"pdftoppm", "-r", "72", "-gray", path, prefix});
    const std::string script = R"(
import glob, os, sys, numpy
for name in sorted(glob.glob(sys.argv[2] + '-*.pgm')):
    data = open(name, 'rb').read()
    parts = data.split(maxsplit=4)
    w, h = int(parts[1]), int(parts[2])
    pixels = numpy.frombuffer(parts[4][-w*h:], dtype=numpy.uint8).reshape(h, w)
    ys, xs = numpy.nonzero(pixels < 100)
    if len(xs) == 0:
        print('none')
    else:
        print(xs.min(), ys.min(), xs.max() + 1, ys.max() + 1)
    os.remove(name)
)";
    const std::string out = RunCommand({"/usr/bin/python3", "-c", script, path, prefix});
    std::vector<std::vector<int>> boxes;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
    {
        std::istringstream numbers(line);
        std::vector<int> box;
        for (int value = 0; numbers >> value;)
            box.push_back(value);
        boxes.push_back(box);
    }
    return boxes;
}

// The box lies within 2 pixels of the layout's.
inline void ExpectBox(const std::vector<int>& box, double x0, double y0, double x1, double y1)
{
    ASSERT_EQ(box.size(), 4U);
    EXPECT_NEAR(box[0], x0, 2.0);
    EXPECT_NEAR(box[1], y0, 2.0);
    EXPECT_NEAR(box[2], x1, 2.0);
    EXPECT_NEAR(box[3], y1, 2.0);
}
}  // namespace GraphoniTest
