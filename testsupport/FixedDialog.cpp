/*
 * Checks a dialog's size, window flags and modality with Qt Test macros, which return from
 * verify() at the first failure while the calling test runs on.
 */
#include "FixedDialog.h"

#include <QDialog>
#include <QTest>

namespace FixedDialog {

void verify(const QDialog &dialog, QSize size) {
    // Equal minimum and maximum sizes leave no room for resizing.
    QCOMPARE(dialog.minimumSize(), size);
    QCOMPARE(dialog.maximumSize(), size);
    const Qt::WindowFlags flags = dialog.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(dialog.isModal());
}

} // namespace FixedDialog
