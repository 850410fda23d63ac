#pragma once

#include "ClassFigures.h"

#include <QAbstractTableModel>

#include <vector>

// The class's children as a table: the child, then the week's days practised, problems
// done, right answers and median answer time, as the progress window's children's page
// heads them. Each cell's text is its display; its number (none as -1) sorts it, under
// sortRole, so that "9 %" comes before "10 %".
class ClassChildrenModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Login, Days, Problems, Accuracy, Median, MedianThink, Columns };
    static constexpr int sortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setChildren(std::vector<ClassFigures::Child> children);
    const ClassFigures::Child &child(int row) const { return shown[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<ClassFigures::Child> shown;
};
