/*
 * Points PGPASSFILE at a temporary folder before any test runs, and keeps that folder until all
 * have ended.
 */
#include "ClassTestMain.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

int runClassTests(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir passwords;
    qputenv("PGPASSFILE", QFile::encodeName(passwords.filePath(QStringLiteral("pgpass"))));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
