/*
 * Starts a ClassShipperThread on the given journal or the default one and hands it to the caller,
 * who must delete it.
 */
#include "ClassShippingMaker.h"

#include "ClassShipperThread.h"
#include "HistoryStore.h"

ClassShipping *abacuro_start_class_shipping(const QString &classFile, const QString &journalPath,
                                            int child) {
    auto *shipping = new ClassShipperThread(
        classFile, journalPath.isEmpty() ? HistoryStore::defaultFilePath() : journalPath, child);
    shipping->start();
    return shipping;
}
