/*
 * Presents a WordTable widget to screen readers as a table, asking the table for its words, size
 * and geometry at each call. Its children form one flat run: the cells row by row, then the column
 * headers, then the row headers if there are any. Lookups by index, position or header end in
 * made, which creates a child on first request and records its id in children, from which the
 * destructor releases it. The announcing functions send focus events that use the same cell
 * numbering.
 */
#include "WordTableAccessible.h"

#include "WordTable.h"
#include "WordTableCellAccessible.h"

WordTableAccessible::WordTableAccessible(QWidget *widget, WordTable *table)
    : QAccessibleWidget(widget, QAccessible::Table), words(table) {}

WordTableAccessible::~WordTableAccessible() {
    // The children were registered by hand in made, so they are released by hand here, through
    // their ids.
    for (const auto &[index, id] : children) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

QAccessibleInterface *WordTableAccessible::factory(const QString &, QObject *object) {
    if (!object->isWidgetType()) {
        return nullptr;
    }
    // A cross-cast from QObject to an unrelated base, so a widget takes part simply by also
    // inheriting WordTable. Null leaves other widgets to Qt's remaining factories.
    if (auto *table = dynamic_cast<WordTable *>(object)) {
        return new WordTableAccessible(static_cast<QWidget *>(object), table);
    }
    return nullptr;
}

void WordTableAccessible::install() {
    // The static is initialised once, so repeated calls install the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void WordTableAccessible::announceCurrent(QWidget *widget, const WordTable &table) {
    if (table.tableRows() == 0) {
        return;
    }
    QAccessibleEvent event(widget, QAccessible::Focus);
    // Must match cellIndex: with 4 columns, row 2 and column 1 give child 9.
    event.setChild(table.currentRow() * table.tableColumns() + table.currentColumn());
    QAccessible::updateAccessibility(&event);
}

void WordTableAccessible::announceCurrentOnFocus(QWidget *widget, const WordTable &table) {
    // Queued, so the announcement runs from the event loop after the current handler, and focus is
    // checked again because it may have moved on by then. The widget as context drops the call if
    // it is destroyed first; the table is held by reference and must live as long.
    QMetaObject::invokeMethod(
        widget,
        [widget, &table] {
            if (widget->hasFocus()) {
                announceCurrent(widget, table);
            }
        },
        Qt::QueuedConnection);
}

int WordTableAccessible::cells() const {
    return words->tableRows() * words->tableColumns();
}

int WordTableAccessible::cellIndex(int row, int column) const {
    return row * words->tableColumns() + column;
}

void *WordTableAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

int WordTableAccessible::childCount() const {
    return cells() + words->tableColumns() + (words->hasRowHeaders() ? words->tableRows() : 0);
}

QAccessibleInterface *WordTableAccessible::made(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // A child already made is returned again, so a screen reader keeps one identity for each
    // index.
    if (const auto known = children.find(index); known != children.end()) {
        return QAccessible::accessibleInterface(known->second);
    }
    const int columns = words->tableColumns();
    // A coordinate left at -1 marks a header. With 3 rows, 4 columns and row headers, index 6 is
    // cell (1, 2), 13 is the header of column 1, and 17 the header of row 1.
    int row = -1;
    int column = -1;
    if (index < cells()) {
        row = index / columns;
        column = index % columns;
    } else if (index < cells() + columns) {
        column = index - cells();
    } else {
        row = index - cells() - columns;
    }
    auto *face = new WordTableCellAccessible(widget(), words, row, column);
    children[index] = QAccessible::registerAccessibleInterface(face);
    return face;
}

QAccessibleInterface *WordTableAccessible::child(int index) const {
    return made(index);
}

int WordTableAccessible::indexOfChild(const QAccessibleInterface *child) const {
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
    // Searches only the children made so far; one that is not among them gives -1.
    for (const auto &[index, known] : children) {
        if (known == id) {
            return index;
        }
    }
    return -1;
}

QAccessibleInterface *WordTableAccessible::childAt(int x, int y) const {
    // The point arrives in screen coordinates, while cellArea answers in the widget's own.
    const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
    for (int row = 0; row < words->tableRows(); ++row) {
        for (int column = 0; column < words->tableColumns(); ++column) {
            if (words->cellArea(row, column).contains(point)) {
                return made(cellIndex(row, column));
            }
        }
    }
    return nullptr;
}

QAccessibleInterface *WordTableAccessible::columnHeader(int column) const {
    if (column < 0 || column >= words->tableColumns()) {
        return nullptr;
    }
    return made(cells() + column);
}

QAccessibleInterface *WordTableAccessible::rowHeader(int row) const {
    if (!words->hasRowHeaders() || row < 0 || row >= words->tableRows()) {
        return nullptr;
    }
    return made(cells() + words->tableColumns() + row);
}

QAccessibleInterface *WordTableAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= words->tableRows() || column < 0 || column >= words->tableColumns()) {
        return nullptr;
    }
    return made(cellIndex(row, column));
}

int WordTableAccessible::selectedCellCount() const {
    // The current cell stands for the selection, so a table with rows reports exactly one.
    return words->tableRows() > 0 ? 1 : 0;
}

QList<QAccessibleInterface *> WordTableAccessible::selectedCells() const {
    if (words->tableRows() == 0) {
        return {};
    }
    return {cellAt(words->currentRow(), words->currentColumn())};
}

QString WordTableAccessible::columnDescription(int column) const {
    return words->columnHeaderWords(column);
}

QString WordTableAccessible::rowDescription(int row) const {
    return words->hasRowHeaders() ? words->rowHeaderWords(row) : QString();
}

int WordTableAccessible::columnCount() const {
    return words->tableColumns();
}

int WordTableAccessible::rowCount() const {
    return words->tableRows();
}
