// Loading a language: Abacuro's texts and Qt's own come together, and English
// loads nothing.

#include "Translations.h"
#include "DrillWording.h"
#include "TranslatedDrillWording.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

namespace {

// The phrases compared below; a DrillPhrase that is not listed here goes unchecked.
constexpr DrillPhrase phrases[] = {
    DrillPhrase::NextPrompt,  DrillPhrase::TypePrompt, DrillPhrase::GoPrompt,
    DrillPhrase::StartPrompt, DrillPhrase::Correct,    DrillPhrase::WrongStart,
    DrillPhrase::WrongHint,   DrillPhrase::LogCorrect, DrillPhrase::LogWrong,
    DrillPhrase::LogTime,     DrillPhrase::TimesSign,
};

// Asks under a context of Qt's own, so the answer shows whether Qt's catalogue is installed.
// Without one, translate() hands back the source text "&Yes".
QString qtYes() {
    return QCoreApplication::translate("QPlatformTheme", "&Yes");
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function and each data row, so that a language loaded by one row cannot
    // answer for the next. It finds only translators that are children of the application.
    void cleanup() {
        // A translator removes itself from the application as it goes.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
    }

    // Keeps the two sources of English in step: a phrase changed in one wording and not in the
    // other fails here.
    void withoutTranslationsThePhrasesAreTheDrillsEnglish() {
        const TranslatedDrillWording translated;
        for (const DrillPhrase id : phrases) {
            QCOMPARE(translated.phrase(id), englishWording().phrase(id));
        }
    }

    void englishOrAnUnknownLanguageLoadsNothing_data() {
        QTest::addColumn<QStringList>("wanted");
        QTest::newRow("none") << QStringList();
        QTest::newRow("English") << QStringList{"en"};
        // English ends the search; it is not passed over like an unknown language, so the German
        // after it must stay unloaded.
        QTest::newRow("British English before German") << QStringList{"en_GB", "de"};
        QTest::newRow("a language Abacuro does not speak") << QStringList{"xx"};
    }

    void englishOrAnUnknownLanguageLoadsNothing() {
        QFETCH(QStringList, wanted);
        QCOMPARE(Translations::install(*QCoreApplication::instance(), wanted), QString());
        // The returned name alone would not show a translator that was installed all the same.
        QVERIFY(QCoreApplication::instance()->findChildren<QTranslator *>().isEmpty());
        QCOMPARE(qtYes(), QStringLiteral("&Yes"));
        QCOMPARE(Translations::locale(), QLocale::c());
    }

    void theFirstLanguageAbacuroSpeaksLoadsWithQtsOwn_data() {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("month"); // March, as its locale writes it
        QTest::newRow("German") << QStringList{"de"} << "de"
                                << "&Ja"
                                << "März";
        QTest::newRow("Austrian German falls back to German") << QStringList{"de_AT"} << "de"
                                                              << "&Ja"
                                                              << "März";
        // "xx" has no translation, so the search goes on to the next entry.
        QTest::newRow("an unknown language skipped") << QStringList{"xx", "fr"} << "fr"
                                                     << "&Oui"
                                                     << "mars";
        QTest::newRow("Spanish") << QStringList{"es_ES"} << "es"
                                 << "&Sí"
                                 << "marzo";
    }

    void theFirstLanguageAbacuroSpeaksLoadsWithQtsOwn() {
        QFETCH(QStringList, wanted);
        QFETCH(QString, loaded);
        QFETCH(QString, yes);
        QFETCH(QString, month);
        // The name returned is that of the translation found, not of the entry asked for: "de_AT"
        // gives "de".
        QCOMPARE(Translations::install(*QCoreApplication::instance(), wanted), loaded);
        QCOMPARE(qtYes(), yes);
        // Month 3 is March; its name shows that the locale follows the language loaded.
        QCOMPARE(Translations::locale().monthName(3), month);
    }
};

// Translators and translate() need no more than a QCoreApplication, so the test runs without a
// display.
QTEST_GUILESS_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
