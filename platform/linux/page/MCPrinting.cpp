#include "page/MCPrinting.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMetaObject>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "core/GUtils.h"
#include "gx/GFontSpec.h"
#include "gx/GXDrawingContext.h"
#include "gx/GXPoints.h"
#include "gx/GXQtHandles.h"
#include "gx/GXQtPainting.h"
#include "page/GPage.h"
#include "page/GPrintServices.h"
#include "page/GXPageElement.h"
#include "page/MCPrintOptionsDlg.h"
#include "page/MCPrintPagesView.h"
#include "page/MCPrintView.h"
#include "page/MCPrintViewsView.h"
#include "text/GHook.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

namespace
{
using GXPoints::kPointsPerInch;
constexpr int kFooterFontSize = 9;

QString ToQString(const cppstring& text) { return QString::fromStdWString(text); }

// What carries over from one job to the next, as the platform's shared print info does.
struct SSharedPrintInfo
{
    bool known = false;
    QPageLayout layout;
    QString printerName;
};
SSharedPrintInfo& SharedPrintInfo()
{
    static SSharedPrintInfo shared;
    return shared;
}

void RememberPrinter(const QPrinter& printer)
{
    SSharedPrintInfo& shared = SharedPrintInfo();
    shared.known = true;
    shared.layout = printer.pageLayout();
    shared.printerName = printer.printerName();
}

bool DefaultPrintPanel(QPrinter& printer, MCPrintOptionsDlg* options)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (options != nullptr)
    {
        options->setWindowTitle(ToQString(QLBResourceStrings::StringValueForKey(L"IDSX_PRINTOPTIONS_TAB")));
        dialog.setOptionTabs({options});
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The tab belongs to the accessory, not to the dialog that is going.
    if (options != nullptr)
        options->setParent(nullptr);
    return accepted;
}
}  // namespace

// ---- Print info ----

MCPrintInfo::MCPrintInfo(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer))
{
    // Sheets are laid out from the paper's corner; the margins are the program's own.
    m_printer->setFullPage(true);
}

MCPrintInfo::~MCPrintInfo() = default;

void MCPrintInfo::setMargins(const QMarginsF& margins)
{
    m_margins = margins;
    m_printer->setPageMargins(margins, QPageLayout::Point);
}

QSizeF MCPrintInfo::paperSize() const { return m_printer->pageLayout().fullRectPoints().size(); }

QRectF MCPrintInfo::imageablePageBounds() const
{
    QPageLayout layout = m_printer->pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QRectF paper(QPointF(0, 0), layout.fullRect(QPageLayout::Point).size());
    return paper.marginsRemoved(layout.minimumMargins());
}

QRectF MCPrintInfo::userMarginBounds() const
{
    const QSizeF paper = paperSize();
    return QRectF(m_margins.left(), m_margins.top(), paper.width() - m_margins.right() - m_margins.left(),
                  paper.height() - m_margins.bottom() - m_margins.top());
}

// ---- What the print views share ----

QRectF MCPrintSheetView::contentRectForSheet(int n) const
{
    if (m_info == nullptr)
        return QRectF();
    return MCPrinting::imageableBoundsForPageNumber(n, m_info->userMarginBounds(), m_info->imageablePageBounds());
}

