// The windows in the language the environment asks for: every text a person
// reads (captions, tool tips, accessible names and descriptions, titles), and
// the help text, English exactly where gettext's rule says English.

#include "BuildReport.h"
#include "DrillTexts.h"
#include "DrillWording.h"
#include "HelpText.h"
#include "HistoryStore.h"
#include "MessageBoxAnswerer.h"
#include "PictureButtonKeys.h"
#include "PrivateUserFolders.h"
#include "ProgressWindow.h"
#include "RangeSettings.h"
#include "SettingsStore.h"
#include "TranslatedDrillWording.h"
#include "Translations.h"
#include "WindowFonts.h"
#include "frmAbacuro.h"
#include "frmConfig.h"
#include "frmReport.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <set>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

using Texts = std::map<QString, QString>; // "objectName kind" to text

void collect(const QWidget *widget, Texts &texts) {
    const QString name = widget->objectName();
    const auto keep = [&](const char *kind, const QString &text) {
        if (!text.isEmpty()) {
            texts[name + QLatin1Char(' ') + QLatin1String(kind)] = text;
        }
    };
    if (widget->isWindow()) {
        keep("title", widget->windowTitle());
    }
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        keep("text", label->text());
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        keep("text", button->text());
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
        keep("title", box->title());
    }
    keep("tool tip", widget->toolTip());
    keep("name", widget->accessibleName());
    keep("description", widget->accessibleDescription());
}

Texts textsOf(const QWidget &window) {
    Texts texts;
    collect(&window, texts);
    for (const QWidget *child : window.findChildren<QWidget *>()) {
        collect(child, texts);
    }
    for (const QTabBar *bar : window.findChildren<QTabBar *>()) {
        for (int tab = 0; tab < bar->count(); ++tab) {
            texts[QStringLiteral("tab %1").arg(tab)] = bar->tabText(tab);
        }
    }
    return texts;
}

// The access key of a caption ("&Solve" has S), or a null character.
QChar accessKeyOf(const QString &caption) {
    for (qsizetype at = caption.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(QLatin1Char('&'), at + 2)) {
        if (caption.at(at + 1) != QLatin1Char('&')) {
            return caption.at(at + 1).toLower();
        }
    }
    return QChar();
}

// Every access key of a window's captions and tab titles, with who has it:
// "s" to "cmdSolve".
std::multimap<QChar, QString> accessKeysOf(const QWidget &window) {
    std::multimap<QChar, QString> keys;
    const auto add = [&keys](const QString &caption, const QString &owner) {
        if (const QChar key = accessKeyOf(caption); !key.isNull()) {
            keys.emplace(key, owner + QStringLiteral(" (") + caption + QLatin1Char(')'));
        }
    };
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        add(button->text(), button->objectName());
    }
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        add(label->text(), label->objectName());
    }
    for (const QGroupBox *box : window.findChildren<QGroupBox *>()) {
        add(box->title(), box->objectName());
    }
    for (const QTabBar *bar : window.findChildren<QTabBar *>()) {
        for (int tab = 0; tab < bar->count(); ++tab) {
            add(bar->tabText(tab), QStringLiteral("tab %1").arg(tab));
        }
    }
    return keys;
}

// A report of a short drill, in the application's language.
QString reportText() {
    const TranslatedDrillWording words;
    const std::string log = DrillTexts::logLine(12, OpType::Add, 7, "19", true, "01.05", words) +
                            DrillTexts::logLine(6, OpType::Multi, 7, "41", false, "03.20", words);
    return QString::fromStdString(
        BuildReport(std::chrono::year_month_day{std::chrono::year{2001}, std::chrono::month{3},
                                                std::chrono::day{5}},
                    log, 3, 1, 1, "50 %", "03.20"));
}

