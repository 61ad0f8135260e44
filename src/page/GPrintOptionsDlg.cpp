#include "page/GPrintOptionsDlg.h"

#include "core/GUtils.h"
#include "dialogs/DlgHost.h"
#include "dialogs/GHelp.h"
#include "page/GPrintServices.h"

namespace
{
constexpr EHelpPage kPrintingOptionsHelpPage = static_cast<EHelpPage>(33);

// The controls that only matter with the footer on, in the order they are enabled.
const ControlKey kFooterControls[] = {IDC_FILE_PRINT_OPTIONS_NAME_LABEL,  IDC_FILE_PRINT_OPTIONS_NAME,
                                      IDC_FILE_PRINT_OPTIONS_COMMENT_LABEL, IDC_FILE_PRINT_OPTIONS_COMMENT,
                                      IDC_FILE_PRINT_OPTIONS_DATE,        IDC_FILE_PRINT_OPTIONS_PAGE_TITLE,
                                      IDC_FILE_PRINT_OPTIONS_PAGE_NUMBER, IDC_FILE_PRINT_OPTIONS_FILE_NAME};

bool ButtonValue(DlgHost* host, ControlKey key)
{
    bool on = false;
    GDialogs::OSGetButtonValue(host, key, &on);
    return on;
}

std::vector<DlgItem> OptionItems()
{
    return {Dlg::Check(IDC_PRINTOPTIONS_ALWAYS_SHOW, L"IDSX_PRINTOPTIONS_ALWAYS_SHOW"),
            Dlg::Group(L"IDSX_PRINTOPTIONS_FOOTER_GROUP",
                       {Dlg::Check(IDC_FILE_PRINT_OPTIONS_FOOTER, L"IDSX_PRINTOPTIONS_SHOW_FOOTER")
                            .Does(&GPrintOptionsDlg::OnShowFooter),
                        Dlg::Row({Dlg::Label(IDC_FILE_PRINT_OPTIONS_NAME_LABEL, L"IDSX_PRINTOPTIONS_NAME"),
                                  Dlg::Edit(IDC_FILE_PRINT_OPTIONS_NAME)}),
                        Dlg::Row({Dlg::Label(IDC_FILE_PRINT_OPTIONS_COMMENT_LABEL, L"IDSX_PRINTOPTIONS_COMMENT"),
                                  Dlg::Edit(IDC_FILE_PRINT_OPTIONS_COMMENT)}),
                        Dlg::Check(IDC_FILE_PRINT_OPTIONS_DATE, L"IDSX_PRINTOPTIONS_DATE"),
                        Dlg::Check(IDC_FILE_PRINT_OPTIONS_PAGE_TITLE, L"IDSX_PRINTOPTIONS_PAGE_TITLE"),
                        Dlg::Check(IDC_FILE_PRINT_OPTIONS_PAGE_NUMBER, L"IDSX_PRINTOPTIONS_PAGE_NUMBER"),
                        Dlg::Check(IDC_FILE_PRINT_OPTIONS_FILE_NAME, L"IDSX_PRINTOPTIONS_FILE_NAME")}),
            Dlg::Check(IDC_PRINTOPTIONS_GRIDLINES_BLACK_CB, L"IDSX_PRINTOPTIONS_GRIDLINES_BLACK"),
            Dlg::Check(IDC_PRINTOPTIONS_PRINT_RAINBOW_CB, L"IDSX_PRINTOPTIONS_PRINT_RAINBOW")};
}
}  // namespace

