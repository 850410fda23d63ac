#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The private print servers that scripts/private-cups.sh starts for the tests, and the
// tools to read what they printed. Nothing here touches the machine's own printing.
namespace PrintServer {

// Why the private servers cannot be used (empty when they can): cupsd is missing, or the
// test runs without the wrapper script.
QString unavailableReason();

// The socket of the server with the default queue "abacuro-test", of the server without
// any queue, and a socket path where nothing listens.
QByteArray mainSocket();
QByteArray emptySocket();
QByteArray noServerSocket();
// A queue on the main server that rejects every job.
QByteArray refusingQueue();

// The file the default queue writes each job to.
QString outputFile();

// Points this process's CUPS client (libcups and Qt's printing) at socket.
void use(const QByteArray &socket);

// Jobs the main server has seen so far, finished or not; -1 when it cannot be asked.
int jobCount();
// Waits until the main server has no job left to do; false after timeoutMs.
bool waitUntilIdle(int timeoutMs = 60000);

// Why pdftotext cannot be used (empty when it can).
QString pdfToolMissing();
// The text of a PDF file as pdftotext -layout gives it; pages are separated by form feeds.
QString pdfText(const QString &fileName);

// Each line of text that has anything but blanks and tabs, without them.
QStringList inkLines(const QString &text);

// Checks that every line of expected comes out in printed, in order, nothing missing or in
// between, where a printed line may have been wrapped into several. Empty when it does,
// else what went wrong.
QString missingLines(const QString &expected, const QString &printed);

} // namespace PrintServer
