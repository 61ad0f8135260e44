#include "core/GUtils.h"

#include <cstdio>

// Placeholder boxes: print the text and take the first button.
void GUtils::MessageBox(const cppstring& text) { std::fprintf(stderr, "%ls\n", text.c_str()); }
bool GUtils::YesNo(const cppstring& text) { MessageBox(text); return false; }
bool GUtils::OKCancel(const cppstring& text) { MessageBox(text); return false; }
int GUtils::YesNoCancel(const cppstring& text) { MessageBox(text); return 2; }
int GUtils::CustomMessageBox(const cppstring&, const cppstring& text, const std::vector<cppstring>*, int)
{
    MessageBox(text);
    return 0;
}
