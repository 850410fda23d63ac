#include "PagingScrollBarStyle.h"

#include <QApplication>

PagingScrollBarStyle::PagingScrollBarStyle(QObject *owner)
    : QProxyStyle(QApplication::style()->name()) {
    setParent(owner);
}

int PagingScrollBarStyle::styleHint(StyleHint hint, const QStyleOption *option,
                                    const QWidget *widget, QStyleHintReturn *returnData) const {
    if (hint == SH_ScrollBar_LeftClickAbsolutePosition) {
        return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
