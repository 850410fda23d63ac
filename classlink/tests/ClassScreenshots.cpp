// Pictures of joining a class and of the class's state in the progress window, for a
// look by eye: the join dialog filled in and with a password file that cannot be
// written, and the progress window of a child whose class last received answers
// earlier and whose server cannot be reached now.
// Usage: classlink_screenshots OUTPUT_FOLDER
#include "ClassFile.h"
#include "HistoryFixture.h"
#include "HistoryStore.h"
#include "JoinClassDialog.h"
#include "PgPassFile.h"
#include "ProgressWindow.h"
#include "SavedPicture.h"

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fields are found by object name, so the names here must match those the dialog sets: findChild
// gives null for any other. The text goes in as key presses, so the dialog sees it as it would
// from a user.
void fill(QWidget &dialog) {
    const auto type = [&](const char *name, const QString &text) {
        QTest::keyClicks(dialog.findChild<QLineEdit *>(QLatin1String(name)), text);
    };
    type("txtHost", QStringLiteral("abacuro.schulzentrum-musterstadt.example"));
    // Set as a value, since typed keys would edit the number already in the box.
    dialog.findChild<QSpinBox *>(QStringLiteral("spnPort"))->setValue(5432);
    type("txtDatabase", QStringLiteral("abacuro"));
    type("txtClass", QStringLiteral("4B"));
    type("txtLogin", QStringLiteral("anna.obrien"));
    type("txtPassword", QStringLiteral("secret"));
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(historyApplicationName);
    // An empty folder ends the run with 2, which keeps it apart from the 1 for a picture that was
    // not saved.
    const QString folder = SavedPicture::startProgram(app, argc, argv);
    if (folder.isEmpty()) {
        return 2;
    }
    QTemporaryDir dir;
    bool written = true;
    {
        // Join is not pressed here, so the picture shows the dialog before any attempt.
        JoinClassDialog dialog(QStringLiteral("Anna"), ClassFile(ClassFile::pathIn(dir.path(), 1)),
                               PgPassFile(dir.filePath(QStringLiteral("pgpass"))));
        dialog.show();
        fill(dialog);
        // The picture is saved before written is looked at, so a failure does not keep the later
        // pictures from being made, yet still shows in the exit code.
        written = SavedPicture::saveState(dialog, folder, QStringLiteral("join-class")) && written;
    }
    {
        // A plain file stands where the password path needs a folder, so nothing can be created
        // below it. Unlike permission bits, this holds for a superuser too.
        const QString inTheWay = dir.filePath(QStringLiteral("in-the-way"));
        QFile blocker(inTheWay);
        blocker.open(QIODevice::WriteOnly);
        blocker.close();
        JoinClassDialog dialog(QString(), ClassFile(ClassFile::pathIn(dir.path(), 1)),
                               PgPassFile(inTheWay + QStringLiteral("/.pgpass")));
        dialog.show();
        fill(dialog);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdJoin")),
                          Qt::LeftButton);
        written = SavedPicture::saveState(dialog, folder, QStringLiteral("join-class-problem")) &&
                  written;
    }
    {
        ClassFile::Joined joined = ClassFile::join(
            QStringLiteral("abacuro.schulzentrum-musterstadt.example"), 5432,
            QStringLiteral("abacuro"), QStringLiteral("4B"), QStringLiteral("anna.obrien"));
        // Answers last came today at 08:40 and the failure follows 600 seconds later, at 08:50;
        // only the date changes from run to run.
        joined.lastReceived = QDateTime(QDate::currentDate(), QTime(8, 40));
        joined.failure = ClassFile::Failure::Unreachable;
        joined.failedAt = joined.lastReceived.addSecs(600);
        // Saved before the window is made: the window is not handed the class, only files of the
        // same folder.
        ClassFile(ClassFile::pathIn(dir.path(), 1)).save(joined);
        HistoryStore store(dir.filePath(QStringLiteral("weeks.sqlite")));
        HistoryFixture::writeFewWeeks(store, QDate::currentDate());
        ProgressWindow window(store, nullptr, dir.filePath(QStringLiteral("children.json")));
        window.show();
        written =
            SavedPicture::saveState(window, folder, QStringLiteral("progress-class")) && written;
    }
    return written ? 0 : 1;
}
