#pragma once

#include <QRect>
#include <QString>

class QWidget;

// A widget that draws a table (a fact grid, a chart of days) and can be read as one
// by a screen reader (WordTableAccessible): its cells in words, its headers, where each
// is drawn and which cell is current. Rows and columns are 0-based.
class WordTable {
public:
    virtual ~WordTable() = default;

    virtual int tableRows() const = 0;
    virtual int tableColumns() const = 0;
    virtual QString cellWords(int row, int column) const = 0;
    // The words of a column's header, and of a row's; a table without row headers
    // returns false from hasRowHeaders.
    virtual QString columnHeaderWords(int column) const = 0;
    virtual bool hasRowHeaders() const = 0;
    virtual QString rowHeaderWords(int row) const = 0;
    // Where a cell is drawn, in widget coordinates; row -1 is a column's header,
    // column -1 a row's.
    virtual QRect cellArea(int row, int column) const = 0;
    virtual int currentRow() const = 0;
    virtual int currentColumn() const = 0;
};
