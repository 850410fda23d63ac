// The progress window's numbers, days and problems in each language: the decimal sign
// of the language shown, its way of writing a chart's day, and the multiplication sign
// of the drill's report; English exactly as before.

#include "DrillTexts.h"
#include "HistoryFixture.h"
#include "HistoryStore.h"
#include "PrivateUserFolders.h"
#include "ProgressWindow.h"
#include "ProgressWords.h"
#include "TranslatedDrillWording.h"
#include "Translations.h"

#include <QApplication>
#include <QDateTimeAxis>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtTest>

#include <memory>

class ProgressLanguageTest : public QObject {
    Q_OBJECT

private:
    // A few days of practice up to today, with a multiplication to practise.
    struct Shown {
        Shown() {
            HistoryFixture f(*store);
            f.session(QDateTime(QDate::currentDate().addDays(-1), QTime(17, 0)));
            f.answer("8x7", QStringLiteral("54"), 6200);
            f.answer("8x7", QStringLiteral("56"), 2600);
            f.answer("8x7", QString(), 900);
            f.solve("5+21");
            f.session(QDateTime(QDate::currentDate(), QTime(9, 0)));
            f.answer("3+4", QStringLiteral("7"), 1500);
            window = std::make_unique<ProgressWindow>(*store);
        }
        template <typename T> T *child(const char *name) const {
            return window->findChild<T *>(QString::fromLatin1(name));
        }

        QTemporaryDir dir;
        std::unique_ptr<HistoryStore> store =
            std::make_unique<HistoryStore>(dir.filePath(QStringLiteral("history.sqlite")));
        std::unique_ptr<ProgressWindow> window;
    };

    // The multiplication sign of the report's log line in the language loaded.
    static QString reportsTimesSign() {
        const QString line = QString::fromStdString(DrillTexts::logLine(
            8, OpType::Multi, 7, "56", true, "00.05", TranslatedDrillWording()));
        return line.mid(1, line.indexOf(QLatin1Char('7')) - 1).trimmed();
    }

private Q_SLOTS:
    void cleanup() {
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
        Translations::install(*QCoreApplication::instance(), {QStringLiteral("en")});
        QLocale::setDefault(QLocale::c());
    }

    void numbersDaysAndSignsAreTheLanguages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("point"); // the decimal sign
        QTest::addColumn<QString>("day");   // 4 December under a chart
        QTest::addColumn<QString>("times"); // the multiplication sign
        QTest::newRow("English") << QString() << QStringLiteral(".") << QStringLiteral("4 Dec")
                                 << QStringLiteral("x");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral(",")
                            << QStringLiteral("4. Dez.") << QStringLiteral("\u00b7");
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral(",")
                            << QStringLiteral("4 déc.") << QStringLiteral("\u00d7");
        QTest::newRow("es") << QStringLiteral("es") << QStringLiteral(",")
                            << QStringLiteral("4 dic") << QStringLiteral("\u00d7");
    }

    void numbersDaysAndSignsAreTheLanguages() {
        QFETCH(QString, language);
        QFETCH(QString, point);
        QFETCH(QString, day);
        QFETCH(QString, times);
        if (!language.isEmpty()) {
            QCOMPARE(Translations::install(*QCoreApplication::instance(), {language}), language);
        }
        const Shown s;
        s.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        // The median of the right answers, 2.6 s, and of both tries typed, 4.4 s.
        const QString operations = s.child<QLabel>("lblOperations")->text();
        QVERIFY2(operations.contains(QStringLiteral(" 2") + point + QStringLiteral("6 s")),
                 qPrintable(operations));

        // The report's sign, and no other: the fact grid's corner and the list to practise.
        const QString sign = reportsTimesSign();
        QCOMPARE(sign, times);
        QCOMPARE(ProgressWords::sign(OpType::Multi), sign);
        const QListWidget *practise = s.child<QListWidget>("lstPractise");
        QVERIFY(practise->count() >= 2);
        const QString first = practise->item(0)->text();
        QVERIFY2(first.startsWith(QStringLiteral("8 ") + sign + QStringLiteral(" 7")),
                 qPrintable(first));
        QVERIFY2(first.contains(QStringLiteral(" 4") + point + QStringLiteral("4 s")),
                 qPrintable(first));

        int charts = 0;
        for (QChartView *view : s.window->findChildren<QChartView *>()) {
            ++charts;
            const QChart *chart = view->chart();
            QVERIFY(chart->localizeNumbers());
            QCOMPARE(chart->locale().decimalPoint(), point);
            const auto axes = chart->axes(Qt::Horizontal);
            QCOMPARE(axes.size(), 1);
            const auto *days = qobject_cast<const QDateTimeAxis *>(axes.front());
            QVERIFY(days != nullptr);
            QCOMPARE(chart->locale().toString(QDate(2026, 12, 4), days->format()), day);
            // The numbers beside the figures are drawn (a format the localized numbers
            // cannot read leaves them out).
            const QImage picture = view->grab().toImage();
            const qreal ratio = picture.devicePixelRatio();
            const QRectF plot = chart->plotArea();
            int ink = 0;
            for (int y = static_cast<int>(plot.top() * ratio); y < plot.bottom() * ratio; ++y) {
                for (int x = 0; x < (plot.left() - 4) * ratio; ++x) {
                    ink += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
                }
            }
            QVERIFY2(ink > 0, qPrintable(chart->title()));
        }
        QCOMPARE(charts, 3);

        // A journal whose only answer lies before any period: nothing longer to pick.
        QTemporaryDir dir;
        HistoryStore old(dir.filePath(QStringLiteral("history.sqlite")));
        HistoryFixture f(old);
        f.session(QDateTime(QDate(1969, 12, 30), QTime(9, 0)));
        f.answer("3+4", QStringLiteral("7"), 1500);
        ProgressWindow window(old);
        window.setPeriod(ProgressPeriod::Everything);
        const QString empty = window.findChild<QLabel *>(QStringLiteral("lblEmpty"))->text();
        const QString english = QStringLiteral("Nothing was practised in the whole history.");
        QVERIFY2(language.isEmpty() ? empty == english : empty != english, qPrintable(empty));
    }
};

int main(int argc, char *argv[]) {
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    ProgressLanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ProgressLanguageTest.moc"
