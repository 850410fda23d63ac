// The connection to the private server: TLS on every network connection, and each way
// it fails told apart, as the child's window tells the child's parents.
#include "ClassConnection.h"
#include "ClassAdmin.h"
#include "ClassTestServer.h"
#include "EnvironmentValue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

namespace {

using Failure = ClassConnection::Failure;

// Each test starts with a database of its own in which class 3b has one child with a password, so
// a test that changes a single connection setting knows that nothing else can be the cause of a
// failure.
class ClassConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP leaves SetUp, and the test body is then not run. It must come before the
        // owner connects, since without a server there is no database to name.
        if (!server.unavailable().isEmpty()) {
            GTEST_SKIP() << qPrintable(server.unavailable());
        }
        ClassConnection owner(server.owner());
        ASSERT_TRUE(owner.isOpen()) << qPrintable(owner.reason());
        ClassAdmin admin(owner);
        QString failure;
        bool added = false;
        ASSERT_TRUE(admin.init(&failure)) << qPrintable(failure);
        ASSERT_TRUE(admin.addClass(QStringLiteral("3b"), &added, &failure)) << qPrintable(failure);
        // The password is handed over as a function. It is a static member, so the lambda needs no
        // capture.
        ASSERT_TRUE(admin.addMember(
            child, QStringLiteral("3b"), ClassAdmin::Kind::child,
            [] { return std::optional<QString>(password); }, &added, &failure))
            << qPrintable(failure);
    }

    static inline const QString password = QStringLiteral("correct horse");
    ClassTestServer server;
    // Must stay below server: members are made in the order of their declaration, and login()
    // needs the prefix that the server's constructor draws. The apostrophe makes each connection
    // string here carry a name that needs quoting.
    const QString child = server.login(QStringLiteral("O'Brien"));
};

