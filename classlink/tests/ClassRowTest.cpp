/*
 * Drives the join dialog and the class row as a user would, by keys and clicks, and then looks at
 * the two files they leave: libpq's password file and the class file. JoinForm finds the dialog's
 * fields, and fits() and verifyTextsFit() measure whether texts have room. The tests share one
 * temporary folder, and cleanup() removes both files after each, so that none starts with the
 * class of another. The row's test goes the whole way from joining through a recorded failure to
 * leaving.
 */
#include "ClassRow.h"
#include "ClassFile.h"
#include "FileMode.h"
#include "JoinClassDialog.h"
#include "JoinCode.h"
#include "MessageBoxAnswerer.h"
#include "PgPassFile.h"
#include "TestLanguage.h"
#include "WhenModal.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The dialog's fields, found by their names.
struct JoinForm {
    // findChild() gives null for a name it does not find, so a field renamed in the dialog has to
    // be renamed here too. The widgets stay the dialog's own, and a form must not be used after
    // its dialog is gone.
    explicit JoinForm(QWidget *dialog)
        : host(dialog->findChild<QLineEdit *>(QStringLiteral("txtHost"))),
          port(dialog->findChild<QSpinBox *>(QStringLiteral("spnPort"))),
          database(dialog->findChild<QLineEdit *>(QStringLiteral("txtDatabase"))),
          className(dialog->findChild<QLineEdit *>(QStringLiteral("txtClass"))),
          login(dialog->findChild<QLineEdit *>(QStringLiteral("txtLogin"))),
          password(dialog->findChild<QLineEdit *>(QStringLiteral("txtPassword"))),
          join(dialog->findChild<QPushButton *>(QStringLiteral("cmdJoin"))),
          problem(dialog->findChild<QLabel *>(QStringLiteral("lblProblem"))) {}

    // Typed keys are added to what a field already holds, so this is meant for a fresh dialog. The
    // port is set directly because a spin box already shows a number.
    void fill(const QString &passwordText) const {
        QTest::keyClicks(host, QStringLiteral("school.example"));
        port->setValue(6432);
        QTest::keyClicks(database, QStringLiteral("abacuro"));
        QTest::keyClicks(className, QStringLiteral("4B"));
        QTest::keyClicks(login, QStringLiteral("o'brien"));
        QTest::keyClicks(password, passwordText);
    }

    QLineEdit *host;
    QSpinBox *port;
    QLineEdit *database;
    QLineEdit *className;
    QLineEdit *login;
    QLineEdit *password;
    QPushButton *join;
    QLabel *problem;
};

// Whether a label has the room its text needs, as its own layout reckons it: the height
// of its lines at its width when it wraps, else its width.
bool fits(const QLabel &label) {
    if (label.wordWrap()) {
        // A wrapped label's need depends on its width: if its text takes 48 pixels of height at
        // the present width, a label 40 high cuts it off.
        return label.heightForWidth(label.width()) <= label.height();
    }
    // Without wrapping, the minimum size hint is as wide as the text itself.
    return label.minimumSizeHint().width() <= label.width();
}

// Goes through nested children too, and passes over hidden ones, whose size need not be laid out.
// A failed QVERIFY2 returns from this function only, but the running test is marked as failed.
void verifyTextsFit(const QWidget *window) {
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->isVisible()) {
            QVERIFY2(fits(*label),
                     qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
        }
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->isVisible()) {
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        }
    }
}

