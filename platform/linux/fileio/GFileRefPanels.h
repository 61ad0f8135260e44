#pragma once

class QFileDialog;

// The open and save panels of GFileRef, on QFileDialog.
namespace GFileRefPanels
{
// Test seam: while a responder is set it stands in for the user. It receives each panel set up
// and about to run, and answers QDialog::Accepted (after choosing with selectFile) or
// QDialog::Rejected. Returns the responder it replaces; null shows real panels again.
using PanelResponder = int (*)(QFileDialog& panel);
PanelResponder OSSetPanelResponder(PanelResponder responder);
}  // namespace GFileRefPanels
