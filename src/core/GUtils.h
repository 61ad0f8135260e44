#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "text/cppstring.h"

// Static utilities of the core: diagnostics, message boxes, ID and value collections as text,
// numeric helpers and platform services. Never instantiated; each group lives in its own
// GUtils_*.cpp, and the platform halves (OS… functions) in platform/linux/core/.
class GUtils
{
public:
    GUtils() = delete;

    // ---- Trace and log file ----
    static void Trace(const cppstring& message, const char* file, const char* function, int line);

    // ---- Assertions ----
    static bool AssertPreamble(bool condition, const char* file, const char* function, int line,
                               cppstring testingInfo);

    // ---- Message boxes ----
    static void MessageBox(const cppstring& text);
    static bool YesNo(const cppstring& text);
    static bool OKCancel(const cppstring& text);
    static int YesNoCancel(const cppstring& text);
    static int CustomMessageBox(const cppstring& title, const cppstring& text,
                                const std::vector<cppstring>* buttonTitles, int unused);

    // ---- ID lists and vectors ----

    // ---- Value vectors as text ----

    // ---- Numeric helpers ----

    // ---- Platform services ----

    // ---- Platform string bridges ----

    // ---- Geometry helpers ----

    // ---- Number validity and range ----
};

// Call sites pass their own source location.
#define GSTD_TRACE(text) GUtils::Trace((text), __FILE__, __func__, __LINE__)
#define GSTD_ASSERT(cond) GUtils::AssertPreamble(static_cast<bool>(cond), __FILE__, __func__, __LINE__, cppstring())
#define GSTD_ASSERT_INFO(cond, info) \
    GUtils::AssertPreamble(static_cast<bool>(cond), __FILE__, __func__, __LINE__, (info))
