#pragma once

class QScrollBar;

// A dialog's scroll bar keeps the toolkit's scrolling model: minimum, maximum, page and a value
// that reads back at most maximum - page + 1; a click on the track moves one more than a page
// backwards and one less forwards. The Qt range holds the values the knob can stand for; the
// declared maximum is kept beside it.
namespace QtDlgScroller
{
void SetModel(QScrollBar* scroller, int minimum, int maximum, int page);
int GetMaximum(const QScrollBar* scroller);
// Applies the paging rule to the scroller's track clicks.
void ConnectPaging(QScrollBar* scroller);
}  // namespace QtDlgScroller
