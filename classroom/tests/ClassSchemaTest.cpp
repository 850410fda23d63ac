/*
 * Checks that the class database is brought to the current version, that doing so again keeps its
 * rows, and that a database of a newer version is left alone. Each test gets an empty database
 * from ClassTestServer and runs ClassSchema on it over the owner's connection. ask() reads the
 * result back over that same connection, while server.asOwner() changes rows between two upgrades
 * over one of its own.
 */
#include "ClassSchema.h"
#include "ClassAdmin.h"
#include "ClassConnection.h"
#include "ClassTestServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>

namespace {

class ClassSchemaTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!server.unavailable().isEmpty()) {
            GTEST_SKIP() << qPrintable(server.unavailable());
        }
    }

    // A one-value answer of the owner's connection.
    QVariant ask(const QString &sql) {
        QSqlQuery query(connection.database());
        // A failed statement and an empty answer both give an invalid QVariant, which reads as 0
        // or false. The tests expect 1, true or a version, so neither passes unnoticed.
        if (!query.exec(sql) || !query.next()) {
            return {};
        }
        return query.value(0);
    }

    ClassTestServer server;
    // Declared after server, so it is closed before the server's destructor drops the database.
    ClassConnection connection{server.owner()};
};

TEST_F(ClassSchemaTest, AnEmptyDatabaseHoldsVersionZeroAndIsBroughtToThisVersion) {
    ASSERT_TRUE(connection.isOpen()) << qPrintable(connection.reason());
    ClassSchema schema(connection.database());
    // Starts at -1, so a call that reports success without storing anything is not taken for
    // version 0.
    int stored = -1;
    QString failure;
    ASSERT_TRUE(schema.storedVersion(&stored, &failure)) << qPrintable(failure);
    EXPECT_EQ(stored, 0);
    ASSERT_TRUE(schema.upgrade(&failure)) << qPrintable(failure);
    ASSERT_TRUE(schema.storedVersion(&stored, &failure)) << qPrintable(failure);
    EXPECT_EQ(stored, ClassSchema::version);
    for (const char *table : {"sessions", "problems", "answers", "range_changes"}) {
        // The cast to regclass fails for a table that does not exist, so this proves both that the
        // table is there and that its row security is on.
        EXPECT_TRUE(ask(QStringLiteral("SELECT relrowsecurity FROM pg_class "
                                       "WHERE oid = 'abacuro.%1'::regclass")
                            .arg(QLatin1String(table)))
                        .toBool())
            << table;
    }
}

TEST_F(ClassSchemaTest, UpgradingTwiceChangesNothing) {
    ASSERT_TRUE(connection.isOpen()) << qPrintable(connection.reason());
    ClassSchema schema(connection.database());
    QString failure;
    ASSERT_TRUE(schema.upgrade(&failure)) << qPrintable(failure);
    // This row tells an upgrade that changes nothing from one that makes the tables anew: the
    // count below would then be 0.
    ASSERT_TRUE(
        server.asOwner({QStringLiteral("INSERT INTO abacuro.classes (name) VALUES ('4a')")}));
    ASSERT_TRUE(schema.upgrade(&failure)) << qPrintable(failure);
    EXPECT_EQ(ask(QStringLiteral("SELECT count(*) FROM abacuro.classes")).toInt(), 1);
    EXPECT_EQ(ask(QStringLiteral("SELECT count(*) FROM abacuro.schema_version")).toInt(), 1);
}

TEST_F(ClassSchemaTest, ADatabaseOfANewerVersionIsRefusedAndLeftAsItIs) {
    ASSERT_TRUE(connection.isOpen()) << qPrintable(connection.reason());
    ClassSchema schema(connection.database());
    QString failure;
    ASSERT_TRUE(schema.upgrade(&failure)) << qPrintable(failure);
    ASSERT_TRUE(server.asOwner({QStringLiteral("UPDATE abacuro.schema_version SET version = %1")
                                    .arg(ClassSchema::version + 1)}));
    EXPECT_FALSE(schema.upgrade(&failure));
    EXPECT_TRUE(failure.contains(QStringLiteral("newer"))) << qPrintable(failure);
    // Nor is anything added to it.
    ClassAdmin admin(connection);
    bool added = false;
    // Emptied so that the text checked next comes from addClass and not from the refused upgrade.
    failure.clear();
    EXPECT_FALSE(admin.addClass(QStringLiteral("4a"), &added, &failure));
    EXPECT_TRUE(failure.contains(QStringLiteral("version %1").arg(ClassSchema::version + 1)))
        << qPrintable(failure);
    EXPECT_EQ(ask(QStringLiteral("SELECT version FROM abacuro.schema_version")).toInt(),
              ClassSchema::version + 1);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
