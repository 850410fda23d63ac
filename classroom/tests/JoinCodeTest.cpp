/*
 * Checks the text form of a join code, the link that carries a server's address, a database, a
 * class and a login. Codes are written and read back, a code written by hand is turned into
 * connection settings, and texts that are no code must be refused. parse() answers with an empty
 * optional and a reason, so the tests look at both.
 */
#include "JoinCode.h"

#include <gtest/gtest.h>

namespace {

TEST(JoinCodeTest, ACodeReadsBackAsItWasWritten) {
    // The values hold what has a meaning of its own in a link: the colons of an IPv6 address, and
    // & = ? # / in names. The login's %20 must come back as these three characters and not as a
    // space.
    const JoinCode codes[] = {
        {QStringLiteral("school.example"), 5432, QStringLiteral("abacuro"), QStringLiteral("3b"),
         QStringLiteral("anna")},
        {QStringLiteral("10.0.0.7"), 6543, QStringLiteral("district db"),
         QStringLiteral("Robert'); DROP TABLE answers;--"), QStringLiteral("O'Brien")},
        {QStringLiteral("fd00::7"), 5432, QStringLiteral("abacuro"),
         QStringLiteral("Klasse 3ä & 4ö = 7?#"), QStringLiteral("Zoë/ß%20+")},
    };
    for (const JoinCode &code : codes) {
        const QString text = code.text();
        EXPECT_TRUE(text.startsWith(QStringLiteral("abacuro-class://"))) << qPrintable(text);
        QString problem;
        // The space and the line break stand for what is easily copied along with a code; parse()
        // must pass over them.
        const std::optional<JoinCode> read = JoinCode::parse(u' ' + text + u'\n', &problem);
        ASSERT_TRUE(read) << qPrintable(text) << ": " << qPrintable(problem);
        EXPECT_EQ(read->host, code.host) << qPrintable(text);
        EXPECT_EQ(read->port, code.port) << qPrintable(text);
        EXPECT_EQ(read->database, code.database) << qPrintable(text);
        EXPECT_EQ(read->className, code.className) << qPrintable(text);
        EXPECT_EQ(read->login, code.login) << qPrintable(text);
        // No line break or space inside: it is one word to copy.
        EXPECT_FALSE(text.contains(u' ') || text.contains(u'\n')) << qPrintable(text);
    }
}

TEST(JoinCodeTest, TheDefaultPortAndUnknownPartsAreFine) {
    QString problem;
    // No port is given, and "later" is a part that parse() does not know and must ignore.
    const std::optional<JoinCode> read = JoinCode::parse(
        QStringLiteral("abacuro-class://school.example/abacuro?class=3b&login=anna&later=1"),
        &problem);
    ASSERT_TRUE(read) << qPrintable(problem);
    EXPECT_EQ(read->port, JoinCode::defaultPort);
    const ClassConnectInfo info = read->connectInfo();
    EXPECT_EQ(info.value(QStringLiteral("host")), QStringLiteral("school.example"));
    EXPECT_EQ(info.value(QStringLiteral("port")), QStringLiteral("5432"));
    EXPECT_EQ(info.value(QStringLiteral("dbname")), QStringLiteral("abacuro"));
    EXPECT_EQ(info.value(QStringLiteral("user")), QStringLiteral("anna"));
    EXPECT_GE(ClassConnectInfo::strength(info.sslMode()), 1);
}

TEST(JoinCodeTest, WhatIsNoCodeIsRefusedWithAReason) {
    // Each text after the first three lacks or spoils one part: host, database, class, login, a
    // login beginning with pg_, which PostgreSQL reserves for its own roles, a line break written
    // as %0A, and port 0.
    const char *texts[] = {
        "",
        "anna",
        "https://school.example/abacuro?class=3b&login=anna",
        "abacuro-class:///abacuro?class=3b&login=anna",
        "abacuro-class://school.example/?class=3b&login=anna",
        "abacuro-class://school.example/abacuro?login=anna",
        "abacuro-class://school.example/abacuro?class=3b",
        "abacuro-class://school.example/abacuro?class=3b&login=pg_signal",
        "abacuro-class://school.example/abacuro?class=3b&login=an%0Ana",
        "abacuro-class://school.example:0/abacuro?class=3b&login=anna",
    };
    for (const char *text : texts) {
        QString problem;
        EXPECT_FALSE(JoinCode::parse(QString::fromUtf8(text), &problem)) << text;
        EXPECT_FALSE(problem.isEmpty()) << text;
    }
}

} // namespace
