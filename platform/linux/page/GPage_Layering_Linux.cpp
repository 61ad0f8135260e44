#include "page/GPage.h"

// The page's views are stacked when the page's platform layer puts them on its widget; until then
// there is nothing to re-stack.
void GPage::OSFinishLayering() {}
