#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "core/GUtils.h"
#include "dialogs/QLBSimpleChooserUIQt.h"
#include "gx/GXBitmap.h"
#include "gx/GXQtHandles.h"
#include "text/QLBResourceStrings.h"
#include "text/QLBStringConversion.h"

namespace
{
// The one chooser sheet shown at a time.
QPointer<QDialog> s_currentSimpleChooserWindow;


template <class W>
W* Child(QDialog* sheet, const char* name)
{
    return sheet ? sheet->findChild<W*>(QString::fromLatin1(name)) : nullptr;
}

constexpr int kRowHeight = 54;
}  // namespace

std::unique_ptr<QLBSimpleChooserUI> QLBSimpleChooserUI::CreateChooserUI()
{
    return std::make_unique<QLBSimpleChooserUIQt>();
}

QLBSimpleChooserUIQt::QLBSimpleChooserUIQt() : m_context(std::make_unique<QObject>()) {}

QLBSimpleChooserUIQt::~QLBSimpleChooserUIQt()
{
    // No connection of the sheet reaches this chooser any more, and the sheet goes with it.
    m_context.reset();
    if (m_sheet)
    {
        m_sheet->hide();
        m_sheet->deleteLater();  // we may be inside one of its signals
    }
}

QDialog* QLBSimpleChooserUIQt::CurrentSheet() { return s_currentSimpleChooserWindow; }

QListWidget* QLBSimpleChooserUIQt::Table() const { return Child<QListWidget>(m_sheet, "tableView"); }

void QLBSimpleChooserUIQt::PlatformUpdateWindow()
{
    if (!m_sheet)
        return;  // ViewDidLoad repeats it
    Child<QPushButton>(m_sheet, "okayButton")->setText(QStringFromCppString(GetOkayButtonText()));
    Child<QPushButton>(m_sheet, "cancelButton")->setText(QStringFromCppString(GetCancelButtonText()));
    m_sheet->setWindowTitle(QStringFromCppString(GetWindowTitle()));
    Child<QLabel>(m_sheet, "indicatorText")->setText(QStringFromCppString(GetProgressIndicatorText()));
    // A busy bar (no range) animates while it shows.
    Child<QProgressBar>(m_sheet, "progressSpinner")->setVisible(!GetProgressIndicatorText().empty());
}

void QLBSimpleChooserUIQt::ConfigureRow(int row)
{
    QListWidgetItem* item = Table()->item(row);
    QLBSimpleChooserUIClientProtocol* delegate = Delegate();
    if (!item || !delegate)
        return;
    const std::wstring icon = delegate->IconFilenameForRow(this, row);
    // By name among the program's images; a row without one shows none, also in a reused row.
    const GXPlatformImage image = icon.empty() ? nullptr : GXBitmap::OSLoadAndCacheImage(icon.c_str(), L"");
    item->setIcon(image ? QIcon(QPixmap::fromImage(*GXQt::Image(image))) : QIcon());
    item->setText(QStringFromCppString(delegate->MainLabelTextForRow(this, row)) + QLatin1Char('\n') +
                  QStringFromCppString(delegate->DetailLabelTextForRow(this, row)));
    item->setSizeHint(QSize(0, kRowHeight));
}

void QLBSimpleChooserUIQt::PlatformReloadTable()
{
    QListWidget* table = Table();
    if (!table)
        return;
    QLBSimpleChooserUIClientProtocol* delegate = Delegate();
    {
        // Rebuilt quietly: the recorded identifiers decide the selection afterwards.
        const QSignalBlocker blocker(table);
        table->setSelectionMode(SupportsMultipleSelection() ? QAbstractItemView::ExtendedSelection
                                                            : QAbstractItemView::SingleSelection);
        const int rows = delegate ? static_cast<int>(delegate->NumberOfRows(this)) : 0;
        while (table->count() > rows)
            delete table->takeItem(table->count() - 1);
        while (table->count() < rows)
            table->addItem(QString());
        table->clearSelection();
        for (int row = 0; row < rows; ++row)
        {
            ConfigureRow(row);
            const std::wstring id = delegate->UniqueIdentifierForRow(this, row);
            if (std::find(m_selectedRowIdentifiers.begin(), m_selectedRowIdentifiers.end(), id) !=
                m_selectedRowIdentifiers.end())
                table->item(row)->setSelected(true);
        }
    }
    SelectionChanged();
}

