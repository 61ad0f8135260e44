#pragma once

#include <QMainWindow>

// The controller of the main window. The main window is built in code; for now an empty frame
// titled with the program's name, which views and toolbars will fill.
class MCWindowController : public QMainWindow
{
    Q_OBJECT

public:
    MCWindowController();

    // The platform window itself.
    QMainWindow* window() { return this; }
};
