/*
 * Reads the addresses of the private servers from environment variables, points libcups at one of
 * them, counts the main server's jobs, and compares printed text with expected text. The job
 * queries open their own connection to the main server, so they still work after use() has
 * switched the process elsewhere. The first call of mainSocket() must come before use(), which
 * overwrites the variable it reads. missingLines() takes text such as pdfText() returns and
 * compares just the characters that inkLines() leaves.
 */
#include "PrintServer.h"

#include <memory>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

namespace PrintServer {

namespace {

QByteArray variable(const char *name) {
    return qgetenv(name);
}

struct HttpClose {
    void operator()(http_t *http) const { httpClose(http); }
};

} // namespace

QString unavailableReason() {
    if (QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                       {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
            .isEmpty()) {
        return QStringLiteral("cupsd is not installed, so no private print server can run");
    }
    // An unset variable and an empty one count the same here, and the first such name is reported.
    for (const char *name :
         {"ABACURO_TEST_CUPS_DIR", "ABACURO_TEST_PRINT_OUTPUT", "ABACURO_TEST_CUPS_EMPTY_SERVER",
          "ABACURO_TEST_CUPS_NO_SERVER", "ABACURO_TEST_REFUSING_QUEUE", "CUPS_SERVER"}) {
        if (variable(name).isEmpty()) {
            return QStringLiteral("%1 is not set: run the tests through "
                                  "scripts/private-cups.sh for a private print server")
                .arg(QString::fromLatin1(name));
        }
    }
    if (!QFileInfo(QString::fromLocal8Bit(mainSocket())).exists()) {
        return QStringLiteral("the private print server is not running");
    }
    return {};
}

QByteArray mainSocket() {
    // CUPS_SERVER as the wrapper set it, whatever this process points libcups at later.
    static const QByteArray socket = variable("CUPS_SERVER");
    // The static is filled on the first call and keeps that value from then on.
    return socket;
}

QByteArray emptySocket() {
    return variable("ABACURO_TEST_CUPS_EMPTY_SERVER");
}

QByteArray noServerSocket() {
    return variable("ABACURO_TEST_CUPS_NO_SERVER");
}

QByteArray refusingQueue() {
    return variable("ABACURO_TEST_REFUSING_QUEUE");
}

QString outputFile() {
    return QString::fromLocal8Bit(variable("ABACURO_TEST_PRINT_OUTPUT"));
}

// cupsSetServer() changes the calling thread's setting at once; the variable reaches threads and
// child processes that read theirs later.
void use(const QByteArray &socket) {
    qputenv("CUPS_SERVER", socket);
    cupsSetServer(socket.constData());
}

namespace {

// Counts jobs of all queues (null name) and all users (0). A failed connection gives -1, so
// callers can tell it from an empty queue.
int countJobs(int which) {
    const std::unique_ptr<http_t, HttpClose> http(
        httpConnect2(mainSocket().constData(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER,
                     1, 5000, nullptr));
    if (!http) {
        return -1;
    }
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(http.get(), &jobs, nullptr, 0, which);
    cupsFreeJobs(count, jobs);
    return count;
}

} // namespace

int jobCount() {
    return countJobs(CUPS_WHICHJOBS_ALL);
}

bool waitUntilIdle(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // A failed query gives -1, not 0, so an unreachable server is polled until the deadline
        // instead of passing for idle.
        if (countJobs(CUPS_WHICHJOBS_ACTIVE) == 0) {
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

QString pdfToolMissing() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        return QStringLiteral("pdftotext (poppler-utils) is not installed");
    }
    return {};
}

QString pdfText(const QString &fileName) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                   fileName, QStringLiteral("-")});
    // A tool that cannot start, runs over a minute or reports an error gives an empty string, so
    // callers must treat empty text as a failure.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList inkLines(const QString &text) {
    // pdftotext may set a ligature for "fi" and leave out a narrow blank: compare the
    // compatibility form without any blanks.
    QString normal = text.normalized(QString::NormalizationForm_KC);
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A form feed counts as a space and would be dropped below, so it becomes a line end first.
    normal.replace(QLatin1Char('\f'), QLatin1Char('\n'));
    QStringList lines;
    for (const QString &line : normal.split(QLatin1Char('\n'))) {
        QString ink;
        for (const QChar c : line) {
            if (!c.isSpace()) {
                ink += c;
            }
        }
        if (!ink.isEmpty()) {
            lines.append(ink);
        }
    }
    return lines;
}

QString missingLines(const QString &expected, const QString &printed) {
    const QStringList want = inkLines(expected);
    const QStringList got = inkLines(printed);
    qsizetype next = 0;
    for (qsizetype i = 0; i < want.size(); ++i) {
        QString joined;
        // Joins printed lines until they are as long as the expected one: "12+7=19end" printed as
        // "12+7=" and "19end" takes two rounds (5, then 10 characters) and matches.
        while (joined.size() < want[i].size() && next < got.size()) {
            joined += got[next];
            ++next;
        }
        if (joined != want[i]) {
            // Both texts go in through one arg() call, so a "%4" inside the expected text is not
            // taken for a placeholder.
            return QStringLiteral("line %1 of %2: expected \"%3\", printed \"%4\"")
                .arg(i + 1)
                .arg(want.size())
                .arg(want[i], joined);
        }
    }
    if (next != got.size()) {
        return QStringLiteral("printed more than the text: \"%1\"").arg(got[next]);
    }
    return {};
}

} // namespace PrintServer
