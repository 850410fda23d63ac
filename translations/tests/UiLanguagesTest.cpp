// Which languages the environment asks for, by gettext's rule.

#include "UiLanguages.h"

#include <QTest>

class UiLanguagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs an environment with the languages expected from it, in order.
    void wanted_data() {
        QTest::addColumn<QStringList>("environment"); // NAME=value
        QTest::addColumn<QStringList>("languages");

        QTest::newRow("nothing set: the C locale") << QStringList() << QStringList();
        // No locale variable is set, so wanted() returns before it reads LANGUAGE.
        QTest::newRow("LANGUAGE alone: the C locale ignores it")
            << QStringList{"LANGUAGE=de"} << QStringList();
        QTest::newRow("LANGUAGE under LC_ALL=C")
            << QStringList{"LANGUAGE=de", "LC_ALL=C"} << QStringList();
        QTest::newRow("LANGUAGE under LC_ALL=POSIX")
            << QStringList{"LANGUAGE=de", "LC_ALL=POSIX", "LANG=de_DE.UTF-8"} << QStringList();
        QTest::newRow("LC_ALL=C wins over a German LANG")
            << QStringList{"LC_ALL=C", "LANG=de_DE.UTF-8"} << QStringList();
        // LC_MESSAGES is found before LANG is looked at, and its C silences LANGUAGE as well.
        QTest::newRow("LC_MESSAGES=C wins over LANG")
            << QStringList{"LANGUAGE=fr", "LC_MESSAGES=C", "LANG=de_DE.UTF-8"} << QStringList();
        QTest::newRow("an empty LC_ALL counts as unset")
            << QStringList{"LC_ALL=", "LANG=de_DE.UTF-8"} << QStringList{"de_DE"};
        QTest::newRow("LANG alone, its codeset dropped")
            << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"de_DE"};
        // Both marks are present; the cut is at the earlier one, the dot.
        QTest::newRow("a modifier dropped")
            << QStringList{"LANG=de_DE.UTF-8@euro"} << QStringList{"de_DE"};
        QTest::newRow("LC_MESSAGES before LANG")
            << QStringList{"LC_MESSAGES=es_ES.UTF-8", "LANG=de_DE.UTF-8"} << QStringList{"es_ES"};
        QTest::newRow("LC_ALL before LC_MESSAGES")
            << QStringList{"LC_ALL=fr_FR.UTF-8", "LC_MESSAGES=es_ES.UTF-8"} << QStringList{"fr_FR"};
        // The locale only permits the list here: en_GB is not added at its end.
        QTest::newRow("LANGUAGE's list, in order, over the locale")
            << QStringList{"LANGUAGE=fr:de_AT:es", "LANG=en_GB.UTF-8"}
            << QStringList{"fr", "de_AT", "es"};
        // ":de::" has four entries, three of them empty.
        QTest::newRow("LANGUAGE's empty entries skipped")
            << QStringList{"LANGUAGE=:de::", "LANG=en_US.UTF-8"} << QStringList{"de"};
        QTest::newRow("an empty LANGUAGE leaves the locale")
            << QStringList{"LANGUAGE=", "LANG=es_ES.UTF-8"} << QStringList{"es_ES"};
        // "C.UTF-8" is not equal to "C", so LANGUAGE is read.
        QTest::newRow("C.UTF-8 is a locale of its own")
            << QStringList{"LANGUAGE=de", "LANG=C.UTF-8"} << QStringList{"de"};
    }

    void wanted() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, languages);
        // Starts empty, so the variables of the machine running the test play no part.
        QProcessEnvironment given;
        for (const QString &entry : environment) {
            // The name is what stands before the first "=", the value all that follows it, further
            // "=" signs included. "LC_ALL=" thus inserts the name with an empty value, which the
            // row on an empty LC_ALL relies on.
            given.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        }
        QCOMPARE(UiLanguages::wanted(given), languages);
    }
};

QTEST_GUILESS_MAIN(UiLanguagesTest)
#include "UiLanguagesTest.moc"
