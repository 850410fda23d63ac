// Sets the parent's lock in the user's configuration folder to the PIN given, for the
// tests that run the programs: parent_lock_set PIN.

#include "ParentLock.h"

#include <cstdio>

#include <QCoreApplication>

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: parent_lock_set PIN\n");
        return 2;
    }
    ParentLock lock;
    QString error;
    if (!lock.set(QString::fromLocal8Bit(argv[1]), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