// The texts of the drill window, the range dialog, the viewer and the help,
// and the drill's phrases, in the application's language at the time.
Texts everyText() {
    Texts texts;
    frmAbacuro window;
    for (const auto &[key, text] : textsOf(window)) {
        texts[QStringLiteral("frmAbacuro/") + key] = text;
    }
    {
        // The message of a report asked for before any drill.
        const MessageBoxAnswerer answerer;
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdReport")),
                          Qt::LeftButton);
        for (const MessageBoxAnswerer::Seen &box : answerer.seen()) {
            texts[QStringLiteral("frmAbacuro/box title")] = box.title;
            texts[QStringLiteral("frmAbacuro/box text")] = box.text;
        }
    }
    DrillRanges ranges;
    SettingsStore store;
    frmConfig config(ranges, store, QPixmap());
    for (const auto &[key, text] : textsOf(config)) {
        texts[QStringLiteral("frmConfig/") + key] = text;
    }
    {
        // The message of a range with nothing to pick from.
        const MessageBoxAnswerer answerer;
        config.findChild<QScrollBar *>(QStringLiteral("hsAl"))->setValue(5);
        config.findChild<QScrollBar *>(QStringLiteral("hsAh"))->setValue(5);
        QTest::mouseClick(config.findChild<QPushButton *>(QStringLiteral("cmdOk")), Qt::LeftButton);
        for (const MessageBoxAnswerer::Seen &box : answerer.seen()) {
            texts[QStringLiteral("frmConfig/box title")] = box.title;
            texts[QStringLiteral("frmConfig/box text")] = box.text;
        }
    }
    frmReport viewer;
    for (const auto &[key, text] : textsOf(viewer)) {
        texts[QStringLiteral("frmReport/") + key] = text;
    }
    QTemporaryDir folder;
    HistoryStore history(folder.filePath(QStringLiteral("history.sqlite")));
    ProgressWindow progress(history);
    for (const auto &[key, text] : textsOf(progress)) {
        texts[QStringLiteral("ProgressWindow/") + key] = text;
    }
    texts[QStringLiteral("help")] = helpText();
    texts[QStringLiteral("report")] = reportText();
    for (const DrillPhrase id :
         {DrillPhrase::NextPrompt, DrillPhrase::TypePrompt, DrillPhrase::GoPrompt,
          DrillPhrase::Correct, DrillPhrase::WrongStart, DrillPhrase::WrongHint,
          DrillPhrase::LogCorrect, DrillPhrase::LogWrong, DrillPhrase::LogTime}) {
        texts[QStringLiteral("phrase %1").arg(static_cast<int>(id))] =
            TranslatedDrillWording::text(id);
    }
    return texts;
}

