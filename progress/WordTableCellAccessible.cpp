/*
 * Answers a screen reader's questions about a single cell or header by asking the WordTable behind
 * it each time, so no words, place or selection are stored here that could go stale. The QPointer
 * turns null when the widget is destroyed, and as the table is that same widget, the methods test
 * it before they touch the plain pointer. Headers are reached through the parent, the table's own
 * interface.
 */
#include "WordTableCellAccessible.h"

#include "WordTable.h"
#include "WordTableAccessible.h"

WordTableCellAccessible::WordTableCellAccessible(QWidget *widget, const WordTable *table, int row,
                                                 int column)
    : widget(widget), words(table), row(row), column(column) {}

bool WordTableCellAccessible::isValid() const {
    return !widget.isNull();
}

QWindow *WordTableCellAccessible::window() const {
    return widget ? widget->window()->windowHandle() : nullptr;
}

QAccessibleInterface *WordTableCellAccessible::parent() const {
    return widget ? QAccessible::queryAccessibleInterface(widget.data()) : nullptr;
}

QString WordTableCellAccessible::text(QAccessible::Text t) const {
    if (!widget || t != QAccessible::Name) {
        return QString();
    }
    if (row < 0) {
        return words->columnHeaderWords(column);
    }
    if (column < 0) {
        return words->rowHeaderWords(row);
    }
    return words->cellWords(row, column);
}

QRect WordTableCellAccessible::rect() const {
    if (!widget) {
        return QRect();
    }
    // cellArea counts from the widget's corner, while accessibility wants screen coordinates, so
    // the corner is mapped and the size kept.
    const QRect cell = words->cellArea(row, column);
    return QRect(widget->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::Role WordTableCellAccessible::role() const {
    if (row < 0) {
        return QAccessible::ColumnHeader;
    }
    return column < 0 ? QAccessible::RowHeader : QAccessible::Cell;
}

QAccessible::State WordTableCellAccessible::state() const {
    QAccessible::State state;
    if (!widget || isHeader()) {
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.selected = isSelected();
    // Keyboard focus stays with the widget, so a cell counts as focused only while it is the
    // current one and the widget has the focus.
    state.focused = state.selected && widget->hasFocus();
    state.invisible = !widget->isVisible();
    return state;
}

void *WordTableCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface && !isHeader()) {
        return static_cast<QAccessibleTableCellInterface *>(this);
    }
    return nullptr;
}

bool WordTableCellAccessible::isSelected() const {
    return widget && words->currentRow() == row && words->currentColumn() == column;
}

QList<QAccessibleInterface *> WordTableCellAccessible::columnHeaderCells() const {
    // With the widget gone parent() is null, the cast gives null too, and the list comes back
    // empty.
    auto *table = dynamic_cast<WordTableAccessible *>(parent());
    QAccessibleInterface *header = table ? table->columnHeader(column) : nullptr;
    return header ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>{};
}

QList<QAccessibleInterface *> WordTableCellAccessible::rowHeaderCells() const {
    auto *table = dynamic_cast<WordTableAccessible *>(parent());
    QAccessibleInterface *header = table ? table->rowHeader(row) : nullptr;
    return header ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>{};
}
