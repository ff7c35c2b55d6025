#include "SolutionListView.h"

#include "SolutionListModel.h"
#include "TextCommands.h"

#include <QFileInfo>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// `text` with every digit as wide as the font's widest, for fonts whose digits differ in width.
QString WithWidestDigits(QString text, const QFontMetrics& metrics)
{
    QChar wideDigit = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(wideDigit))
            wideDigit = QChar(digit);
    }
    for (QChar& character : text) {
        if (character.isDigit())
            character = wideDigit;
    }
    return text;
}

constexpr int wrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The height of `text` wrapped at `width`: 0 for none.
int WrappedHeight(const QFontMetrics& metrics, int width, const QString& text)
{
    if (text.isEmpty())
        return 0;
    return metrics.boundingRect(QRect(0, 0, std::max(width, 1), 1 << 20), wrapped, text).height();
}

// A row in two columns: its number, right-aligned, and beside it its pieces with, under them,
// what it is an image of; every row of the height that the widest parts need at the pane's width.
class TSolutionRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* rows = qobject_cast<const TSolutionListModel*>(index.model());
        if (!rows)
            return QStyledItemDelegate::sizeHint(option, index);
        const TSolutionListModel::WidestParts widest = rows->Widest();
        const Columns columns = ColumnsOf(option, widest.number);
        int imageHeight = 0;
        for (const QString& image : widest.images)
            imageHeight = std::max(imageHeight, WrappedHeight(option.fontMetrics, columns.textWidth, image));
        const QString pieces = WithWidestDigits(widest.pieces, option.fontMetrics);
        return {columns.rowWidth,
                columns.padding + std::max(option.fontMetrics.height(),
                                           WrappedHeight(option.fontMetrics, columns.textWidth, pieces)) +
                        imageHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        item.text.clear();
        const QWidget* widget = option.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        // The row's background, selection and focus as the style draws them, without the text.
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        const auto* rows = qobject_cast<const TSolutionListModel*>(index.model());
        if (!rows)
            return;
        const Columns columns = ColumnsOf(option, rows->Widest().number);
        const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : option.state & QStyle::State_Active   ? QPalette::Normal
                                                                                   : QPalette::Inactive;
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(group, option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                           : QPalette::Text));
        const int top = option.rect.top() + columns.padding / 2;
        const int left = option.rect.left() + columns.margin;
        const QFontMetrics& metrics = option.fontMetrics;
        painter->drawText(QRect(left, top, columns.numberWidth, metrics.height()), Qt::AlignRight | Qt::AlignTop,
                          index.data(TSolutionListModel::NumberRole).toString());
        const int textLeft = left + columns.numberWidth + columns.gap;
        const QString pieces = index.data(TSolutionListModel::PiecesRole).toString();
        const int piecesHeight = std::max(metrics.height(), WrappedHeight(metrics, columns.textWidth, pieces));
        painter->drawText(QRect(textLeft, top, columns.textWidth, piecesHeight), wrapped, pieces);
        const QString image = index.data(TSolutionListModel::ImageRole).toString();
        painter->drawText(QRect(textLeft, top + piecesHeight, columns.textWidth, option.rect.bottom() - top - piecesHeight),
                          wrapped, image);
        painter->restore();
    }

private:
    struct Columns {
        int rowWidth;     // the pane's
        int margin;       // at each side, where the style leaves room for the focus frame
        int padding;      // above and below the text, all told, as the style has it
        int numberWidth;  // the widest number's
        int gap;          // between the number and the pieces
        int textWidth;    // the pieces' and the image's
    };

    Columns ColumnsOf(const QStyleOptionViewItem& option, const QString& widestNumber) const
    {
        const QWidget* widget = option.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        Columns columns{};
        columns.rowWidth = view ? view->viewport()->width() : option.rect.width();
        columns.margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        QStyleOptionViewItem line = option;
        line.text = QStringLiteral("0");
        line.features |= QStyleOptionViewItem::HasDisplay;
        columns.padding = std::max(0, style->sizeFromContents(QStyle::CT_ItemViewItem, &line, QSize(), widget).height() -
                                              option.fontMetrics.height());
        columns.numberWidth = option.fontMetrics.horizontalAdvance(WithWidestDigits(widestNumber, option.fontMetrics));
        columns.gap = option.fontMetrics.horizontalAdvance(QStringLiteral("00"));
        columns.textWidth = columns.rowWidth - 2 * columns.margin - columns.numberWidth - columns.gap;
        return columns;
    }
};

}  // namespace