void setEnvironment(const QString &assignments) {
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        qunsetenv(name);
    }
    for (const QString &entry : assignments.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        qputenv(entry.section(QLatin1Char('='), 0, 0).toLatin1().constData(),
                entry.section(QLatin1Char('='), 1).toUtf8());
    }
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(QCoreApplication::instance()->findChildren<QTranslator *>().isEmpty());
        english = everyText();
        QVERIFY(english.size() > 60);
        QVERIFY(english.count(QStringLiteral("frmAbacuro/box text")));
        QVERIFY(english.count(QStringLiteral("frmConfig/box text")));
    }

    void cleanup() { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>()); }

    void aCOrPosixLocaleKeepsEveryTextEnglish_data() {
        QTest::addColumn<QString>("environment");
        QTest::newRow("LANGUAGE=de LC_ALL=C") << QStringLiteral("LANGUAGE=de LC_ALL=C");
        QTest::newRow("LANGUAGE=de LC_ALL=POSIX LANG=de_DE.UTF-8")
            << QStringLiteral("LANGUAGE=de LC_ALL=POSIX LANG=de_DE.UTF-8");
        QTest::newRow("LANGUAGE=de LC_MESSAGES=C LANG=de_DE.UTF-8")
            << QStringLiteral("LANGUAGE=de LC_MESSAGES=C LANG=de_DE.UTF-8");
        QTest::newRow("LANGUAGE=de, no locale") << QStringLiteral("LANGUAGE=de");
        QTest::newRow("LANGUAGE=en:de LANG=de_DE.UTF-8")
            << QStringLiteral("LANGUAGE=en:de LANG=de_DE.UTF-8");
    }

    void aCOrPosixLocaleKeepsEveryTextEnglish() {
        QFETCH(QString, environment);
        setEnvironment(environment);
        QCOMPARE(Translations::installWanted(*QCoreApplication::instance()), QString());
        const Texts shown = everyText();
        for (const auto &[key, text] : english) {
            QCOMPARE(shown.at(key), text);
        }
        QCOMPARE(shown.size(), english.size());
    }

    // In a language Abacuro speaks, every text is in it, save the words
    // that the language writes as English does.
    void aTranslationLeavesNoTextInEnglish_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("same"); // the English texts that stay
        QTest::newRow("de") << QStringLiteral("de")
                            << QStringList{
                                   QStringLiteral("Abacuro"),       QStringLiteral("&Info"),
                                   QStringLiteral("&OK"),           QStringLiteral("Plus"),
                                   QStringLiteral("Minus"),         QStringLiteral("Plus (Alt++)"),
                                   QStringLiteral("Minus (Alt+-)"), QStringLiteral("Go"),
                                   QStringLiteral("Go (Alt+G)"),    QStringLiteral("Addition")};
        QTest::newRow("fr")
            << QStringLiteral("fr")
            << QStringList{QStringLiteral("Abacuro"),      QStringLiteral("&Info"),
                           QStringLiteral("&OK"),          QStringLiteral("Plus"),
                           QStringLiteral("Score"),        QStringLiteral("Go"),
                           QStringLiteral("Plus (Alt++)"), QStringLiteral("Go (Alt+G)"),
                           QStringLiteral("Addition"),     QStringLiteral("Multiplication")};
        QTest::newRow("es") << QStringLiteral("es")
                            << QStringList{QStringLiteral("Abacuro"), QStringLiteral("&Info"),
                                           QStringLiteral("Go"), QStringLiteral("Go (Alt+G)")};
    }

    void aTranslationLeavesNoTextInEnglish() {
        QFETCH(QString, language);
        QFETCH(QStringList, same);
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {language}), language);
        const Texts shown = everyText();
        QCOMPARE(shown.size(), english.size());
        for (const auto &[key, text] : english) {
            const bool hasWords = text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")));
            if (hasWords && !same.contains(text)) {
                QVERIFY2(shown.at(key) != text, qPrintable(key + QStringLiteral(": ") + text));
            }
        }
    }

    void accessKeysAreUniqueInEachWindow_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        for (const char *language : {"de", "fr", "es"}) {
            QTest::newRow(language) << QString::fromLatin1(language);
        }
    }

    // The chords of the picture buttons count with the letters: Alt+G is Go's.
    void accessKeysAreUniqueInEachWindow() {
        QFETCH(QString, language);
        if (!language.isEmpty()) {
            QCOMPARE(Translations::install(*QCoreApplication::instance(), {language}), language);
        }
        const auto check = [](const std::multimap<QChar, QString> &keys) {
            for (auto it = keys.begin(); it != keys.end(); it = keys.upper_bound(it->first)) {
                QStringList owners;
                for (auto [from, to] = keys.equal_range(it->first); from != to; ++from) {
                    owners << from->second;
                }
                QVERIFY2(owners.size() == 1, qPrintable(owners.join(QStringLiteral(", "))));
            }
        };
        frmAbacuro window;
        std::multimap<QChar, QString> drillKeys = accessKeysOf(window);
        for (const PictureButtonKeys::Button *button : PictureButtonKeys::buttons) {
            const QString key =
                QKeySequence(button->key.key()).toString(QKeySequence::PortableText);
            drillKeys.emplace(key.at(0).toLower(), PictureButtonKeys::toolTip(*button));
        }
        check(drillKeys);
        QVERIFY(drillKeys.size() >= 10);

        DrillRanges ranges;
        SettingsStore store;
        check(accessKeysOf(frmConfig(ranges, store, QPixmap())));
        check(accessKeysOf(frmReport()));
        QTemporaryDir folder;
        HistoryStore history(folder.filePath(QStringLiteral("history.sqlite")));
        const ProgressWindow progress(history);
        const auto progressKeys = accessKeysOf(progress);
        check(progressKeys);
        QVERIFY(progressKeys.size() >= 11);
    }

    // The dialogs' fixed-size labels, frames and buttons hold their captions
    // in every language (the drill window's have a test of their own).
    void theDialogsCaptionsFit_data() { accessKeysAreUniqueInEachWindow_data(); }

    void theDialogsCaptionsFit() {
        QFETCH(QString, language);
        if (!language.isEmpty()) {
            QCOMPARE(Translations::install(*QCoreApplication::instance(), {language}), language);
        }
        DrillRanges ranges;
        SettingsStore store;
        const frmConfig config(ranges, store, QPixmap());
        const frmReport viewer;
        for (const QWidget *dialog :
             {static_cast<const QWidget *>(&config), static_cast<const QWidget *>(&viewer)}) {
            for (const QLabel *label : dialog->findChildren<QLabel *>()) {
                // As many lines as the label has room for, one at least: a
                // single line may be a little taller than its label.
                const QFontMetrics metrics(label->font());
                const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
                const QRect needed =
                    metrics.boundingRect(QRect(QPoint(0, 0), label->size()), flags, label->text());
                const int lines = qRound(qreal(needed.height()) / metrics.lineSpacing());
                const int room =
                    std::max(1, (label->height() + metrics.leading()) / metrics.lineSpacing());
                QVERIFY2(needed.width() <= label->width() && lines <= room,
                         qPrintable(QStringLiteral("%1 (%2 of %3 lines, %4 of %5 pixels): %6")
                                        .arg(label->objectName())
                                        .arg(lines)
                                        .arg(room)
                                        .arg(needed.width())
                                        .arg(label->width())
                                        .arg(label->text())));
            }
            for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
                const QString caption = button->text().remove(QLatin1Char('&'));
                QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(caption) <=
                             button->width() - 4,
                         qPrintable(caption));
            }
            for (const QGroupBox *box : dialog->findChildren<QGroupBox *>()) {
                QVERIFY2(QFontMetrics(box->font()).horizontalAdvance(box->title()) < box->width(),
                         qPrintable(box->title()));
            }
        }
    }

    // The report keeps its lines and tabs, with the language's words; the
    // help keeps its lines, each one translated.
    void theReportAndTheHelpKeepTheirShape_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("words"); // in the report
        QTest::newRow("de") << QStringLiteral("de")
                            << QStringList{QStringLiteral("Tagesbericht\tDatum: 5. März 2001"),
                                           QStringLiteral(" - Richtig\t\t Zeit: 01.05"),
                                           QStringLiteral(" - Falsch\t\t Zeit: 03.20"),
                                           QStringLiteral("Punkte: 50 %")};
        QTest::newRow("fr") << QStringLiteral("fr")
                            << QStringList{QStringLiteral("Bilan du jour\tDate\u00a0: 5 mars 2001"),
                                           QStringLiteral(" - Juste\t\t Temps\u00a0: 01.05"),
                                           QStringLiteral(" - Faux\t\t Temps\u00a0: 03.20"),
                                           QStringLiteral("Score\u00a0: 50 %")};
        QTest::newRow("es") << QStringLiteral("es")
                            << QStringList{QStringLiteral("Informe de hoy\tFecha: 5 mar. 2001"),
                                           QStringLiteral(" - Correcto\t\t Tiempo: 01.05"),
                                           QStringLiteral(" - Incorrecto\t\t Tiempo: 03.20"),
                                           QStringLiteral("Puntos: 50 %")};
    }

    void theReportAndTheHelpKeepTheirShape() {
        QFETCH(QString, language);
        QFETCH(QStringList, words);
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {language}), language);
        const QStringList englishLines =
            english.at(QStringLiteral("report")).split(QStringLiteral("\r\n"));
        const QString report = reportText();
        const QStringList lines = report.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), englishLines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines.at(i).count(QLatin1Char('\t')),
                     englishLines.at(i).count(QLatin1Char('\t')));
            QCOMPARE(lines.at(i).isEmpty(), englishLines.at(i).isEmpty());
        }
        for (const QString &word : words) {
            QVERIFY2(report.contains(word), qPrintable(report));
        }

        const QStringList englishHelp =
            english.at(QStringLiteral("help")).split(QStringLiteral("\r\n"));
        const QStringList help = helpText().split(QStringLiteral("\r\n"));
        QCOMPARE(help.size(), englishHelp.size());
        for (qsizetype i = 0; i < help.size(); ++i) {
            QCOMPARE(help.at(i).isEmpty(), englishHelp.at(i).isEmpty());
            if (!help.at(i).isEmpty()) {
                QVERIFY2(help.at(i) != englishHelp.at(i), qPrintable(help.at(i)));
            }
        }
    }

private:
    Texts english;
};

int main(int argc, char *argv[]) {
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    // Dialogs draw with the window's face, as in the game.
    QApplication::setFont(WindowFonts::font());
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LanguageTest.moc"
