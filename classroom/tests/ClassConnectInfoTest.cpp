// The connection's parameters and its TLS rule, without a server.
#include "ClassConnectInfo.h"
#include "EnvironmentValue.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

namespace {

// One case: a connection text and two environment variables, and what must come of them. When
// valid is false, sslMode is not compared. When valid is true and sslMode is empty, the connection
// itself asks for no mode.
struct TlsCase {
    const char *text;
    const char *pgSslMode;     // PGSSLMODE, nullptr for unset
    const char *pgSslRootCert; // PGSSLROOTCERT
    bool valid;
    const char *sslMode; // what the connection asks for
};

// The rules behind the rows: with no mode given, it is require. A root certificate, from the text
// or the environment, raises require and verify-ca to verify-full. Modes weaker than require are
// refused, even with a certificate. The text's sslmode wins over PGSSLMODE, so require beside a
// PGSSLMODE of disable is valid, while a PGSSLMODE of prefer alone is not.
TEST(ClassConnectInfoTest, TheConnectionAlwaysAsksForTlsAndChecksTheNameWithARootCertificate) {
    const TlsCase cases[] = {
        {"", nullptr, nullptr, true, "require"},
        {"host=school.example", nullptr, nullptr, true, "require"},
        {"host=school.example sslmode=verify-ca", nullptr, nullptr, true, "verify-ca"},
        {"host=school.example sslrootcert=/ca.crt", nullptr, nullptr, true, "verify-full"},
        {"host=school.example sslmode=require sslrootcert=/ca.crt", nullptr, nullptr, true,
         "verify-full"},
        {"host=school.example", nullptr, "/ca.crt", true, "verify-full"},
        {"host=school.example sslmode=disable", nullptr, nullptr, false, ""},
        {"host=school.example sslmode=allow", nullptr, nullptr, false, ""},
        {"host=school.example sslmode=prefer", nullptr, "/ca.crt", false, ""},
        {"host=school.example", "prefer", nullptr, false, ""},
        {"host=school.example sslmode=require", "disable", nullptr, true, "require"},
        {"host=school.example", "verify-full", nullptr, true, "verify-full"},
        {"postgresql://school.example:5433/abacuro?sslmode=verify-ca&sslrootcert=/ca.crt", nullptr,
         nullptr, true, "verify-full"},
        {"postgresql://school.example/abacuro?sslmode=disable", nullptr, nullptr, false, ""},
        // A service's file decides, and ClassConnection checks once connected.
        {"school", nullptr, nullptr, true, ""},
        {"service=school", nullptr, nullptr, true, ""},
        {"service=school", nullptr, "/ca.crt", true, "verify-full"},
        {"host='unterminated", nullptr, nullptr, false, ""},
        {"colour=blue", nullptr, nullptr, false, ""},
    };
    const QTemporaryDir home; // with no authority of libpq's own
    // Otherwise a root.crt in the home of whoever runs the tests would turn the first row's
    // require into verify-full.
    const EnvironmentValue homeValue("HOME", home.path().toUtf8().constData());
    for (const TlsCase &c : cases) {
        const EnvironmentValue mode("PGSSLMODE", c.pgSslMode);
        const EnvironmentValue root("PGSSLROOTCERT", c.pgSslRootCert);
        // Unset for every row, so that a service set on the machine cannot decide for the rows
        // that name none.
        const EnvironmentValue service("PGSERVICE", nullptr);
        const ClassConnectInfo info = ClassConnectInfo::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(info.isValid(), c.valid) << c.text << ": " << qPrintable(info.problem());
        if (c.valid) {
            EXPECT_EQ(info.sslMode(), QString::fromUtf8(c.sslMode)) << c.text;
        } else {
            EXPECT_FALSE(info.problem().isEmpty()) << c.text;
        }
    }
}

TEST(ClassConnectInfoTest, TheSchoolsAuthorityInLibpqsOwnPlaceChecksTheName) {
    const QTemporaryDir home;
    const EnvironmentValue homeValue("HOME", home.path().toUtf8().constData());
    const EnvironmentValue mode("PGSSLMODE", nullptr);
    const EnvironmentValue root("PGSSLROOTCERT", nullptr);
    const QString text = QStringLiteral("host=school.example");
    // The same text is parsed before and after the file is there, so the file alone makes the
    // difference.
    EXPECT_EQ(ClassConnectInfo::parse(text).sslMode(), QStringLiteral("require"));
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral(".postgresql")));
    // An empty file is enough: parsing goes by its being there, and its contents would matter only
    // to a real connection.
    QFile authority(home.filePath(QStringLiteral(".postgresql/root.crt")));
    ASSERT_TRUE(authority.open(QIODevice::WriteOnly));
    authority.close();
    EXPECT_EQ(ClassConnectInfo::parse(text).sslMode(), QStringLiteral("verify-full"));
}

// The user's name has a space, written as %20 in the address and within quotes in the pairs.
// Neither text names an sslmode, so comparing it checks that both forms get the same default.
TEST(ClassConnectInfoTest, AnAddressAndKeyValuesGiveTheSameParameters) {
    const EnvironmentValue root("PGSSLROOTCERT", nullptr);
    const ClassConnectInfo uri = ClassConnectInfo::parse(
        QStringLiteral("postgresql://anna%20b@school.example:5433/abacuro"));
    const ClassConnectInfo pairs = ClassConnectInfo::parse(
        QStringLiteral("host=school.example port=5433 dbname=abacuro user='anna b'"));
    for (const char *key : {"host", "port", "dbname", "user", "sslmode"}) {
        EXPECT_EQ(uri.value(QLatin1String(key)), pairs.value(QLatin1String(key))) << key;
    }
    EXPECT_EQ(pairs.value(QStringLiteral("user")), QStringLiteral("anna b"));
    // Quoted again for libpq, it reads back the same.
    const ClassConnectInfo again = ClassConnectInfo::parse(
        pairs.with(QStringLiteral("password"), QStringLiteral("it's a \\ secret")).conninfo());
    // The apostrophe and the backslash are the two characters that must be escaped inside a quoted
    // libpq value, so this fails if conninfo() leaves either as it is.
    EXPECT_EQ(again.value(QStringLiteral("password")), QStringLiteral("it's a \\ secret"));
    EXPECT_EQ(again.value(QStringLiteral("user")), QStringLiteral("anna b"));
}

// Qt takes the connect options as one string split at semicolons, so 'a;b' would arrive as
// application_name=a and a stray option b. The connection is never opened, so no server is needed.
TEST(ClassConnectInfoTest, AValueThatQtsConnectOptionsWouldSplitIsRefused) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("split"));
    ClassConnectInfo semicolon =
        ClassConnectInfo::parse(QStringLiteral("host=h application_name='a;b'"));
    // The text itself parses; it is applyTo() that refuses the value, and problem() then names the
    // parameter.
    EXPECT_FALSE(semicolon.applyTo(db));
    EXPECT_TRUE(semicolon.problem().contains(QStringLiteral("application_name")));
    // The password goes its own way, which has no such trouble.
    ClassConnectInfo password = ClassConnectInfo::parse(QStringLiteral("host=h password='a;b'"));
    EXPECT_TRUE(password.applyTo(db));
    EXPECT_EQ(db.password(), QStringLiteral("a;b"));
    // The handle must let go of the connection first, since Qt warns when a connection is removed
    // while a QSqlDatabase still refers to it.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("split"));
}

} // namespace
