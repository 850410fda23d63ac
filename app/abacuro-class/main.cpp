// abacuro-class: the school administrator's tool for the class server. Its texts are
// for the administrator and are in English, all of them here and in the reasons that
// the classroom library gives.
#include "ClassAdmin.h"
#include "ClassConnection.h"
#include "ClassNames.h"
#include "ClassSchema.h"
#include "JoinCode.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include <termios.h>
#include <unistd.h>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QSysInfo>

namespace {

// These values become the process's exit status, which the help text below promises to callers, so
// changing a number changes what a calling script sees. The enum is unscoped so that a value turns
// into main's int without a cast.
enum Exit { success = 0, failed = 1, usage = 2 };

// The commands listed here are matched by hand in main, so a new command has to be added in both
// places.
const QString description =
    QStringLiteral(R"(Sets up the classes of Abacuro on the school's PostgreSQL server.

Commands:
  init                            Make the class schema in the database, or bring it
                                  up to this program's version.
  add-class CLASS                 Add a class.
  add-teacher LOGIN --class CLASS Add a teacher to a class.
  add-child LOGIN --class CLASS   Add a child to a class.
  status                          Show the schema's version and the classes, with
                                  their teachers, children and rows.

Connect as the database's owner (a role that may create roles): with --db, or with
libpq's PG* variables or a service of pg_service.conf. The connection uses TLS
(sslmode=verify-full with the school's certificate authority in sslrootcert), unless
it is the server machine's own Unix socket.

A new login's password is read as one line from standard input when that is no
terminal, else asked for twice without showing it. Exit status: 0 done, 2 usage
error, 1 any other failure (the reason on standard error).)");

// The text goes through fputs and not through a format string, so a percent sign in a class name
// or login is printed as it stands.
void say(const QString &text) {
    std::fputs(qPrintable(text + u'\n'), stdout);
}

// Hands back the code it was given, so that main can report a problem and leave in one return
// statement.
int complain(Exit code, const QString &text) {
    std::fputs(qPrintable(QStringLiteral("abacuro-class: %1\n").arg(text)), stderr);
    return code;
}

// One line of the terminal, typed without being shown.
std::optional<QString> hiddenLine(const QString &prompt) {
    // The prompt goes to standard error, so that standard output, when redirected, holds just the
    // command's result.
    std::fputs(qPrintable(prompt), stderr);
    std::fflush(stderr);
    termios old{};
    // tcgetattr fails when standard input is no terminal; the line is then read all the same, with
    // no settings to change or put back.
    const bool terminal = ::tcgetattr(STDIN_FILENO, &old) == 0;
    if (terminal) {
        termios quiet = old;
        // Only the echo is switched off. The terminal still collects a whole line, so Backspace
        // works while typing. TCSAFLUSH drops input typed ahead of the prompt, so it does not
        // become part of the password.
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    // The old settings come back before the result of the read is looked at, so that end of input
    // also leaves a terminal that echoes.
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
        // The Enter that ended the line was not echoed either, so the cursor is moved to the next
        // line here.
        std::fputs("\n", stderr);
    }
    // getline fails when the input ends before any character. An empty line is a successful read
    // and gives an empty string, not nullopt.
    if (!read) {
        return std::nullopt;
    }
    return QString::fromStdString(line);
}

// The new login's password: a line of standard input, or typed twice at the terminal
// (*differed when the two differ).
std::optional<QString> readPassword(const QString &login, bool *differed) {
    // Piped input is read once, without a prompt or a second line to compare, so that a script can
    // supply the password.
    if (::isatty(STDIN_FILENO) == 0) {
        std::string line;
        if (!std::getline(std::cin, line)) {
            return std::nullopt;
        }
        // A line from a file with Windows line ends keeps its carriage return after getline:
        // "abc\r" becomes "abc" here.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        return QString::fromStdString(line);
    }
    const std::optional<QString> first =
        hiddenLine(QStringLiteral("Password for the new login %1: ").arg(login));
    // If the first read failed, second takes over its nullopt and the second prompt is not shown,
    // so the test below has to look at second alone.
    const std::optional<QString> second = first ? hiddenLine(QStringLiteral("Again: ")) : first;
    // second holds a value only if first does, so *first can be read here. Two unequal lines set
    // *differed to true; end of input at either prompt sets it to false, which lets main tell the
    // two cases apart.
    if (!second || *first != *second) {
        *differed = second.has_value();
        return std::nullopt;
    }
    return first;
}

void printStatus(const ClassAdmin::Status &status) {
    say(QStringLiteral("Class schema version %1").arg(status.version));
    if (status.classes.isEmpty()) {
        say(QStringLiteral("No classes yet."));
    }
    for (const ClassAdmin::Class &group : status.classes) {
        // Members of both kinds share one list, and whatever is not a teacher counts as a child: 5
        // members with 2 teachers print as 2 and 3. A third kind would need a count of its own.
        qsizetype teachers = 0;
        for (const ClassAdmin::Member &member : group.members) {
            teachers += member.kind == ClassAdmin::Kind::teacher ? 1 : 0;
        }
        say(QStringLiteral("Class %1: %2 teacher(s), %3 child(ren)")
                .arg(group.name)
                .arg(teachers)
                .arg(group.members.size() - teachers));
        for (const ClassAdmin::Member &member : group.members) {
            if (member.kind == ClassAdmin::Kind::teacher) {
                say(QStringLiteral("  teacher %1").arg(member.login));
                continue;
            }
            // An invalid date stands for a child without a last answer; the line then simply ends
            // after the number of answers.
            const QString last = member.lastAnswer.isValid()
                                     ? QStringLiteral(", last answer %1")
                                           .arg(member.lastAnswer.toString(Qt::ISODate))
                                     : QString();
            // The extra spaces after "child" line its logins up with those of the teacher lines.
            say(QStringLiteral("  child   %1: %2 session(s), %3 problem(s), %4 answer(s)%5")
                    .arg(member.login)
                    .arg(member.sessions)
                    .arg(member.problems)
                    .arg(member.answers)
                    .arg(last));
        }
    }
}

// The server's name for a child's computer: the connection's host, or this machine's
// name when the tool came through the server's own Unix socket.
QString serverForChildren(const ClassConnection &connection, const QString &given) {
    // parser.value gives an empty string when --join-host is absent, so empty means that no name
    // was chosen.
    if (!given.isEmpty()) {
        return given;
    }
    // A Unix socket is reachable on its own machine only, so its path would be of no use in a join
    // code for another computer.
    return connection.overUnixSocket() ? QSysInfo::machineHostName() : connection.host();
}

} // namespace

// Checks the whole command line before it connects, so a usage error returns 2 without reaching
// the server. After that exactly one command runs, and each branch returns by itself.
int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("abacuro-class"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ABACURO_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption db(
        QStringLiteral("db"),
        QStringLiteral("Connect with libpq's <conninfo>: key=value pairs, a postgresql:// "
                       "address, or a service's name."),
        QStringLiteral("conninfo"));
    const QCommandLineOption className(QStringLiteral("class"),
                                       QStringLiteral("The class of add-teacher and add-child."),
                                       QStringLiteral("class"));
    const QCommandLineOption joinHost(
        QStringLiteral("join-host"),
        QStringLiteral("The server's name in add-child's join code, as the children's computers "
                       "reach it (by default the connection's host)."),
        QStringLiteral("host"));
    parser.addOptions({db, className, joinHost});
    // Positional arguments are declared for the help text only; QCommandLineParser does not
    // enforce them, so their number is checked below.
    parser.addPositionalArgument(
        QStringLiteral("command"),
        QStringLiteral("init, add-class, add-teacher, add-child or status."));
    parser.addPositionalArgument(QStringLiteral("name"),
                                 QStringLiteral("The class of add-class, the login of add-teacher "
                                                "and add-child."));
    // parse is used and not process, because process would end the program itself with status 1 on
    // a bad option, where this tool promises 2.
    if (!parser.parse(QCoreApplication::arguments())) {
        return complain(usage, parser.errorText());
    }
    // parse does not act on --help or --version, so they are handled here, before the command is
    // checked, and work without one. Both show functions end the program.
    if (parser.isSet(QStringLiteral("help"))) {
        parser.showHelp(success);
    }
    if (parser.isSet(QStringLiteral("version"))) {
        parser.showVersion();
    }

    const QStringList arguments = parser.positionalArguments();
    // value(0) gives an empty string when there is no argument, which leads to the "no command
    // given" message below.
    const QString command = arguments.value(0);
    const bool named = command == QStringLiteral("add-class") ||
                       command == QStringLiteral("add-teacher") ||
                       command == QStringLiteral("add-child");
    const bool member =
        command == QStringLiteral("add-teacher") || command == QStringLiteral("add-child");
    if (!named && command != QStringLiteral("init") && command != QStringLiteral("status")) {
        return complain(usage, command.isEmpty()
                                   ? QStringLiteral("no command given; see --help")
                                   : QStringLiteral("unknown command %1; see --help").arg(command));
    }
    // The command itself is counted: "add-class 3b" has two arguments and "status" one, while an
    // unquoted "add-class 3 b" has three and is refused.
    if (arguments.size() != (named ? 2 : 1)) {
        return complain(usage, QStringLiteral("%1 takes %2; see --help")
                                   .arg(command, named ? QStringLiteral("one name")
                                                       : QStringLiteral("no names")));
    }
    // One comparison catches both mistakes, a missing --class and a needless one; member then
    // tells which of them it was.
    if (member != parser.isSet(className)) {
        return complain(usage, member ? QStringLiteral("%1 needs --class CLASS").arg(command)
                                      : QStringLiteral("--class belongs to add-teacher and "
                                                       "add-child"));
    }
    if (parser.isSet(joinHost) && command != QStringLiteral("add-child")) {
        return complain(usage, QStringLiteral("--join-host belongs to add-child"));
    }
    const QString name = arguments.value(1);
    // add-class takes its class as the positional name, the member commands from --class; either
    // way the same check of class names follows.
    const QString group = command == QStringLiteral("add-class") ? name : parser.value(className);
    if (named) {
        if (const QString problem = ClassNames::classProblem(group); !problem.isEmpty()) {
            return complain(usage, problem);
        }
    }
    if (member) {
        if (const QString problem = ClassNames::loginProblem(name); !problem.isEmpty()) {
            return complain(usage, problem);
        }
    }
    // Connection details that cannot be used count as a usage error (2), a server that cannot be
    // reached as a failure (1).
    const ClassConnectInfo info = ClassConnectInfo::parse(parser.value(db));
    if (!info.isValid()) {
        return complain(usage,
                        QStringLiteral("the connection cannot be used: %1").arg(info.problem()));
    }

    // Declared before admin, which is built on it, so that it is destroyed after admin.
    ClassConnection connection(info);
    if (!connection.isOpen()) {
        return complain(
            failed, QStringLiteral("cannot connect to the server: %1").arg(connection.reason()));
    }
    ClassAdmin admin(connection);
    QString failure;
    if (command == QStringLiteral("init")) {
        if (!admin.init(&failure)) {
            return complain(failed, failure);
        }
        say(QStringLiteral("The database %1 holds the class schema of version %2.")
                .arg(connection.databaseName())
                .arg(ClassSchema::version));
        return success;
    }
    if (command == QStringLiteral("status")) {
        ClassAdmin::Status status;
        if (!admin.status(&status, &failure)) {
            return complain(failed, failure);
        }
        printStatus(status);
        return success;
    }
    // Finding the class there already is a success too, so the command can be repeated; added only
    // chooses the message.
    bool added = false;
    if (command == QStringLiteral("add-class")) {
        if (!admin.addClass(name, &added, &failure)) {
            return complain(failed, failure);
        }
        say(added ? QStringLiteral("Added the class %1.").arg(name)
                  : QStringLiteral("The class %1 was there already.").arg(name));
        return success;
    }
    // The other commands have returned by now, so what is not add-child is add-teacher.
    const ClassAdmin::Kind kind = command == QStringLiteral("add-child")
                                      ? ClassAdmin::Kind::child
                                      : ClassAdmin::Kind::teacher;
    bool differed = false;
    // The password is handed over as a function, so it is asked for only if addMember calls it.
    // The function returns nothing when the passwords differ, and differed then replaces the
    // general failure text below.
    if (!admin.addMember(
            name, group, kind, [&] { return readPassword(name, &differed); }, &added, &failure)) {
        return complain(failed, differed ? QStringLiteral("the two passwords differ") : failure);
    }
    // A single arg call fills all three markers in one pass, so a "%1" inside a name is not filled
    // in again.
    say(added ? QStringLiteral("Added the %1 %2 to the class %3.")
                    .arg(ClassAdmin::kindName(kind), name, group)
              : QStringLiteral("The %1 %2 was in the class %3 already.")
                    .arg(ClassAdmin::kindName(kind), name, group));
    // This does not depend on added: repeating add-child for a child already in the class prints
    // the join code again.
    if (kind == ClassAdmin::Kind::child) {
        JoinCode code;
        code.host = serverForChildren(connection, parser.value(joinHost));
        code.port = connection.port();
        code.database = connection.databaseName();
        code.className = group;
        code.login = name;
        say(QStringLiteral("Join code: %1").arg(code.text()));
    }
    return success;
}