void MCPrintSheetView::drawFooter(QPainter& painter, const StFooterInfoRecord& record) const
{
    if (m_info == nullptr || record.text.isEmpty())
        return;
    const QRectF imageable = m_info->imageablePageBounds();
    const QRectF strip(imageable.left(), imageable.bottom() - record.size.height(), imageable.width(),
                       record.size.height());
    painter.save();
    painter.setFont(record.font);
    painter.setPen(Qt::black);
    QTextOption option(Qt::AlignHCenter | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    painter.drawText(strip, record.text, option);
    painter.restore();
}

// ---- The print panel's options tab ----

std::unique_ptr<TZPrintPanelAccessoryController> TZPrintPanelAccessoryController::accessoryController()
{
    return std::unique_ptr<TZPrintPanelAccessoryController>(new TZPrintPanelAccessoryController());
}

TZPrintPanelAccessoryController::~TZPrintPanelAccessoryController() { delete m_dialog.data(); }

void TZPrintPanelAccessoryController::loadView()
{
    if (m_dialog != nullptr)
        return;
    auto* options = new SPrintOptions(GPrintServices::GetPrintOptions());
    m_dialog = new MCPrintOptionsDlg();
    m_dialog->setupDialog(options);
    m_dialog->setDeleteOptionsOnClose(true);
}

QWidget* TZPrintPanelAccessoryController::view() const { return m_dialog.data(); }

std::vector<QString> TZPrintPanelAccessoryController::localizedSummaryItems() const
{
    return {ToQString(GPrintServices::GetApplicationName())};
}

// ---- The print operation ----

MCPrintOperation::MCPrintOperation(MCPrintSheetView* view, std::unique_ptr<MCPrintInfo> info)
    : m_view(view), m_info(std::move(info))
{
    m_view->setPrintInfo(m_info.get());
}

MCPrintOperation::~MCPrintOperation() { m_view->setPrintInfo(nullptr); }

void MCPrintOperation::setAccessory(std::unique_ptr<TZPrintPanelAccessoryController> accessory)
{
    m_accessory = std::move(accessory);
}

MCPrintOperation::EResult MCPrintOperation::runOperation()
{
    QPrinter& printer = m_info->printer();
    if (m_showsPrintPanel)
    {
        MCPrintOptionsDlg* options = m_accessory ? m_accessory->tzPrintOptionsDialog() : nullptr;
        const MCPrinting::PrintPanelRunner& runner = GHook<MCPrinting::SPrintPanelRunner>::Get().run;
        const bool confirmed = runner ? runner(printer, options) : DefaultPrintPanel(printer, options);
        if (!confirmed)
            return EResult::kCancelled;
        RememberPrinter(printer);
    }
    int count = 0;
    if (!m_view->knowsPageRange(&count) || count <= 0)
        return EResult::kFailed;

    QPainter painter;
    if (!painter.begin(&printer))
        return EResult::kFailed;
    // One painter unit is one point, as everywhere in the toolkit.
    const double pointScale = printer.resolution() / kPointsPerInch;
    const QSizeF paper = m_info->paperSize();

    QProgressDialog progress(ToQString(QLBResourceStrings::StringValueForKey(L"IDSX_PRINTOPTIONS_TITLE")),
                             ToQString(QLBResourceStrings::StringValueForKey(L"IDSX_CANCEL")), 0, count,
                             QApplication::activeWindow());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    if (count > 1)
        progress.show();

    m_view->beginDocument();
    EResult result = EResult::kPrinted;
    bool sheetStarted = false;
    for (int sheet = 1; sheet <= count; ++sheet)
    {
        if (progress.wasCanceled())
        {
            result = EResult::kCancelled;
            break;
        }
        QString status = ToQString(QLBResourceStrings::StringValueForKey(L"IDSX_PRINT_PROGRESS"));
        progress.setLabelText(status.arg(sheet).arg(count));
        if (m_view->rectForPage(sheet))
        {
            if (sheetStarted && !printer.newPage())
            {
                result = EResult::kFailed;
                break;
            }
            sheetStarted = true;
            painter.save();
            painter.scale(pointScale, pointScale);
            painter.save();
            m_view->drawRect(painter);
            painter.restore();
            m_view->drawPageBorderWithSize(painter, paper);
            painter.restore();
        }
        progress.setValue(sheet);
        QCoreApplication::processEvents();
        if (const MCPrinting::ProgressObserver& observer = GHook<MCPrinting::SProgressObserver>::Get().observe)
            observer(sheet, count, progress);
    }
    m_view->endDocument();
    if (result == EResult::kPrinted && !sheetStarted)
        result = EResult::kFailed;
    if (result != EResult::kPrinted)
        printer.abort();
    painter.end();
    return result;
}

// ---- Entry points ----

std::unique_ptr<MCPrintInfo> MCPrinting::graphoniSpecificPrintInfo()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const SSharedPrintInfo& shared = SharedPrintInfo();
    if (shared.known)
    {
        if (!shared.printerName.isEmpty())
            printer->setPrinterName(shared.printerName);
        printer->setPageLayout(shared.layout);
    }
    auto info = std::make_unique<MCPrintInfo>(std::move(printer));
    const QMarginsF current = info->printer().pageLayout().margins(QPageLayout::Point);
    // The settings are inches; the first value read for each stays for the whole run.
    const double left = QLBResourceStrings::GetRealFromStringsFile(L"IDSX_PRINT_MARGIN_LEFT", current.left() / 72.0);
    const double top = QLBResourceStrings::GetRealFromStringsFile(L"IDSX_PRINT_MARGIN_TOP", current.top() / 72.0);
    const double right =
        QLBResourceStrings::GetRealFromStringsFile(L"IDSX_PRINT_MARGIN_RIGHT", current.right() / 72.0);
    const double bottom =
        QLBResourceStrings::GetRealFromStringsFile(L"IDSX_PRINT_MARGIN_BOTTOM", current.bottom() / 72.0);
    info->setMargins(QMarginsF(left * 72.0, top * 72.0, right * 72.0, bottom * 72.0));
    return info;
}

