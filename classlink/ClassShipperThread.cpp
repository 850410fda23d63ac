/*
 * Keeps a ClassShipper on a thread of its own and reaches it only by posting calls to that
 * thread's event loop, so start and poke return at once.
 */
#include "ClassShipperThread.h"

#include <QMetaObject>

ClassShipperThread::ClassShipperThread(const QString &classFile, const QString &journalPath,
                                       int child, ClassShipper::Timing timing,
                                       ClassShipper::SinkMaker makeSink)
    : worker(new ClassShipper(classFile, journalPath, child, timing, std::move(makeSink))) {
    thread.setObjectName(QStringLiteral("class shipper %1").arg(child));
    worker->moveToThread(&thread);
}

void ClassShipperThread::start() {
    thread.start(QThread::LowPriority);
    QMetaObject::invokeMethod(worker, &ClassShipper::start, Qt::QueuedConnection);
}

ClassShipperThread::~ClassShipperThread() {
    if (!thread.isRunning()) {
        // A thread that never started has no event loop to take the blocking call below, which
        // would then wait for ever.
        delete worker;
        return;
    }
    // Deleted on its thread, where its database connection belongs.
    QMetaObject::invokeMethod(
        worker, [shipper = worker] { delete shipper; }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
}

void ClassShipperThread::poke() {
    QMetaObject::invokeMethod(worker, &ClassShipper::poke, Qt::QueuedConnection);
}
