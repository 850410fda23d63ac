// abacuro-class as the administrator runs it: a process of its own, its exit status,
// what it prints, and passwords on standard input.
#include "ClassConnection.h"
#include "ClassTestServer.h"
#include "JoinCode.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

namespace {

// What one run left behind. An exitCode of -1 means that the tool did not start or did not end by
// itself, so it matches none of the statuses 0, 1 and 2 that the tests expect, and err then holds
// the reason.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the tool with arguments; input (when given) is its standard input, else it has none.
ToolRun tool(const QStringList &arguments, const QByteArray &input = {}) {
    QProcess process;
    process.start(QStringLiteral(ABACURO_CLASS_PROGRAM), arguments);
    ToolRun run;
    if (!process.waitForStarted(30000)) {
        run.err = process.errorString();
        return run;
    }
    process.write(input);
    // Closing the channel gives the tool an end of input. Without it, a tool that reads a password
    // would wait until the time below runs out.
    process.closeWriteChannel();
    // A crash ends up here too, not only a tool that hangs. The second wait lets the killed
    // process end before the QProcess is destroyed.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        run.err = QStringLiteral("did not end by itself");
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// No server is set up for this test. A connection that fails ends with 1, as the last test shows,
// so a 2 means that the arguments themselves were refused.
TEST(ClassAdminToolTest, HelpSaysTheCommandsAndEachUsageErrorEndsWithTwo) {
    const ToolRun help = tool({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0) << qPrintable(help.err);
    for (const char *said : {"init", "add-class CLASS", "add-teacher LOGIN --class CLASS",
                             "add-child LOGIN --class CLASS", "status", "--db"}) {
        EXPECT_TRUE(help.out.contains(QString::fromUtf8(said))) << said;
    }
    // One byte more than ClassNames::loginBytes allows, since each "a" is one byte in UTF-8.
    const QString tooLong(64, u'a');
    // First come faults of the command line: no command, an unknown one, an unknown option, an
    // argument too many or too few, and an option that the command does not take. Then come logins
    // and a class name that break the naming rules, and last the connection texts that
    // ClassConnectInfo refuses.
    const QStringList usageErrors[] = {
        {},
        {QStringLiteral("frob")},
        {QStringLiteral("--bogus"), QStringLiteral("status")},
        {QStringLiteral("init"), QStringLiteral("3b")},
        {QStringLiteral("add-class")},
        {QStringLiteral("add-class"), QStringLiteral("3b"), QStringLiteral("--class"),
         QStringLiteral("3b")},
        {QStringLiteral("add-child"), QStringLiteral("anna")},
        {QStringLiteral("add-child"), QStringLiteral("pg_anna"), QStringLiteral("--class"),
         QStringLiteral("3b")},
        {QStringLiteral("add-teacher"), tooLong, QStringLiteral("--class"), QStringLiteral("3b")},
        {QStringLiteral("add-child"), QStringLiteral("an\nna"), QStringLiteral("--class"),
         QStringLiteral("3b")},
        {QStringLiteral("add-class"), QStringLiteral(" 3b")},
        {QStringLiteral("status"), QStringLiteral("--join-host"), QStringLiteral("school")},
        {QStringLiteral("status"), QStringLiteral("--db"),
         QStringLiteral("host=school.example sslmode=disable")},
        {QStringLiteral("status"), QStringLiteral("--db"), QStringLiteral("host='unterminated")},
    };
    for (const QStringList &arguments : usageErrors) {
        const ToolRun run = tool(arguments);
        EXPECT_EQ(run.exitCode, 2)
            << qPrintable(arguments.join(u' ')) << ": " << qPrintable(run.err);
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("abacuro-class: ")))
            << qPrintable(arguments.join(u' ')) << ": " << qPrintable(run.err);
    }
}

// GoogleTest makes a new fixture object for each test, so each has a ClassTestServer of its own. A
// skip in SetUp() keeps the test's body from running where there is no server to use.
class ClassAdminToolServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!server.unavailable().isEmpty()) {
            GTEST_SKIP() << qPrintable(server.unavailable());
        }
    }

    // The tool as the database's owner, in the test's database.
    ToolRun asOwner(QStringList arguments, const QByteArray &input = {}) {
        // Only the database is named here; libpq takes the host, the port and the user from its
        // environment variables or its defaults.
        arguments << QStringLiteral("--db") << QStringLiteral("dbname=") + server.databaseName();
        return tool(arguments, input);
    }

    ClassTestServer server;
};

