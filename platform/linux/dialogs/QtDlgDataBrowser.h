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
    QWidget* (*make)(QWidget* parent, EDataBrowserType type) = nullptr;
    // The widget's source, or null when the widget is no data browser.
    MCDataBrowserSource* (*source)(QWidget* widget) = nullptr;
    // False when the widget is no data browser.
    bool (*setCheckAction)(QWidget* widget, std::function<void()> action) = nullptr;
};
}  // namespace QtDlgDataBrowser
