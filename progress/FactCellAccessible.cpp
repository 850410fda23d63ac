/*
 * Describes one fact cell or one header of a fact grid to assistive technology. Row and column
 * count from 0, and -1 marks a header: row -1 is a column header, column -1 a row header. Nothing
 * about the grid is stored here; position, selection and focus are asked of the view at each call,
 * and a view that has gone gives empty answers.
 */
#include "FactCellAccessible.h"

#include "FactGridAccessible.h"
#include "FactGridView.h"

FactCellAccessible::FactCellAccessible(FactGridView *view, int row, int column)
    : view(view), row(row), column(column) {}

bool FactCellAccessible::isValid() const {
    return !view.isNull();
}

QWindow *FactCellAccessible::window() const {
    return view ? view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *FactCellAccessible::parent() const {
    return view ? QAccessible::queryAccessibleInterface(view.data()) : nullptr;
}

QString FactCellAccessible::text(QAccessible::Text t) const {
    if (!view || t != QAccessible::Name) {
        return QString();
    }
    if (isHeader()) {
        // A header is named by its number: row -1, column 2 is the column header "3".
        return QString::number((row < 0 ? column : row) + 1);
    }
    return view->cellWords(row + 1, column + 1);
}

// The view counts facts from 1, so row 6, column 7 is cellRect(7, 8). The result is in screen
// coordinates, as the accessibility interface expects.
QRect FactCellAccessible::rect() const {
    if (!view) {
        return QRect();
    }
    // A header stands in the grid's row 0 or column 0, before the cells.
    const QRect cell = view->cellRect(row < 0 ? 0 : row + 1, column < 0 ? 0 : column + 1);
    return QRect(view->mapToGlobal(cell.topLeft()), cell.size());
}

// The row is tested first; a cell is what remains when neither index is negative.
QAccessible::Role FactCellAccessible::role() const {
    if (row < 0) {
        return QAccessible::ColumnHeader;
    }
    return column < 0 ? QAccessible::RowHeader : QAccessible::Cell;
}

// The current cell is the one selected cell, and it counts as focused only while the view has the
// focus. A header keeps the default state, since it cannot be moved to.
QAccessible::State FactCellAccessible::state() const {
    QAccessible::State state;
    if (!view || isHeader()) {
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.selected = isSelected();
    state.focused = state.selected && view->hasFocus();
    state.invisible = !view->isVisible();
    return state;
}

void *FactCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Headers offer no cell interface, so they are not taken for facts.
    if (type == QAccessible::TableCellInterface && !isHeader()) {
        return static_cast<QAccessibleTableCellInterface *>(this);
    }
    return nullptr;
}

bool FactCellAccessible::isSelected() const {
    return view && view->currentA() == row + 1 && view->currentB() == column + 1;
}

// The header above this cell has the cell's own column as its index. Without a view there is no
// parent, and the list is empty.
QList<QAccessibleInterface *> FactCellAccessible::columnHeaderCells() const {
    auto *grid = static_cast<FactGridAccessible *>(parent());
    return grid ? QList<QAccessibleInterface *>{grid->headerCell(Qt::Horizontal, column)}
                : QList<QAccessibleInterface *>{};
}

QList<QAccessibleInterface *> FactCellAccessible::rowHeaderCells() const {
    auto *grid = static_cast<FactGridAccessible *>(parent());
    return grid ? QList<QAccessibleInterface *>{grid->headerCell(Qt::Vertical, row)}
                : QList<QAccessibleInterface *>{};
}
