#pragma once

#include <functional>

#include "dialogs/EDataBrowserType.h"

class MCDataBrowserSource;
class QWidget;

// The widget of a data-browser control comes from the data layer, whose rows it shows
// (QtDataBrowserView): the data layer's hooks are installed at start-up, as
// GHook<QtDlgDataBrowser::SHooks>. Without them a data-browser control is an empty widget with no
// source.
namespace QtDlgDataBrowser
{
struct SHooks
{
    std::function<QWidget*(QWidget* parent, EDataBrowserType type)> make;
    // The widget's source, or null when the widget is no data browser.
    std::function<MCDataBrowserSource*(QWidget* widget)> source;
    // False when the widget is no data browser.
    std::function<bool(QWidget* widget, std::function<void()> action)> setCheckAction;
};
}  // namespace QtDlgDataBrowser