// One story whose steps build on each other: the schema, then the class, then its members. The
// order matters, as each command needs what the earlier ones made.
TEST_F(ClassAdminToolServerTest, AClassIsSetUpFromTheCommandLine) {
    // Pasted into a statement unquoted, this name would end its literal and start a statement of
    // its own. The logins below bring an apostrophe and a space for the same reason.
    const QString group = QStringLiteral("Robert'); DROP TABLE answers;--");
    const QString child = server.login(QStringLiteral("O'Brien"));
    const QString teacher = server.login(QStringLiteral("Mrs Smith"));

    // Before the first init there is no schema, so status must fail and name the command that
    // makes one.
    ToolRun run = asOwner({QStringLiteral("status")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("abacuro-class init"))) << qPrintable(run.err);
    // The second init finds the schema at the current version and must succeed without changing
    // it.
    for (int time = 0; time < 2; ++time) {
        run = asOwner({QStringLiteral("init")});
        EXPECT_EQ(run.exitCode, 0) << qPrintable(run.err);
    }
    run = asOwner({QStringLiteral("add-class"), group});
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.err);

    // The password has a semicolon, a space and an apostrophe, each of which could break a
    // statement or a connection text. The newline ends the input and is no part of the password.
    run = asOwner({QStringLiteral("add-child"), child, QStringLiteral("--class"), group,
                   QStringLiteral("--join-host"), QStringLiteral("school.example")},
                  "pass; word'\n");
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    // Percent-encoding leaves no spaces in the code, so \S+ takes all of it, even with the spaces
    // in the class's name.
    const QRegularExpressionMatch printed =
        QRegularExpression(QStringLiteral("Join code: (\\S+)")).match(run.out);
    ASSERT_TRUE(printed.hasMatch()) << qPrintable(run.out);
    QString problem;
    const std::optional<JoinCode> code = JoinCode::parse(printed.captured(1), &problem);
    ASSERT_TRUE(code) << qPrintable(problem);
    EXPECT_EQ(code->host, QStringLiteral("school.example"));
    // The --join-host option gave no port, so the code must carry the one that the tool itself
    // connected by.
    EXPECT_EQ(code->port, qEnvironmentVariableIntValue("PGPORT"));
    EXPECT_EQ(code->database, server.databaseName());
    EXPECT_EQ(code->className, group);
    EXPECT_EQ(code->login, child);
    // Looks for a piece without special characters, because it would stay readable even if the
    // password had been percent-encoded into the code.
    EXPECT_FALSE(printed.captured(1).contains(QStringLiteral("word")));

    // The password on standard input is the child's.
    ClassConnection asChild(server.overTcp(child, QStringLiteral("pass; word'")));
    EXPECT_TRUE(asChild.isOpen()) << qPrintable(asChild.reason());
    // A child who is there already needs no password.
    run = asOwner({QStringLiteral("add-child"), child, QStringLiteral("--class"), group});
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.err);
    // A new one without a password is not made.
    run = asOwner({QStringLiteral("add-teacher"), teacher, QStringLiteral("--class"), group});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("no password"))) << qPrintable(run.err);
    // A line end of two characters, as Windows writes it, must go completely: the login below
    // opens with "chalk" alone.
    run = asOwner({QStringLiteral("add-teacher"), teacher, QStringLiteral("--class"), group},
                  "chalk\r\n");
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.err);
    EXPECT_TRUE(ClassConnection(server.overTcp(teacher, QStringLiteral("chalk"))).isOpen());
    // A class that is not there.
    run = asOwner({QStringLiteral("add-child"), server.login(QStringLiteral("ben")),
                   QStringLiteral("--class"), QStringLiteral("4a")},
                  "pw\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("no class \"4a\""))) << qPrintable(run.err);

    run = asOwner({QStringLiteral("status")});
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.err);
    for (const QString &said : {group, child, teacher}) {
        EXPECT_TRUE(run.out.contains(said)) << qPrintable(said) << " in " << qPrintable(run.out);
    }
}

// Both failures must end with 1, not with the 2 of a usage error, and pass on the reason that
// libpq or the server gave.
TEST_F(ClassAdminToolServerTest, AConnectionThatFailsEndsWithOneAndItsReason) {
    // Nothing is expected to listen on port 1, so the first case fails before any login. The
    // second reaches the server, which turns the password down.
    const struct {
        const char *name;
        QString db;
        const char *said;
    } cases[] = {
        {"no server there",
         server.tcpText(QStringLiteral("abacuro_owner"), QStringLiteral("x")) +
             QStringLiteral(" port=1"),
         "Connection refused"},
        {"a wrong password", server.tcpText(QStringLiteral("abacuro_owner"), QStringLiteral("x")),
         "password authentication failed"},
    };
    for (const auto &c : cases) {
        const ToolRun run = tool({QStringLiteral("status"), QStringLiteral("--db"), c.db});
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.said)))
            << c.name << ": " << qPrintable(run.err);
    }
}

} // namespace

// The tests have their own main because Qt's database drivers are plugins, which need an
// application object before the first connection is made.
int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