// A missing file and an empty one both give an empty string, so a comparison with QString()
// accepts either.
QString contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Qt Test runs each private slot as a test, except init() and cleanup(), which it calls before and
// after each one.
class ClassRowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        QVERIFY(dir.isValid());
        // PGPASSFILE is libpq's own variable for the place of its password file. It keeps the
        // tests away from the user's real file where no path is passed, as with ClassRow, which
        // gets only the folder.
        qputenv("PGPASSFILE", QFile::encodeName(pgpass()));
    }
    void cleanup() {
        QFile::remove(pgpass());
        QFile::remove(ClassFile::pathIn(dir.path(), 2));
    }

    void joiningKeepsThePasswordInLibpqsFileAndTheRestInTheClassFile() {
        const ClassFile file(ClassFile::pathIn(dir.path(), 2));
        JoinClassDialog dialog(QStringLiteral("Anna"), file, PgPassFile(pgpass()));
        dialog.show();
        const JoinForm form(&dialog);
        QVERIFY(!form.join->isEnabled());
        QCOMPARE(form.password->echoMode(), QLineEdit::Password);
        form.fill(QStringLiteral("p:w\\d"));
        QVERIFY(form.join->isEnabled());
        QTest::mouseClick(form.join, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The password typed is p:w\d. In the file the colon and the backslash each get a
        // backslash in front, which gives p\:w\\d as the last field, while the apostrophe in the
        // login stays as it is.
        QCOMPARE(contents(pgpass()),
                 QStringLiteral("school.example:6432:abacuro:o'brien:p\\:w\\\\d\n"));
        QCOMPARE(fileMode(pgpass()), 0600U);
        const std::optional<ClassFile::Joined> joined = file.load();
        QVERIFY(joined);
        QCOMPARE(joined->host, QStringLiteral("school.example"));
        QCOMPARE(joined->port, 6432);
        QCOMPARE(joined->className, QStringLiteral("4B"));
        QCOMPARE(joined->login, QStringLiteral("o'brien"));
        // The search is for the part before the backslash, since JSON would write a backslash
        // doubled and the whole password would then not be found even if it were there.
        QVERIFY(!contents(file.path()).contains(QStringLiteral("p:w")));
        QCOMPARE(fileMode(file.path()), 0600U);
    }

    void aJoinCodeFillsInAllButThePassword() {
        JoinClassDialog dialog(QString(), ClassFile(ClassFile::pathIn(dir.path(), 2)),
                               PgPassFile(pgpass()));
        dialog.show();
        const JoinForm form(&dialog);
        auto *code = dialog.findChild<QLineEdit *>(QStringLiteral("txtCode"));
        // A web address is no join code: the dialog has to say so and leave the fields alone, and
        // take the message back once the code is cleared.
        QTest::keyClicks(code, QStringLiteral("https://school.example/"));
        QVERIFY(form.problem->isVisible());
        QVERIFY(form.host->text().isEmpty());
        code->clear();
        QVERIFY(!form.problem->isVisible());
        JoinCode given;
        given.host = QStringLiteral("school.example");
        given.port = 6432;
        given.database = QStringLiteral("abacuro");
        // The space in the class name has to survive the way into the code's text and back, which
        // the comparison of the fields below checks.
        given.className = QStringLiteral("4 B");
        given.login = QStringLiteral("o'brien");
        // Typed from the teacher's slip, letter by letter: the code reads as whole before
        // its login's last letters, which still go into the code, not the password.
        code->setFocus();
        QTest::keyClicks(code, given.text());
        QCOMPARE(code->text(), given.text());
        QCOMPARE(dialog.focusWidget(), code);
        // Return is what ends the code, and only then does the focus move on to the password, the
        // one thing a code does not bring.
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(dialog.focusWidget(), form.password);
        QCOMPARE(form.host->text(), given.host);
        QCOMPARE(form.port->value(), given.port);
        QCOMPARE(form.database->text(), given.database);
        QCOMPARE(form.className->text(), given.className);
        QCOMPARE(form.login->text(), given.login);
        // The password is still empty, so joining must not be possible yet.
        QVERIFY(!form.join->isEnabled());
        QTest::keyClicks(form.password, QStringLiteral("secret"));
        QTest::mouseClick(form.join, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(contents(pgpass()),
                 QStringLiteral("school.example:6432:abacuro:o'brien:secret\n"));
    }

    void aPasswordFileThatCannotBeWrittenKeepsTheDialogOpenAndSaysWhy() {
        // A folder that cannot be made, even by root: a file stands in its place.
        const QString inTheWay = dir.filePath(QStringLiteral("in-the-way"));
        QFile blocker(inTheWay);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const ClassFile file(ClassFile::pathIn(dir.path(), 2));
        // The password file would lie in a folder named in-the-way, but a plain file has that
        // name, so making the folder fails.
        JoinClassDialog dialog(QString(), file, PgPassFile(inTheWay + QStringLiteral("/pgpass")));
        dialog.show();
        const JoinForm form(&dialog);
        form.fill(QStringLiteral("secret"));
        QTest::mouseClick(form.join, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QVERIFY(form.problem->isVisible());
        QVERIFY2(form.problem->text().contains(inTheWay), qPrintable(form.problem->text()));
        // Without a kept password there must be no class file either, or the child would count as
        // joined with no way to log in.
        QVERIFY(!file.exists());
        verifyTextsFit(&dialog);
    }

    void theRowJoinsTellsHowTheClassFaresAndLeaves() {
        ClassRow row(dir.path());
        row.setChild(2, QStringLiteral("Anna"));
        row.resize(700, row.sizeHint().height());
        row.show();
        auto *state = row.findChild<QLabel *>(QStringLiteral("lblClass"));
        QCOMPARE(row.button()->text(), QStringLiteral("&Join a class…"));
        QVERIFY(!state->isVisible());
        // This has to be set up before the click: the click opens a modal dialog and does not
        // return until that is closed, so the form must be filled from inside.
        whenModal([](QWidget *modal) {
            const JoinForm form(modal);
            form.fill(QStringLiteral("secret"));
            QTest::mouseClick(form.join, Qt::LeftButton);
        });
        QTest::mouseClick(row.button(), Qt::LeftButton);
        QCOMPARE(row.button()->text(), QStringLiteral("Leave the cl&ass…"));
        QCOMPARE(state->text(), QStringLiteral("Class 4B on school.example:6432. It has not "
                                               "received answers from this computer yet."));

        // As the shipper of a game records it.
        const ClassFile file(row.classFilePath());
        // Starting from the loaded file keeps its joining id, without which update() would refuse
        // the change.
        ClassFile::Joined shipped = *file.load();
        shipped.lastReceived = QDateTime(QDate(2026, 12, 24), QTime(9, 30), Qt::LocalTime);
        shipped.failure = ClassFile::Failure::Password;
        QVERIFY(file.update(shipped));
        // The file was changed behind the row's back, so the row has to be told to read it again
        // before its text is compared.
        row.refresh();
        QCOMPARE(state->text(),
                 QStringLiteral("Class 4B on school.example:6432. It last received answers on "
                                "%1. Not now: the server refused the password.")
                     .arg(QLocale().toString(shipped.lastReceived, QLocale::ShortFormat)));

        {
            // Leaving asks first, and the answerer says Yes in the user's place. Exactly one
            // question is expected.
            const MessageBoxAnswerer answerer({QMessageBox::Yes});
            QTest::mouseClick(row.button(), Qt::LeftButton);
            QCOMPARE(answerer.seen().size(), 1);
        }
        QVERIFY(!file.exists());
        // Leaving takes the password's line out as well, and as it was the only one, nothing
        // remains.
        QCOMPARE(contents(pgpass()), QString());
        QCOMPARE(row.button()->text(), QStringLiteral("&Join a class…"));
    }

    // In each language and at 2x: the dialog with a problem said, and the row with the
    // longest state.
    void everyTextFits() {
        const QString inTheWay = dir.filePath(QStringLiteral("in-the-way"));
        QFile blocker(inTheWay);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        JoinClassDialog dialog(QStringLiteral("Maximilian"),
                               ClassFile(ClassFile::pathIn(dir.path(), 2)),
                               PgPassFile(inTheWay + QStringLiteral("/pgpass")));
        dialog.show();
        JoinForm(&dialog).fill(QStringLiteral("secret"));
        // The folder cannot be made, so this click brings up the problem text, path included, that
        // has to fit.
        QTest::mouseClick(JoinForm(&dialog).join, Qt::LeftButton);
        // Layout changes wait as events; without this the labels would be measured at their old
        // sizes.
        QApplication::processEvents();
        verifyTextsFit(&dialog);

        ClassFile::Joined joined = ClassFile::join(
            QStringLiteral("abacuro.schulzentrum-musterstadt.example"), 5432,
            QStringLiteral("abacuro"), QStringLiteral("4B"), QStringLiteral("anna"));
        // A time of last receipt and a failure together make the row show both sentences, beside a
        // long host name.
        joined.lastReceived = QDateTime::currentDateTime();
        joined.failure = ClassFile::Failure::NoDriver;
        QVERIFY(ClassFile(ClassFile::pathIn(dir.path(), 2)).save(joined));
        QWidget window;
        // The window is the parent and deletes the row, so there is no delete here.
        auto *row = new ClassRow(dir.path(), &window);
        row->setChild(2, QStringLiteral("Anna"));
        window.resize(980, 200);
        // heightForWidth() gives -1 when the height does not depend on the width; the size hint's
        // height serves then.
        row->resize(980, row->heightForWidth(980) > 0 ? row->heightForWidth(980)
                                                      : row->sizeHint().height());
        window.show();
        QApplication::processEvents();
        verifyTextsFit(&window);
    }

private:
    QString pgpass() const { return dir.filePath(QStringLiteral("pgpass")); }

    QTemporaryDir dir;
};

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    // The texts compared and measured depend on the language, so without it no test is run and the
    // program ends with 2.
    if (!TestLanguage::install(application)) {
        return 2;
    }
    ClassRowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ClassRowTest.moc"
