#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>

class WordTable;

// One cell of a WordTable for screen readers, or one of its header cells. Row and
// column are 0-based; a header has -1 as the row (a column header) or the column (a row
// header).
class WordTableCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    WordTableCellAccessible(QWidget *widget, const WordTable *table, int row, int column);

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override { return column; }
    int rowIndex() const override { return row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    bool isHeader() const { return row < 0 || column < 0; }

    QPointer<QWidget> widget;
    const WordTable *words;
    int row;
    int column;
};
