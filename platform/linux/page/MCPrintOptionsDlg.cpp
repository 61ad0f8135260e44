#include "page/MCPrintOptionsDlg.h"

#include <QVBoxLayout>

#include "dialogs/QtDlgHost.h"
#include "page/GPrintOptionsDlg.h"
#include "page/SPrintOptions.h"

MCPrintOptionsDlg::MCPrintOptionsDlg(QWidget* parent) : QWidget(parent) { new QVBoxLayout(this); }

MCPrintOptionsDlg::~MCPrintOptionsDlg()
{
    // The host (a child) and its logic go with the widget; the logic holds the options pointer
    // but reads it no more.
    if (m_deleteOptionsOnClose)
        delete m_opts;
}

void MCPrintOptionsDlg::setupDialog(SPrintOptions* options)
{
    if (m_host != nullptr)
        return;
    m_host = new QtDlgHost(PrintOptionsPanelLayout(), this);
    // Shown inside another window, not as a window of its own.
    m_host->setWindowFlags(Qt::Widget);
    layout()->addWidget(m_host);
    auto logic = std::make_unique<GPrintOptionsDlg>();
    GPrintOptionsDlg* dlg = logic.get();
    logic->SetOSDlg(m_host);
    m_host->AdoptLogic(std::move(logic));
    dlg->Initialize(m_host, options);
    m_opts = options;
}

QWidget* MCPrintOptionsDlg::optionsView() const { return m_host; }

GPrintOptionsDlg* MCPrintOptionsDlg::dialog() const
{
    return m_host ? dynamic_cast<GPrintOptionsDlg*>(m_host->GetLogic()) : nullptr;
}

void MCPrintOptionsDlg::onShowFooter()
{
    if (GPrintOptionsDlg* dlg = dialog())
        dlg->OnShowFooter();
}

void MCPrintOptionsDlg::doOkay()
{
    if (GPrintOptionsDlg* dlg = dialog())
        dlg->OnOK();
}
