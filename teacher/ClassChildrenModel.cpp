/*
 * Presents a list of children's figures as a flat, read-only table with one row per child.
 * setChildren replaces the whole list, and data then answers from it in two forms: text for
 * display and raw values under sortRole for ordering. Texts are translated when a view asks for
 * them.
 */
#include "ClassChildrenModel.h"

#include "ProgressWords.h"

#include <QCoreApplication>

#include <utility>

namespace {

// The children's page's words, in its own translations.
QString pageWords(const char *text) {
    // The context must match the one in the QT_TRANSLATE_NOOP marks of headerData, or the
    // headings' translations are not found.
    return QCoreApplication::translate("ProgressWindow", text);
}

// A median in seconds, or a dash for none (which sorts last).
QString secondsOrNone(const std::optional<std::int64_t> &ms) {
    return ms ? ProgressWords::seconds(*ms) + pageWords(" s") : QStringLiteral("–");
}

} // namespace

void ClassChildrenModel::setChildren(std::vector<ClassFigures::Child> children) {
    // The list may change only between these two calls, which make attached views drop their old
    // indexes and read the rows again.
    beginResetModel();
    shown = std::move(children);
    endResetModel();
}

int ClassChildrenModel::rowCount(const QModelIndex &parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(shown.size());
}

int ClassChildrenModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : Columns;
}

QVariant ClassChildrenModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const ClassFigures::Child &c = child(index.row());
    if (role == Qt::TextAlignmentRole) {
        return index.column() == Login ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    const std::optional<double> accuracy = c.accuracy();
    // Sorting needs numbers: as text, "10" would come before "9".
    if (role == sortRole) {
        switch (index.column()) {
        case Login:
            return c.login;
        case Days:
            return c.daysPractised;
        case Problems:
            return c.problemsDone;
        case Accuracy:
            // A missing figure becomes -1, which ranks below a real 0, so it comes last in
            // descending order.
            return accuracy.value_or(-1.0);
        case Median:
            return static_cast<qlonglong>(c.medianCorrectMs.value_or(-1));
        case MedianThink:
            return static_cast<qlonglong>(c.medianThinkMs.value_or(-1));
        default:
            return {};
        }
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case Login:
        return c.login;
    case Days:
        return QString::number(c.daysPractised);
    case Problems:
        return QString::number(c.problemsDone);
    case Accuracy:
        // An accuracy of 66.7 is shown as 67, while the sort value keeps the fraction.
        return accuracy ? pageWords("%1 %").arg(qRound(*accuracy)) : QStringLiteral("–");
    case Median:
        return secondsOrNone(c.medianCorrectMs);
    case MedianThink:
        return secondsOrNone(c.medianThinkMs);
    default:
        return {};
    }
}

QVariant ClassChildrenModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // The order must follow the column numbers, since the section is used directly as the index.
    // The macro only marks the texts for translation; pageWords looks them up.
    static const char *const headings[] = {QT_TRANSLATE_NOOP("ProgressWindow", "Child"),
                                           QT_TRANSLATE_NOOP("ProgressWindow", "Days practised"),
                                           QT_TRANSLATE_NOOP("ProgressWindow", "Problems done"),
                                           QT_TRANSLATE_NOOP("ProgressWindow", "Right answers"),
                                           QT_TRANSLATE_NOOP("ProgressWindow", "Median answer"),
                                           QT_TRANSLATE_NOOP("ProgressWindow", "Median think")};
    return section >= 0 && section < Columns ? pageWords(headings[section]) : QVariant();
}
