#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Hooks.h"
#include "text/GTextUtils.h"

// The kit's trace capture, its lines read as UTF-8 texts.
class LogCapture : public GraphoniTest::TraceCapture
{
public:
    static std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        for (const cppstring& line : TraceCapture::Lines())
            lines.push_back(GTextUtils::ConvertUTF16WideStringToUTF8String(line));
        return lines;
    }
    static bool Contains(const std::string& part) { return TraceCapture::Contains(part); }
    static long CountContaining(const std::string& part)
    {
        return static_cast<long>(TraceCapture::CountContaining(GTextUtils::ConvertUTF8StringToUTF16WideString(part)));
    }
};
