#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs a program of the build as a user whom file permissions stop, for the tests of
// read-only files and folders. Run by root, that user is "nobody", entered through
// setpriv, and the program runs from copies of itself and of the build's libraries it
// loads, in a temporary folder of that user's own: the build tree may lie in a folder
// only its owner can enter (/root, a home folder, a mktemp -d folder). Run by anyone
// else, the user is the current one and the program runs where it is.
class UnprivilegedRun {
public:
    explicit UnprivilegedRun(const QString &program);
    ~UnprivilegedRun();
    UnprivilegedRun(const UnprivilegedRun &) = delete;
    UnprivilegedRun &operator=(const UnprivilegedRun &) = delete;

    // Empty when runs can be made; else why not, for the test to skip with.
    QString unavailable() const { return reason; }
    // A folder of the user's own for the files of the runs; removed with this object.
    QString folder() const { return work; }
    // Makes a file or folder that the test made the user's own (only as root).
    bool giveToUser(const QString &path) const;
    // Sets the process up to run the program with these arguments as the user, in the
    // process's environment (the system's when it has none); the caller starts it.
    void prepare(QProcess &process, const QStringList &arguments) const;

private:
    bool copyProgram(const QString &program);

    QString reason;
    QString top;        // removed at the end; empty when nothing was made
    QString work;       // the user's folder for the runs
    QString bin;        // the copies, as root; empty otherwise
    QString runnable;   // the program to run
    QString setpriv;    // empty when the current user runs it
    QStringList dropTo; // setpriv's arguments that become the user
};