void QLBSimpleChooserUIQt::RowSelectionDidChange()
{
    m_selectedRowIdentifiers.clear();
    QLBSimpleChooserUIClientProtocol* delegate = Delegate();
    if (!delegate)
        return;
    for (std::uint64_t row : PlatformGetSelectedRowIndices())
    {
        const std::wstring id = delegate->UniqueIdentifierForRow(this, row);
        if (std::find(m_selectedRowIdentifiers.begin(), m_selectedRowIdentifiers.end(), id) ==
            m_selectedRowIdentifiers.end())
            m_selectedRowIdentifiers.push_back(id);
    }
}

void QLBSimpleChooserUIQt::SelectionChanged()
{
    RowSelectionDidChange();
    if (auto* okay = Child<QPushButton>(m_sheet, "okayButton"))
        okay->setEnabled(!PlatformGetSelectedRowIndices().empty());
}

void QLBSimpleChooserUIQt::PlatformPresentModally(void* parentWindow)
{
    m_parentWindow = static_cast<QWidget*>(parentWindow);
    if (!m_parentWindow)
        m_parentWindow = QApplication::activeWindow();
    if (!m_parentWindow)
    {
        GUtils::OSTrace(L"*** The chooser has no window to show its sheet on.");
        return;
    }
    if (m_sheet)  // an earlier presentation's sheet
        m_sheet->deleteLater();

    auto* sheet = new QDialog(m_parentWindow, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setSizeGripEnabled(false);
    auto* column = new QVBoxLayout(sheet);
    auto* table = new QListWidget(sheet);
    table->setObjectName(QStringLiteral("tableView"));
    column->addWidget(table);
    auto* busyRow = new QHBoxLayout;
    auto* spinner = new QProgressBar(sheet);
    spinner->setObjectName(QStringLiteral("progressSpinner"));
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    auto* indicator = new QLabel(sheet);
    indicator->setObjectName(QStringLiteral("indicatorText"));
    busyRow->addWidget(spinner);
    busyRow->addWidget(indicator, 1);
    column->addLayout(busyRow);
    auto* buttons = new QDialogButtonBox(sheet);
    QPushButton* okay = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    okay->setObjectName(QStringLiteral("okayButton"));
    okay->setDefault(true);
    QPushButton* cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    QPushButton* help =
        buttons->addButton(QStringFromCppString(QLBResourceStrings::StringValueForKey(L"IDSX_HELP")),
                           QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("helpButton"));
    column->addWidget(buttons);

    // Every connection ends with the chooser (its context object), never with the sheet alone.
    QObject* context = m_context.get();
    QObject::connect(okay, &QPushButton::clicked, context, [this] { OnOkay(); });
    QObject::connect(cancel, &QPushButton::clicked, context, [this] { OnCancel(); });
    QObject::connect(help, &QPushButton::clicked, context, [this] { OnHelp(); });
    QObject::connect(sheet, &QDialog::rejected, context, [this] { OnCancel(); });  // Escape, close
    QObject::connect(table, &QListWidget::itemSelectionChanged, context, [this] { SelectionChanged(); });
    QObject::connect(table, &QListWidget::itemDoubleClicked, context, [this, table](QListWidgetItem* item) {
        if (!item)
            return;
        table->clearSelection();
        item->setSelected(true);
        OnOkay();
    });

    m_sheet = sheet;
    s_currentSimpleChooserWindow = sheet;
    ViewDidLoad();
    PlatformReloadTable();
    sheet->open();
}

void QLBSimpleChooserUIQt::PlatformDismiss()
{
    if (m_sheet)
    {
        // Quietly: closing it as a dialog would report a cancel.
        QObject::disconnect(m_sheet, nullptr, m_context.get(), nullptr);
        m_sheet->hide();
        m_sheet->deleteLater();  // we may be inside one of its signals
    }
    m_sheet = nullptr;
    m_parentWindow = nullptr;
    s_currentSimpleChooserWindow = nullptr;
}

std::vector<std::uint64_t> QLBSimpleChooserUIQt::PlatformGetSelectedRowIndices()
{
    std::vector<std::uint64_t> rows;
    if (QListWidget* table = Table())
        for (int row = 0; row < table->count(); ++row)
            if (table->item(row)->isSelected())
                rows.push_back(static_cast<std::uint64_t>(row));
    return rows;
}