TEST_F(ClassConnectionTest, AChildConnectsOverTlsCheckedAgainstTheSchoolsAuthority) {
    ClassConnection connection(server.overTcp(child, password));
    ASSERT_TRUE(connection.isOpen()) << qPrintable(connection.reason());
    EXPECT_FALSE(connection.overUnixSocket());
    EXPECT_EQ(connection.user(), child);
    EXPECT_EQ(connection.databaseName(), server.databaseName());
    QSqlQuery query(connection.database());
    // The server is asked as well, not just our own class: pg_stat_ssl has a row for each backend,
    // and pg_backend_pid() picks the one that serves this connection.
    ASSERT_TRUE(
        query.exec(QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()")));
    ASSERT_TRUE(query.next());
    EXPECT_TRUE(query.value(0).toBool());
}

TEST_F(ClassConnectionTest, TheServerRefusesAConnectionWithoutTls) {
    // Past our own rule, straight through Qt's driver: the server says no by itself.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("plain"));
    ClassConnectInfo plain = server.overTcp(child, password);
    ASSERT_TRUE(plain.applyTo(db));
    // Comes after applyTo, because setConnectOptions replaces whatever options were set before it.
    db.setConnectOptions(QStringLiteral("sslmode=disable"));
    EXPECT_FALSE(db.open());
    EXPECT_TRUE(db.lastError().databaseText().contains(QStringLiteral("no encryption")))
        << qPrintable(db.lastError().databaseText());
    // The handle must let go of the connection first; Qt warns that a connection is still in use
    // when it is removed while a QSqlDatabase refers to it.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));
}

struct FailureCase {
    const char *name;
    const char *change; // appended to the child's own connection string
    Failure failure;
    const char *said; // in the reason
};

TEST_F(ClassConnectionTest, EachWayOfFailingIsToldApart) {
    const QByteArray otherAuthority = qgetenv("ABACURO_TEST_PG_OTHER_CA");
    // Kept in a variable of its own because the table below holds only a pointer into it, which
    // must stay valid until the loop ends.
    const QByteArray wrongAuthority = " sslrootcert='" + otherAuthority + "'";
    const FailureCase cases[] = {
        {"TLS switched off", " sslmode=disable", Failure::invalid, "TLS"},
        {"TLS that may fall back to none", " sslmode=prefer", Failure::invalid, "TLS"},
        {"a wrong password", " password='wrong horse'", Failure::refusedPassword,
         "password authentication failed"},
        {"no such login", " user=nobody_of_ours", Failure::refusedPassword,
         "password authentication failed"},
        {"the server's certificate for another name",
         " host=abacuro-elsewhere.invalid hostaddr=127.0.0.1", Failure::insecure,
         "does not match host name"},
        {"a certificate of another authority", wrongAuthority.constData(), Failure::insecure,
         "certificate verify failed"},
        {"no server at the port", " port=1", Failure::unreachable, "Connection refused"},
        {"no such database", " dbname=nonesuch", Failure::refused, "nonesuch"},
    };
    for (const FailureCase &c : cases) {
        // The change follows the working settings, so a keyword given twice must count with its
        // later value: password='wrong horse' at the end replaces the right password before it.
        ClassConnection connection(
            ClassConnectInfo::parse(server.tcpText(child, password) + QString::fromUtf8(c.change)));
        EXPECT_FALSE(connection.isOpen()) << c.name;
        EXPECT_EQ(connection.failure(), c.failure)
            << c.name << ": " << qPrintable(connection.reason());
        EXPECT_TRUE(connection.reason().contains(QString::fromUtf8(c.said)))
            << c.name << ": " << qPrintable(connection.reason());
    }
}

TEST_F(ClassConnectionTest, AServiceConnectsAndMustAskForTlsItself) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("pg_service.conf"));
    QFile services(file);
    ASSERT_TRUE(services.open(QIODevice::WriteOnly));
    // This arg() with several strings fills all places in one pass, so a percent sign in a value
    // is not taken for another place.
    const QString common =
        QStringLiteral("host=%1\nport=%2\ndbname=%3\nuser=%4\npassword=%5\n")
            .arg(qEnvironmentVariable("ABACURO_TEST_PG_TCP_HOST"), qEnvironmentVariable("PGPORT"),
                 server.databaseName(), child, password);
    // %1 stands in both sections, so the two services differ only in what they ask of TLS: one
    // demands verify-full and names its authority, the other is content with prefer.
    services.write(QStringLiteral("[class]\n%1sslmode=verify-full\nsslrootcert=%2\n"
                                  "[careless]\n%1sslmode=prefer\n")
                       .arg(common, qEnvironmentVariable("ABACURO_TEST_PG_CA"))
                       .toUtf8());
    // Closing writes out what QFile still buffers; libpq opens the file by its name and would
    // otherwise find it incomplete.
    services.close();
    const QByteArray path = QFile::encodeName(file);
    const EnvironmentValue serviceFile("PGSERVICEFILE", path.constData());
    // Only the service names the authority.
    const EnvironmentValue rootCertificate("PGSSLROOTCERT", nullptr);

    // A text without an equals sign is taken as the name of a service, here the section [class].
    ClassConnection byName(ClassConnectInfo::parse(QStringLiteral("class")));
    ASSERT_TRUE(byName.isOpen()) << qPrintable(byName.reason());
    EXPECT_EQ(byName.user(), child);
    ClassConnection careless(ClassConnectInfo::parse(QStringLiteral("service=careless")));
    // The same sslmode=prefer counts as invalid when it is written in the connection string, but
    // as insecure when a service brings it in.
    EXPECT_EQ(careless.failure(), Failure::insecure) << qPrintable(careless.reason());
    EXPECT_TRUE(careless.reason().contains(QStringLiteral("sslmode=prefer")))
        << qPrintable(careless.reason());
}

TEST_F(ClassConnectionTest, TheServersOwnUnixSocketNeedsNoTls) {
    ClassConnection owner(server.owner());
    ASSERT_TRUE(owner.isOpen()) << qPrintable(owner.reason());
    EXPECT_TRUE(owner.overUnixSocket());
    // owner() itself names only the database, so this also shows that the settings it leaves out
    // lead to the private server and to no other one on the machine.
    EXPECT_EQ(owner.host(), qEnvironmentVariable("ABACURO_TEST_PG_SOCKET_DIR"));
}

} // namespace

int main(int argc, char **argv) {
    // Qt loads its SQL drivers as plugins, which needs an application object, so it is made before
    // the first test opens a connection.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
