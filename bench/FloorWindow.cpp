// The floor for the drill window's start-up figures: a bare Qt Widgets
// window of the same size, borderless, showing one picture and nothing else.
// With ABACURO_BENCH_FIRST_PAINT set it stamps its first paint and quits,
// exactly as the game does. With the argument --with-text it also shows one
// line of text and two push buttons in the game's face, so that what any
// window with text and buttons pays (the fonts, the style, a QPushButton) is
// on both sides.

#include "FirstPaintProbe.h"
#include "WindowFonts.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QString>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    const bool withText =
        argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--with-text");
    if (withText) {
        // As the game does: every control draws with the window's face.
        QApplication::setFont(WindowFonts::font());
    }
    QPixmap picture(541, 430);
    {
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, 541, 430);
        gradient.setColorAt(0, QColor(112, 191, 208));
        gradient.setColorAt(1, QColor(175, 223, 223));
        painter.fillRect(picture.rect(), gradient);
    }
    QLabel window;
    window.setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    window.setPixmap(picture);
    window.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    window.setFixedSize(541, 429);
    if (withText) {
        auto *caption = new QLabel(QStringLiteral("Abacuro"), &window);
        caption->move(20, 20);
        auto *info = new QPushButton(QStringLiteral("&Info"), &window);
        info->setGeometry(24, 260, 45, 21);
        auto *exit = new QPushButton(QStringLiteral("E&xit"), &window);
        exit->setGeometry(452, 340, 61, 65);
    }
    if (qEnvironmentVariableIsSet("ABACURO_BENCH_FIRST_PAINT")) {
        FirstPaintProbe::watchApplication();
    }
    window.show();
    return application.exec();
}
