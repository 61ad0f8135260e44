#pragma once

#include <functional>

#include "dialogs/EDataBrowserType.h"

class MCDataBrowserSource;
class QWidget;

// The widget of a data-browser control comes from the data layer, whose rows it shows
// (QtDataBrowserView): the data layer registers these at start-up. Without them a data-browser
// control is an empty widget with no source.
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

// Returns the hooks they replace.
SHooks Install(const SHooks& hooks);
const SHooks& Installed();
}  // namespace QtDlgDataBrowser
