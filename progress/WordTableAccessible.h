#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

#include <map>

class WordTable;

// A widget that draws a table, as a screen reader reads it: a table of its cells named
// in words, with its row and column headers (WordTable says what they are). The cells
// and headers are made when first asked for and kept while the widget lives.
class WordTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // widget is also the WordTable table.
    WordTableAccessible(QWidget *widget, WordTable *table);
    ~WordTableAccessible() override;

    // The interface for the widget a factory is asked about, when it is a WordTable.
    static QAccessibleInterface *factory(const QString &className, QObject *object);
    // Installs the factory, once however often it is called: by each WordTable made.
    static void install();

    // Children: the cells row by row, then the column headers, then the row headers.
    int cellIndex(int row, int column) const;
    QAccessibleInterface *columnHeader(int column) const;
    QAccessibleInterface *rowHeader(int row) const;

    void *interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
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

    // Tells a screen reader which cell of widget, a WordTable, is current.
    static void announceCurrent(QWidget *widget, const WordTable &table);
    // The same once the widget, which has just taken the focus, has been told as
    // focused itself (that follows the focus event), if it still has the focus.
    static void announceCurrentOnFocus(QWidget *widget, const WordTable &table);

private:
    int cells() const;
    QAccessibleInterface *made(int index) const;

    WordTable *words;
    mutable std::map<int, QAccessible::Id> children;
};
