/*
 * Sets up a journal, a class file and a password, then runs the shipper on them and records its
 * signals. Rows may be written before or after start(). The lists filled through receiver grow
 * only while the test's thread handles events, as waitFor does.
 */
#include "ShipperRig.h"

#include "PgPassFile.h"

#include <cstdio>

ShipperRig::ShipperRig(const ClassFile::Joined &joined, const QString &password, int child)
    : child(child) {
    store = std::make_unique<HistoryStore>(journalPath());
    play = std::make_unique<JournalPlay>(*store, child);
    if (!ClassFile(classPath()).save(joined)) {
        std::fprintf(stderr, "the class file was not written\n");
    }
    if (!password.isEmpty() &&
        !PgPassFile().put(joined.host, joined.port, joined.database, joined.login, password)) {
        std::fprintf(stderr, "the password file was not written\n");
    }
}

ShipperRig::~ShipperRig() {
    // The thread must end before the members its handlers write to are destroyed.
    stop();
}

ClassShipper::Timing ShipperRig::quickTiming() {
    // Failed tries wait 50, 100, 200, then 400 ms each.
    return {.firstRetryMs = 50, .lastRetryMs = 400, .pollMs = 300, .settleMs = 5};
}

void ShipperRig::start(ClassShipper::SinkMaker makeSink, ClassShipper::Timing timing) {
    shipping = std::make_unique<ClassShipperThread>(classPath(), journalPath(), child, timing,
                                                    std::move(makeSink));
    ClassShipper *shipper = shipping->shipper();
    // Called directly on the shipper's thread, so the time is not delayed by the test's event
    // loop; hence the mutex.
    QObject::connect(
        shipper, &ClassShipper::shipped, shipper,
        [this](qint64 upTo, int) {
            const auto at = std::chrono::steady_clock::now();
            const QMutexLocker locker(&arrivalsMutex);
            arrivals.push_back({upTo, at});
        },
        Qt::DirectConnection);
    QObject::connect(shipper, &ClassShipper::shipped, &receiver,
                     [this](qint64 upTo, int) { shippedAnswersUpTo = upTo; });
    QObject::connect(shipper, &ClassShipper::failed, &receiver,
                     [this](ClassFile::Failure failure, const QString &, int wait) {
                         failures.push_back(failure);
                         retryWaits.push_back(wait);
                     });
    QObject::connect(shipper, &ClassShipper::stopped, &receiver, [this] { stopped = true; });
    // Started after connecting, so no signal is missed.
    shipping->start();
}

void ShipperRig::stop() {
    shipping.reset();
}

ClassFile::Joined ShipperRig::classNow() const {
    // A missing file gives a default class, not an error.
    return ClassFile(classPath()).load().value_or(ClassFile::Joined{});
}
