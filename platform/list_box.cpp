#include "platform/list_box.h"

#include "platform/fitted_text.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <numeric>

namespace {

/// Keeps an entry of megabytes from being laid out whole at every repaint.
class ShortEntryDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale&) const override { return displayable(value.toString()); }
};

} // namespace

ListBox::ListBox(QWidget* parent, const QString& name, Twips place) : QListWidget(parent)
{
    setGeometry(place.pixels());
    setAccessibleName(name);
    setItemDelegate(new ShortEntryDelegate(this));
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideMiddle);
}

int ListBox::ListIndex() const
{
    const QModelIndexList selection = selectedIndexes();
    return selection.isEmpty() ? -1 : selection.front().row();
}

void ListBox::addSorted(const QString& text)
{
    // The model gives no iterators to search with.
    int low = 0;
    for (int high = count(); low < high;) {
        const int middle = std::midpoint(low, high);
        if (item(middle)->text().compare(text, Qt::CaseInsensitive) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    insertItem(low, text);
}

void ListBox::removeEntry(int row)
{
    delete takeItem(row);
    clearSelection();
}

QStringList ListBox::entries() const
{
    QStringList texts;
    for (int row = 0; row < count(); ++row)
        texts += item(row)->text();
    return texts;
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // The first arrow key selects the entry under the cursor. Qt would step past it, and never select an only entry.
    if ((event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) && ListIndex() < 0 && count() > 0)
        setCurrentRow(std::max(currentRow(), 0), QItemSelectionModel::ClearAndSelect);
    else
        QListWidget::keyPressEvent(event);
}
