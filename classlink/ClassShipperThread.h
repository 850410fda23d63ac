#pragma once

#include "ClassShipper.h"
#include "ClassShipping.h"

#include <QThread>

// A ClassShipper on a thread of its own, run and deleted there once started.
class ClassShipperThread final : public ClassShipping {
public:
    ClassShipperThread(const QString &classFile, const QString &journalPath, int child,
                       ClassShipper::Timing timing = {}, ClassShipper::SinkMaker makeSink = {});
    ~ClassShipperThread() override;

    // Starts the thread and the shipping; connect to shipper()'s signals before.
    void start();

    void poke() override;
    // For signals (connect with a queued connection) and tests.
    ClassShipper *shipper() const { return worker; }

private:
    QThread thread;
    ClassShipper *worker = nullptr;
};
