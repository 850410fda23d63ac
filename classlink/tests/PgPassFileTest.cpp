/*
 * Checks the password file from both sides: the exact bytes that put() and remove() leave, and
 * whether libpq can log in with them. The parameterised test runs one sequence of put, replace and
 * remove over logins and passwords with awkward characters. The others cover a missing file, the
 * choice of the path and a real connection, which is skipped when there is no server. Files lie in
 * temporary folders; what the tests share is the PGPASSFILE variable of the process.
 */
#include "PgPassFile.h"
#include "ClassConnection.h"
#include "ClassTestClass.h"

#include "FileMode.h"

#include "ClassTestMain.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// A file that cannot be opened reads as empty, so tests that care whether it exists ask for that
// separately.
QString contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// ASSERT_TRUE needs a function that returns void, and its failure leaves only this helper, not the
// calling test. The file is closed on return, so the text is on disk before PgPassFile reads it.
void write(const QString &path, const QByteArray &text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct OddCase {
    const char *name;
    QString login;
    QString password;
    QString line; // as the file must hold it
};

class PgPassFileTest : public ::testing::TestWithParam<OddCase> {};

TEST_P(PgPassFileTest, writesTheLineEscapedAndKeepsTheOthers) {
    const OddCase &odd = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral(".pgpass"));
    // Lines that must survive untouched: a comment, a wildcard with an escaped colon, and another
    // login on the same server and database.
    const QByteArray others = "# the school's other servers\n"
                              "db.example:5432:*:teacher:t0p\\:secret\n"
                              "school.example:5432:abacuro:other:kept\n";
    write(path, others);
    const PgPassFile passwords(path);
    // A different password goes in first, so that the second put has a line to replace.
    ASSERT_TRUE(passwords.put(QStringLiteral("school.example"), 5432, QStringLiteral("abacuro"),
                              odd.login, QStringLiteral("first")));
    ASSERT_TRUE(passwords.put(QStringLiteral("school.example"), 5432, QStringLiteral("abacuro"),
                              odd.login, odd.password));
    // Replaced, not added twice; the other lines as they were, in their order.
    EXPECT_EQ(contents(path), QString::fromUtf8(others) + odd.line + QLatin1Char('\n'));
    // The file was first made with ordinary permissions, so put() has to narrow them. libpq
    // ignores a password file that group or others may access.
    EXPECT_EQ(fileMode(path), 0600);

    ASSERT_TRUE(passwords.remove(QStringLiteral("school.example"), 5432, QStringLiteral("abacuro"),
                                 odd.login));
    EXPECT_EQ(contents(path), QString::fromUtf8(others));
}

// Colons and backslashes each gain a backslash, as the colon separates the fields: o:brien becomes
// o\:brien. Quotes, spaces and accents stay as they are.
INSTANTIATE_TEST_SUITE_P(
    OddCharacters, PgPassFileTest,
    ::testing::Values(
        OddCase{"plain", QStringLiteral("anna"), QStringLiteral("s3cret"),
                QStringLiteral("school.example:5432:abacuro:anna:s3cret")},
        OddCase{"colonsAndBackslashes", QStringLiteral("o:brien"), QStringLiteral("a:b\\c\\:d"),
                QStringLiteral("school.example:5432:abacuro:o\\:brien:a\\:b\\\\c\\\\\\:d")},
        OddCase{"quotesSpacesAndAccents", QStringLiteral("O'Brien"),
                QStringLiteral("Robert'); DROP TABLE answers;-- é"),
                QStringLiteral("school.example:5432:abacuro:O'Brien:Robert'); DROP TABLE "
                               "answers;-- é")},
        // A login whose line would begin like another's: only its own line goes.
        OddCase{"prefixOfAnother", QStringLiteral("oth"), QStringLiteral("x"),
                QStringLiteral("school.example:5432:abacuro:oth:x")}),
    [](const ::testing::TestParamInfo<OddCase> &info) { return info.param.name; });

TEST(PgPassFile, aNewFileIsTheOwnersAloneAndRemovingFromNoFileIsNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("folder/pgpass"));
    const PgPassFile passwords(path);
    // Nothing to remove counts as success, and must not create the file as a side effect.
    ASSERT_TRUE(passwords.remove(QStringLiteral("h"), 1, QStringLiteral("d"), QStringLiteral("l")));
    EXPECT_FALSE(QFile::exists(path));
    // The folder does not exist yet either, so put() has to make it.
    ASSERT_TRUE(passwords.put(QStringLiteral("h"), 1, QStringLiteral("d"), QStringLiteral("l"),
                              QStringLiteral("p")));
    EXPECT_EQ(contents(path), QStringLiteral("h:1:d:l:p\n"));
    EXPECT_EQ(fileMode(path), 0600);
}

TEST(PgPassFile, theFileIsNamedByPgpassfileElseInTheHomeFolder) {
    const QByteArray before = qgetenv("PGPASSFILE");
    qputenv("PGPASSFILE", "/somewhere/pgpass");
    EXPECT_EQ(PgPassFile::defaultPath(), QStringLiteral("/somewhere/pgpass"));
    qunsetenv("PGPASSFILE");
    EXPECT_EQ(PgPassFile::defaultPath(), QDir::homePath() + QStringLiteral("/.pgpass"));
    // Puts back the value runClassTests set, so that later tests do not fall back to the home
    // folder's file.
    if (!before.isEmpty()) {
        qputenv("PGPASSFILE", before);
    }
}

// libpq itself reads the line: a login with an odd password connects without one given.
TEST(PgPassFile, libpqConnectsWithThePasswordOfTheLine) {
    ClassTestClass school;
    if (!school.unavailable().isEmpty()) {
        GTEST_SKIP() << qPrintable(school.unavailable());
    }
    const QString password = QStringLiteral("a:b\\c'd é");
    const QString login = school.addChild(QStringLiteral("o:brien"), password);
    ASSERT_FALSE(login.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pgpass"));
    // This line fits any port and database on the host but another user, so libpq has to pass over
    // it to reach the right one.
    write(path, "127.0.0.1:*:*:nobody:else\n");
    const ClassFile::Joined joined = school.joined(login);
    ASSERT_TRUE(PgPassFile(path).put(joined.host, joined.port, joined.database, login, password));
    // Set before the connection is made, as libpq looks up the file while connecting. The connect
    // string holds no password.
    qputenv("PGPASSFILE", QFile::encodeName(path));
    ClassConnection connection(
        ClassConnectInfo::parse(QStringLiteral("host=%1 port=%2 dbname=%3 sslrootcert=%4")
                                    .arg(joined.host)
                                    .arg(joined.port)
                                    .arg(joined.database, joined.rootCertificate))
            .with(QStringLiteral("user"), login));
    EXPECT_TRUE(connection.isOpen()) << qPrintable(connection.reason());
    qunsetenv("PGPASSFILE");
}

} // namespace

int main(int argc, char **argv) {
    return runClassTests(argc, argv);
}