void GPrintOptionsDlg::Initialize(DlgHost* host, SPrintOptions* options)
{
    SetOSDlg(host);
    if (!GSTD_ASSERT(host != nullptr) || !GSTD_ASSERT(options != nullptr))
        return;
    m_pOptions = options;
    GDialogs::OSSetButtonValue(host, IDC_FILE_PRINT_OPTIONS_FOOTER, options->m_bShowFooter);
    GDialogs::OSSetControlText(host, IDC_FILE_PRINT_OPTIONS_NAME, options->m_sFooterName);
    GDialogs::OSSetControlText(host, IDC_FILE_PRINT_OPTIONS_COMMENT, options->m_sFooterComment);
    GDialogs::OSSetButtonValue(host, IDC_FILE_PRINT_OPTIONS_DATE, options->m_bFooterDate);
    GDialogs::OSSetButtonValue(host, IDC_FILE_PRINT_OPTIONS_PAGE_TITLE, options->m_bFooterPageTitle);
    GDialogs::OSSetButtonValue(host, IDC_FILE_PRINT_OPTIONS_PAGE_NUMBER, options->m_bFooterPageNumber);
    GDialogs::OSSetButtonValue(host, IDC_FILE_PRINT_OPTIONS_FILE_NAME, options->m_bFooterFileName);
    EnableControls();
    GDialogs::OSSetButtonValue(host, IDC_PRINTOPTIONS_ALWAYS_SHOW, options->m_bAlwaysShowDialog);
    GDialogs::OSSetButtonValue(host, IDC_PRINTOPTIONS_GRIDLINES_BLACK_CB, options->m_bPrintGridLinesBlack);
    GDialogs::OSSetButtonValue(host, IDC_PRINTOPTIONS_PRINT_RAINBOW_CB, options->m_bPrintRainbow);
    // The strip option only means something when a graph of the document draws the strip.
    GDialogs::OSShowControl(host, IDC_PRINTOPTIONS_PRINT_RAINBOW_CB, GPrintServices::AnyGraphDrawsRainbow());
}

void GPrintOptionsDlg::EnableControls()
{
    DlgHost* host = GetOSDlg();
    const bool footer = ButtonValue(host, IDC_FILE_PRINT_OPTIONS_FOOTER);
    for (ControlKey key : kFooterControls)
        GDialogs::OSEnableControl(host, key, footer);
}

void GPrintOptionsDlg::OnShowFooter() { EnableControls(); }

bool GPrintOptionsDlg::OnOK()
{
    DlgHost* host = GetOSDlg();
    if (m_pOptions == nullptr || host == nullptr)
        return true;
    m_pOptions->m_bShowFooter = ButtonValue(host, IDC_FILE_PRINT_OPTIONS_FOOTER);
    GDialogs::OSGetControlText(host, IDC_FILE_PRINT_OPTIONS_NAME, &m_pOptions->m_sFooterName);
    GDialogs::OSGetControlText(host, IDC_FILE_PRINT_OPTIONS_COMMENT, &m_pOptions->m_sFooterComment);
    m_pOptions->m_bFooterDate = ButtonValue(host, IDC_FILE_PRINT_OPTIONS_DATE);
    m_pOptions->m_bFooterPageTitle = ButtonValue(host, IDC_FILE_PRINT_OPTIONS_PAGE_TITLE);
    m_pOptions->m_bFooterPageNumber = ButtonValue(host, IDC_FILE_PRINT_OPTIONS_PAGE_NUMBER);
    m_pOptions->m_bFooterFileName = ButtonValue(host, IDC_FILE_PRINT_OPTIONS_FILE_NAME);
    m_pOptions->m_bAlwaysShowDialog = ButtonValue(host, IDC_PRINTOPTIONS_ALWAYS_SHOW);
    m_pOptions->m_bPrintGridLinesBlack = ButtonValue(host, IDC_PRINTOPTIONS_GRIDLINES_BLACK_CB);
    m_pOptions->m_bPrintRainbow = ButtonValue(host, IDC_PRINTOPTIONS_PRINT_RAINBOW_CB);
    GPrintServices::SetPrintOptions(*m_pOptions);
    return true;
}

void GPrintOptionsDlg::OnHelp() { DoHelp(kPrintingOptionsHelpPage); }

const DlgLayout& PrintOptionsDlgLayout()
{
    static const DlgLayout layout{L"IDSX_PRINTOPTIONS_TITLE", OptionItems(), kDlgOKCancelHelp};
    return layout;
}

const DlgLayout& PrintOptionsPanelLayout()
{
    static const DlgLayout layout{L"IDSX_PRINTOPTIONS_TITLE", OptionItems(), kDlgNoButtons};
    return layout;
}

bool GDialogs::OSPrintOptions(SPrintOptions* options)
{
    return RunDialog<GPrintOptionsDlg>(&PrintOptionsDlgLayout(), options);
}