TSolutionListView::TSolutionListView(QWidget* parent) : QListView(parent)
{
    setItemDelegate(new TSolutionRowDelegate(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The rows wrap to the pane, and the vertical bar is always there, so that its coming and
    // going does not make the rows wrap anew.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

TSolutionListModel* TSolutionListView::Rows() const
{
    return qobject_cast<TSolutionListModel*>(model());
}

void TSolutionListView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    if (selectionModel() && !selectionModel()->hasSelection())
        selectionModel()->clearCurrentIndex();
}

void TSolutionListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (hasFocus())
        QListView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void TSolutionListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    if (viewport()->width() != laidOutWidth) {
        laidOutWidth = viewport()->width();
        scheduleDelayedItemsLayout();
    }
}

void TSolutionListView::reset()
{
    ++resets;
    QListView::reset();
}

QString TSolutionListView::SelectedText() const
{
    if (!model() || !selectionModel())
        return {};
    // The selected rows in the list's order, each once, however the selection was made: ranges
    // rather than indices, for a selection of millions of rows.
    std::vector<std::pair<int, int>> ranges;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        ranges.emplace_back(range.top(), range.bottom());
    std::sort(ranges.begin(), ranges.end());
    QString text;
    int next = 0;  // the first row not yet written
    for (const auto& [top, bottom] : ranges) {
        for (int row = std::max(top, next); row <= bottom; ++row)
            text += model()->index(row, 0).data().toString() + u'\n';
        next = std::max(next, bottom + 1);
    }
    return text;
}

void TSolutionListView::Copy()
{
    const QString text = SelectedText();
    if (text.isEmpty())
        return;
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("text/plain"), text.toUtf8());
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void TSolutionListView::SaveListAs()
{
    const TSolutionListModel* rows = Rows();
    if (!rows || rows->rowCount() == 0)
        return;
    const auto count = std::size_t(rows->rowCount());
    const QString path = SaveTextFileAs(*this, tr("Save List As"), rows->FileName(), startFolder ? startFolder() : QString(),
                                        [this](const QString& file) { return SaveList(file); }, saveCancelled);
    if (path.isEmpty())
        return;
    emit FolderChosen(QFileInfo(path).absolutePath());
    emit Saved(count, path);
}

QString TSolutionListView::SaveList(const QString& path)
{
    saveCancelled = false;
    if (!model() || model()->rowCount() == 0)
        return {};
    const std::size_t resetsAtStart = resets;
    const auto write = [this](std::size_t first, std::size_t end, std::string& buffer) {
        for (std::size_t row = first; row < end; ++row) {
            buffer += model()->index(int(row), 0).data().toString().toStdString();
            buffer += '\n';
        }
    };
    const auto gone = [&] {
        return resets != resetsAtStart
                       ? tr("The list was made anew while it was being saved to %1; no file was written.")
                       : QString();
    };
    return WriteTextFile(*this, path, std::size_t(model()->rowCount()),
                         {tr("The list could not be saved to %1: %2"), tr("Saving the list to %1..."),
                          tr("Saving the list to %1 was cancelled; no file was written.")},
                         write, gone, saveCancelled);
}

void TSolutionListView::SetDistinctOnly(bool only)
{
    TSolutionListModel* rows = Rows();
    if (!rows || rows->DistinctOnly() == only)
        return;
    const QModelIndex current = currentIndex();
    const std::optional<std::size_t> solution =
            current.isValid() ? std::optional(std::size_t(current.data(TSolutionListModel::SolutionRole).toULongLong()))
                              : std::nullopt;
    rows->SetDistinctOnly(only);
    if (const std::optional<int> row = solution ? rows->RowOfSolution(*solution) : std::nullopt) {
        setCurrentIndex(rows->index(*row, 0));
        scrollTo(currentIndex());
    }
}

TextCommands TSolutionListView::Commands()
{
    const bool hasRows = model() && model()->rowCount() > 0;
    return {[this] { Copy(); },
            [this] { selectAll(); },
            [this] { SaveListAs(); },
            selectionModel() && selectionModel()->hasSelection(),
            hasRows,
            hasRows,
            tr("Save List &As..."),
            QStringLiteral("actionSaveListAs")};
}

std::unique_ptr<QMenu> TSolutionListView::CreateContextMenu()
{
    std::unique_ptr<QMenu> menu = TextCommandsMenu(*this, Commands());
    if (TSolutionListModel* rows = Rows()) {
        menu->addSeparator();
        QAction* only = menu->addAction(tr("&Distinct Solutions Only"));
        only->setCheckable(true);
        only->setChecked(rows->DistinctOnly());
        only->setObjectName(QStringLiteral("actionDistinctOnly"));
        connect(only, &QAction::toggled, this, &TSolutionListView::SetDistinctOnly);
    }
    return menu;
}

void TSolutionListView::keyPressEvent(QKeyEvent* event)
{
    if (!TextCommandKey(*event, Commands()))
        QListView::keyPressEvent(event);
}

void TSolutionListView::contextMenuEvent(QContextMenuEvent* event)
{
    CreateContextMenu()->exec(event->globalPos());
}
