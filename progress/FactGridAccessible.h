#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

#include <map>

class FactGridView;

// A fact grid as a screen reader reads it: a table of 12 rows and 12 columns, each cell
// named by its fact and how well it is known ("7 times 8: Correct and quick"), with the
// numbers 1 to 12 as row and column headers. Cells and headers are made when first asked
// for and kept while the grid lives.
class FactGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit FactGridAccessible(FactGridView *view);
    ~FactGridAccessible() override;

    // The interface for the widget a factory is asked about, when it is a fact grid.
    static QAccessibleInterface *factory(const QString &className, QObject *object);

    // Children: the 144 cells row by row, then the 12 column headers, then the 12 row
    // headers. Row and column are 0-based here, as the interface counts.
    static int cellIndex(int row, int column);
    QAccessibleInterface *headerCell(Qt::Orientation orientation, int index) const;

    void *interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

    FactGridView *view() const;

private:
    QAccessibleInterface *made(int index) const;

    mutable std::map<int, QAccessible::Id> children;
};
