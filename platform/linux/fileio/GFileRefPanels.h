#pragma once

class QFileDialog;

// The open and save panels of GFileRef, on QFileDialog.
namespace GFileRefPanels
{
// Test seam: while a responder is installed, as GHook<GFileRefPanels::SPanelResponder>, it stands
// in for the user. It receives each panel set up and about to run, and answers QDialog::Accepted
// (after choosing with selectFile) or QDialog::Rejected; null shows real panels.
using PanelResponder = int (*)(QFileDialog& panel);
struct SPanelResponder
{
    PanelResponder respond = nullptr;
};
}  // namespace GFileRefPanels
