// The drill window of one of the family's children: its ranges come from and go to
// the child's own store, and its title and accessible name say the child; without a
// child it is the window it has always been.

#include "PrivateUserFolders.h"
#include "SettingsStore.h"
#include "WhenModal.h"
#include "frmAbacuro.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

// Each test builds its own window over two seeded settings files whose Add-High differs, 70 in the
// plain file and 40 in child 2's, so the value a window reports tells which file it was loaded
// from.
class ChildWindowTest : public QObject {
    Q_OBJECT
public:
    explicit ChildWindowTest(QString config)
        : folder(std::move(config) + QStringLiteral("/Abacuro")) {}

private Q_SLOTS:
    // Qt Test calls this before every test function, so files written by one test never reach the
    // next.
    void init() {
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        write(QStringLiteral("Abacuro.ini"), "[Settings]\nAdd-High=70\n");
        write(QStringLiteral("Abacuro-child-2.ini"), "[Settings]\nAdd-High=40\n");
    }

    void withoutAChildTheWindowIsAsEver() {
        const frmAbacuro window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Abacuro"));
        QVERIFY(window.accessibleName().isEmpty());
        QCOMPARE(window.childId(), 1);
        // ranges() has no const overload, hence the cast; the value is only read.
        QCOMPARE(const_cast<frmAbacuro &>(window).ranges().addHigh, 70);
    }

    void theTitleAndTheAccessibleNameSayTheChild() {
        frmAbacuro window(SettingsStore::forChild(2), QStringLiteral("Ben"), 2);
        QCOMPARE(window.windowTitle(), QStringLiteral("Abacuro - Ben"));
        QCOMPARE(window.accessibleName(), QStringLiteral("Abacuro - Ben"));
        QCOMPARE(window.childId(), 2);
        // The drawn face says nothing of the child.
        for (const QWidget *child : window.findChildren<QWidget *>()) {
            // A widget without a text property yields an empty string here and passes.
            QVERIFY2(!child->property("text").toString().contains(QStringLiteral("Ben")),
                     qPrintable(child->objectName()));
        }
    }

    // Child 2 starts with its own ranges, and the range dialog's OK writes its file alone.
    void theRangesAreTheChildsOwn() {
        frmAbacuro window(SettingsStore::forChild(2), QStringLiteral("Ben"), 2);
        QCOMPARE(window.ranges().addHigh, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool accepted = false;
        // Set up before the click below, because that click does not return until the dialog has
        // closed.
        whenModal([&accepted](QWidget *dialog) {
            auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("cmdOk"));
            if (ok) {
                ok->click();
                accepted = true;
            }
        });
        window.findChild<QPushButton *>(QStringLiteral("cmdConfig"))->click();
        // Still false if no dialog came up or it had no cmdOk button, so the file checks cannot
        // pass on untouched files.
        QVERIFY(accepted);
        QCOMPARE(read(QStringLiteral("Abacuro.ini")), QByteArray("[Settings]\nAdd-High=70\n"));
        const QByteArray own = read(QStringLiteral("Abacuro-child-2.ini"));
        // The seeded file held no Multi-Low, so finding it shows that OK wrote the file, while
        // Add-High kept the child's 40.
        QVERIFY2(own.contains("Add-High=40\n") && own.contains("Multi-Low=3\n"), own.constData());
        // Sorted by name, '-' comes before '.', so the child's file is listed first; a third file
        // would fail the comparison.
        QCOMPARE(
            QDir(folder).entryList(QDir::Files),
            (QStringList{QStringLiteral("Abacuro-child-2.ini"), QStringLiteral("Abacuro.ini")}));
    }

private:
    void write(const QString &name, const QByteArray &bytes) const {
        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray read(const QString &name) const {
        QFile file(folder + QLatin1Char('/') + name);
        // A file that cannot be opened reads as empty, which fails the comparisons with expected
        // content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString folder;
};

int main(int argc, char *argv[]) {
    // Declared before the application, so the folders are set up first and destroyed last.
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    ChildWindowTest test(folders.configPath());
    return QTest::qExec(&test, argc, argv);
}

#include "ChildWindowTest.moc"