std::unique_ptr<MCPrintOperation> MCPrinting::graphoniSpecificPrintOpForView(MCPrintSheetView* view)
{
    auto op = std::make_unique<MCPrintOperation>(view, graphoniSpecificPrintInfo());
    op->setShowsPrintPanel(GPrintServices::ShouldShowPrintPanels());
    auto accessory = TZPrintPanelAccessoryController::accessoryController();
    accessory->loadView();
    if (view->acceptsPostPrintPanelTarget())
    {
        QPointer<MCPrintOptionsDlg> target = accessory->tzPrintOptionsDialog();
        view->setPostPrintPanelTarget([target] {
            if (target != nullptr)
                target->doOkay();
        });
    }
    op->setAccessory(std::move(accessory));
    return op;
}

namespace
{
// Runs a print view's job; a job that printed keeps the options chosen in the panel.
template <class PrintView>
MCPrintOperation::EResult RunPrintJob(PrintView& view, std::unique_ptr<MCPrintOperation> op)
{
    view.prepareToBeginPrinting();
    const MCPrintOperation::EResult result = op->runOperation();
    const bool printed = result == MCPrintOperation::EResult::kPrinted;
    if (printed)
        GPrintServices::WriteApplicationPrefs();
    else
        GUtils::OSTrace(L"Print operation returned NO");
    view.printingEndedWithResult(printed);
    return result;
}
}  // namespace

MCPrintOperation::EResult MCPrinting::printDocument(GStdObject* document)
{
    if (!GSTD_ASSERT(document != nullptr))
        return MCPrintOperation::EResult::kFailed;
    MCPrintPagesView view;
    std::unique_ptr<MCPrintOperation> op = graphoniSpecificPrintOpForView(&view);
    view.setPrintOperation(op.get(), document);
    return RunPrintJob(view, std::move(op));
}

MCPrintOperation::EResult MCPrinting::printViewsOnePerPage(const std::vector<QWidget*>& views)
{
    if (!GSTD_ASSERT(!views.empty()))
        return MCPrintOperation::EResult::kFailed;
    MCPrintViewsView view;
    std::unique_ptr<MCPrintOperation> op = graphoniSpecificPrintOpForView(&view);
    view.setPrintOperation(op.get(), views);
    return RunPrintJob(view, std::move(op));
}

MCPrintOperation::EResult MCPrinting::printUsingClient(GXPrintClient* client, GXDrawingContext* context)
{
    if (!GSTD_ASSERT(client != nullptr) || !GSTD_ASSERT(context != nullptr))
        return MCPrintOperation::EResult::kFailed;
    MCPrintView view(client, context);
    std::unique_ptr<MCPrintOperation> op = graphoniSpecificPrintOpForView(&view);
    view.setPrintOperation(op.get());
    const MCPrintOperation::EResult result = op->runOperation();
    // Without a post-panel action the tab's choice is not stored: only what the preferences hold
    // is written back.
    if (result != MCPrintOperation::EResult::kPrinted)
        GPrintServices::WriteApplicationPrefs();
    return result;
}

// ---- Footers ----

void MCPrinting::fillOutFooterInfoRecord(StFooterInfoRecord* record, const QString& text, float truncatingWidth)
{
    if (record == nullptr)
        return;
    GFontSpec spec;
    spec.SetFontName(L"Lucida Grande");
    spec.SetFontSize(kFooterFontSize);
    spec.SetFontJustification(static_cast<ETextJustification>(1));
    record->font = GXQt::MakeFont(spec);
    record->text = text;
    record->filled = true;
    const QFontMetricsF metrics(record->font);
    double width = text.isEmpty() ? 0.0 : metrics.horizontalAdvance(text);
    double height = text.isEmpty() ? 0.0 : metrics.height();
    // The descender lies below the baseline; the strip keeps room for it and a little air.
    height = height + metrics.descent() + 5.0;
    if (truncatingWidth > 0.0F)
    {
        const float step = static_cast<float>(height + 4.0);
        while (width > truncatingWidth)
        {
            height += step;
            width -= truncatingWidth;
        }
        width = truncatingWidth;
    }
    record->size = QSizeF(width, height);
}

