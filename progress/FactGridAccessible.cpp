/*
 * Presents a fact grid as an accessible table whose children are made on demand. Every lookup, by
 * child number, by cell, by header or by point, comes down to one index, which made turns into an
 * interface, creating it the first time and finding it again later. The map from index to Qt's id
 * is the only state kept here; Qt holds the interfaces themselves until the destructor deletes
 * them.
 */
#include "FactGridAccessible.h"

#include "FactCellAccessible.h"
#include "FactGridView.h"

namespace {

constexpr int cells = FactGrid::size * FactGrid::size;

} // namespace

FactGridAccessible::FactGridAccessible(FactGridView *view)
    : QAccessibleWidget(view, QAccessible::Table) {}

FactGridAccessible::~FactGridAccessible() {
    // The children were registered with Qt, which keeps them until told otherwise, so they are
    // deleted by id here.
    for (const auto &[index, id] : children) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

QAccessibleInterface *FactGridAccessible::factory(const QString &className, QObject *object) {
    if (className == QLatin1String("FactGridView") && object->isWidgetType()) {
        return new FactGridAccessible(static_cast<FactGridView *>(object));
    }
    // Null tells Qt that this factory does not handle the object, so others can be tried.
    return nullptr;
}

FactGridView *FactGridAccessible::view() const {
    return static_cast<FactGridView *>(widget());
}

// Cells run row by row: the fact 7 by 8 is row 6, column 7, so 6 * 12 + 7 = 79.
int FactGridAccessible::cellIndex(int row, int column) {
    return row * FactGrid::size + column;
}

void *FactGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

int FactGridAccessible::childCount() const {
    return cells + 2 * FactGrid::size;
}

// Indices 0 to 143 are cells, 144 to 155 column headers and 156 to 167 row headers. Index 79 gives
// row 6, column 7; 150 gives column header 6; 156 gives row header 0. Outside that range the
// result is null.
QAccessibleInterface *FactGridAccessible::made(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // Handing back the same interface keeps its id steady for a client that remembers it.
    if (const auto known = children.find(index); known != children.end()) {
        return QAccessible::accessibleInterface(known->second);
    }
    // Whichever index stays -1 makes the child a header.
    int row = -1;
    int column = -1;
    if (index < cells) {
        row = index / FactGrid::size;
        column = index % FactGrid::size;
    } else if (index < cells + FactGrid::size) {
        column = index - cells;
    } else {
        row = index - cells - FactGrid::size;
    }
    auto *face = new FactCellAccessible(view(), row, column);
    // Registering passes the interface to Qt and yields the id by which it is found and deleted
    // later.
    children[index] = QAccessible::registerAccessibleInterface(face);
    return face;
}

QAccessibleInterface *FactGridAccessible::child(int index) const {
    return made(index);
}

// Searches only the children made so far, and gives -1 for anything else.
int FactGridAccessible::indexOfChild(const QAccessibleInterface *child) const {
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
    for (const auto &[index, known] : children) {
        if (known == id) {
            return index;
        }
    }
    return -1;
}

// The point comes in screen coordinates. Only fact cells are tried, so a point on a header or in
// the gap between two cells gives null.
QAccessibleInterface *FactGridAccessible::childAt(int x, int y) const {
    const QPoint point = view()->mapFromGlobal(QPoint(x, y));
    for (int a = 1; a <= FactGrid::size; ++a) {
        for (int b = 1; b <= FactGrid::size; ++b) {
            if (view()->cellRect(a, b).contains(point)) {
                return made(cellIndex(a - 1, b - 1));
            }
        }
    }
    return nullptr;
}

QAccessibleInterface *FactGridAccessible::headerCell(Qt::Orientation orientation, int index) const {
    if (index < 0 || index >= FactGrid::size) {
        return nullptr;
    }
    // Column headers follow the cells and row headers follow those: index 3 is child 147 across
    // and 159 down.
    return made(cells + (orientation == Qt::Horizontal ? 0 : FactGrid::size) + index);
}

QAccessibleInterface *FactGridAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= FactGrid::size || column < 0 || column >= FactGrid::size) {
        return nullptr;
    }
    return made(cellIndex(row, column));
}

// The view's current cell is the selection; it counts from 1, cellAt from 0.
QList<QAccessibleInterface *> FactGridAccessible::selectedCells() const {
    return {cellAt(view()->currentA() - 1, view()->currentB() - 1)};
}

QString FactGridAccessible::columnDescription(int column) const {
    return QString::number(column + 1);
}

QString FactGridAccessible::rowDescription(int row) const {
    return QString::number(row + 1);
}

int FactGridAccessible::columnCount() const {
    return FactGrid::size;
}

int FactGridAccessible::rowCount() const {
    return FactGrid::size;
}
