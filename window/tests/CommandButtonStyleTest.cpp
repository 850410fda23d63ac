// The command buttons' look, painted by CommandButtonStyle: the flat face,
// the 2-pixel edge lit on the side the light falls on (top and left while
// raised, bottom and right while held), the text colours, and the Exit
// button's picture above its caption.

#include "CommandButtonStyle.h"
#include "WindowFonts.h"

#include <cmath>
#include <memory>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

const QColor face(112, 191, 208);
const QRgb faceRgb = face.rgb();
const QRgb litRgb = face.lighter().rgb();
const QColor disabledText(64, 110, 120);

enum class Kind { Push, Tool };
enum class State { Raised, Held, Disabled };

// A 32 x 32 picture for the tool button: a dark square on a clear ground.
QPixmap exitPicture() {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 8; y < 24; ++y) {
        for (int x = 8; x < 24; ++x) {
            image.setPixelColor(x, y, QColor(40, 40, 40));
        }
    }
    return QPixmap::fromImage(image);
}

// The darkest pixel of the rows top..bottom, away from the edge.
QColor darkest(const QImage &image, int top, int bottom) {
    QColor found = face;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() < found.lightness()) {
                found = c;
            }
        }
    }
    return found;
}

} // namespace

class CommandButtonStyleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void theEdgeIsLitWhereTheLightFalls_data();
    void theEdgeIsLitWhereTheLightFalls();
    void textIsBlackAndADisabledPushButtonsIsAShadeOfTheFace_data();
    void textIsBlackAndADisabledPushButtonsIsAShadeOfTheFace();
    void theExitPictureStandsAboveItsCaption();

private:
    // The button as painted: 61 x 25 for a push button, 61 x 65 for the tool button.
    QImage paint(Kind kind, State state) const;

    std::unique_ptr<CommandButtonStyle> style;
};

void CommandButtonStyleTest::initTestCase() {
    QApplication::setFont(WindowFonts::font());
    style = std::make_unique<CommandButtonStyle>();
}

QImage CommandButtonStyleTest::paint(Kind kind, State state) const {
    QWidget host;
    QAbstractButton *button = nullptr;
    if (kind == Kind::Push) {
        button = new QPushButton(QStringLiteral("&Solve"), &host);
        button->resize(61, 25);
    } else {
        auto *tool = new QToolButton(&host);
        tool->setText(QStringLiteral("E&xit"));
        tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tool->setIcon(QIcon(exitPicture()));
        tool->setIconSize(QSize(32, 32));
        tool->resize(61, 65);
        button = tool;
    }
    button->setStyle(style.get());
    button->setEnabled(state != State::Disabled);
    button->setDown(state == State::Held);
    return button->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void CommandButtonStyleTest::theEdgeIsLitWhereTheLightFalls_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<State>("state");
    QTest::addColumn<bool>("litTopLeft");
    QTest::newRow("push button, raised") << Kind::Push << State::Raised << true;
    QTest::newRow("push button, held") << Kind::Push << State::Held << false;
    QTest::newRow("push button, disabled") << Kind::Push << State::Disabled << true;
    QTest::newRow("tool button, raised") << Kind::Tool << State::Raised << true;
    QTest::newRow("tool button, held") << Kind::Tool << State::Held << false;
}

void CommandButtonStyleTest::theEdgeIsLitWhereTheLightFalls() {
    QFETCH(Kind, kind);
    QFETCH(State, state);
    QFETCH(bool, litTopLeft);
    const QImage image = paint(kind, state);
    // The edge is 2 pixels at the image's own pixel ratio.
    const int edge = 2 * qRound(image.devicePixelRatio());
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    const int midX = image.width() / 2;
    const int midY = image.height() / 2;
    const QRgb topLeft = litTopLeft ? litRgb : faceRgb;
    const QRgb bottomRight = litTopLeft ? faceRgb : litRgb;
    for (int depth = 0; depth < edge; ++depth) {
        QCOMPARE(image.pixel(midX, depth), topLeft);
        QCOMPARE(image.pixel(depth, midY), topLeft);
        QCOMPARE(image.pixel(midX, bottom - depth), bottomRight);
        QCOMPARE(image.pixel(right - depth, midY), bottomRight);
    }
    // Inside the edge the face is flat.
    QCOMPARE(image.pixel(midX, edge), faceRgb);
    QCOMPARE(image.pixel(edge, midY), faceRgb);
    QCOMPARE(image.pixel(right - edge, midY), faceRgb);
}

void CommandButtonStyleTest::textIsBlackAndADisabledPushButtonsIsAShadeOfTheFace_data() {
    QTest::addColumn<State>("state");
    QTest::addColumn<QColor>("text");
    QTest::newRow("enabled") << State::Raised << QColor(Qt::black);
    QTest::newRow("held") << State::Held << QColor(Qt::black);
    QTest::newRow("disabled") << State::Disabled << disabledText;
}

void CommandButtonStyleTest::textIsBlackAndADisabledPushButtonsIsAShadeOfTheFace() {
    QFETCH(State, state);
    QFETCH(QColor, text);
    const QImage image = paint(Kind::Push, state);
    // Smoothed text blends its colour into the face: its darkest pixel lies on
    // the way from the face to the text colour, at least half way along.
    const QColor ink = darkest(image, 2, image.height() - 3);
    const auto along = [&](int inkChannel, int faceChannel, int textChannel) {
        return double(faceChannel - inkChannel) / double(faceChannel - textChannel);
    };
    const double red = along(ink.red(), face.red(), text.red());
    const double green = along(ink.green(), face.green(), text.green());
    const double blue = along(ink.blue(), face.blue(), text.blue());
    QVERIFY2(red > 0.5 && red <= 1.02, qPrintable(ink.name()));
    QVERIFY2(std::abs(red - green) < 0.08 && std::abs(red - blue) < 0.08, qPrintable(ink.name()));
}

void CommandButtonStyleTest::theExitPictureStandsAboveItsCaption() {
    const QImage image = paint(Kind::Tool, State::Raised);
    // The picture's dark square in the top half, the caption's ink below it.
    const int ratio = qRound(image.devicePixelRatio());
    QCOMPARE(image.pixel(image.width() / 2, (4 + 16) * ratio), qRgb(40, 40, 40));
    QVERIFY(darkest(image, image.height() / 2 + 8, image.height() - 3).lightness() <
            face.lightness() / 2);
}

QTEST_MAIN(CommandButtonStyleTest)
#include "CommandButtonStyleTest.moc"