void MCPrinting::fillOutFooterInfoRecordForPageNumber(StFooterInfoRecord* record, int pageNumber,
                                                      float truncatingWidth)
{
    const cppstring text = GPrintServices::GetNumberedFooterString(static_cast<std::uint64_t>(std::max(pageNumber, 0)),
                                                                   false);
    fillOutFooterInfoRecord(record, ToQString(text), truncatingWidth);
}

void MCPrinting::fillOutFooterInfoRecordForGPage(StFooterInfoRecord* record, const GPage* page, float truncatingWidth)
{
    fillOutFooterInfoRecord(record, ToQString(GPrintServices::GetFooterString(page)), truncatingWidth);
}

// ---- Content rectangles (top-left origin: the sheet's bottom edge is Qt's bottom) ----

QRectF MCPrinting::imageableBoundsForShavedBounds(const QRectF& shaved, const QRectF& userMargins)
{
    QRectF result = userMargins;
    if (shaved.left() > result.left())
        result.setLeft(shaved.left());
    if (shaved.bottom() < result.bottom())
        result.setBottom(shaved.bottom());
    if (result.right() > shaved.right())
        result.setRight(shaved.right());
    if (result.top() < shaved.top())
        result.setTop(shaved.top());
    return result;
}

QRectF MCPrinting::imageableBoundsForPageNumber(int pageNumber, const QRectF& userMargins, const QRectF& imageable)
{
    StFooterInfoRecord record;
    fillOutFooterInfoRecordForPageNumber(&record, pageNumber, static_cast<float>(imageable.width()));
    QRectF shaved = imageable;
    shaved.setHeight(imageable.height() - record.size.height());
    return imageableBoundsForShavedBounds(shaved, userMargins);
}

QRectF MCPrinting::imageableBoundsForGPage(const GPage* page, const QRectF& userMargins, const QRectF& imageable)
{
    StFooterInfoRecord record;
    fillOutFooterInfoRecordForGPage(&record, page, static_cast<float>(imageable.width()));
    QRectF shaved = imageable;
    shaved.setHeight(imageable.height() - record.size.height());
    return imageableBoundsForShavedBounds(shaved, userMargins);
}

void MCPrinting::tellViews(const std::vector<QWidget*>& views, bool aboutToPrint)
{
    const std::vector<QWidget*> copy = views;
    for (QWidget* view : copy)
    {
        if (view == nullptr)
            continue;
        const QMetaObject* meta = view->metaObject();
        if (meta->indexOfMethod("setWillPrint(bool)") >= 0)
            QMetaObject::invokeMethod(view, "setWillPrint", Qt::DirectConnection, Q_ARG(bool, aboutToPrint));
    }
}

// ---- Drawing elements for paper ----

void MCPrinting::drawElementForPrinter(QPainter& painter, GStdObject* object, GXDrawingContext* context)
{
    auto* element = dynamic_cast<GXPageElement*>(object);
    if (element == nullptr || context == nullptr || !object->IsVisible())
        return;
    const GRealRect bounds = element->GetXBounds();
    const QRectF frame(bounds.left_ * kPointsPerInch, bounds.top_ * kPointsPerInch, bounds.Width() * kPointsPerInch,
                       bounds.Height() * kPointsPerInch);
    painter.save();
    painter.translate(frame.topLeft());
    painter.setClipRect(QRectF(QPointF(0, 0), frame.size()), Qt::IntersectClip);
    // Drawing for paper bypasses the screen cache; a cache that was out of date stays so.
    const bool stale = element->IsStateChanged();
    context->Save();
    GXQt::BindContext(*context, &painter, kRenderToPrinter);
    context->SetPaintRect(GRealRect());
    element->XDraw(context);
    context->Restore();
    if (stale)
        element->SetStateChanged(true);
    painter.restore();
}

void GPage::OS_XPrintGraphs(const StdIDVector& ids)
{
    std::vector<QWidget*> views;
    for (const StdIDT id : ids)
        if (auto* element = dynamic_cast<GXPageElement*>(GStdObject::GetStdObjectPtr(id)))
            if (QWidget* view = GXQt::Widget(element->GetOSUIObjectPtr()))
                views.push_back(view);
    if (!views.empty())
        MCPrinting::printViewsOnePerPage(views);
}
