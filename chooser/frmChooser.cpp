/*
 * Builds a frameless dialog with one button per child and ends it with either a chosen child or
 * none. Clicks, Enter and digits all lead to choose(), which stores the child and accepts; Exit
 * and Escape reject and leave the choice empty. Key presses on a button pass through eventFilter()
 * first, which takes Enter and the arrows; digits travel on to the window's keyPressEvent(). The
 * position of a button in cmdChild is the child's position in the list, and the digits, the arrows
 * and the grid all count on that.
 */
#include "frmChooser.h"

#include "ChildButton.h"
#include "CommandButtonStyle.h"
#include "DrillWindowDesign.h"
#include "PictureCatalogue.h"
#include "PictureIndex.h"
#include "ScreenCentre.h"
#include "WindowFonts.h"
#include "WindowMoveGrip.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// The face, in logical pixels: the drill window's size and background art,
// the question under the art's title band, the buttons in rows below it (the
// art's panel holds five rows; more make the window taller) and Exit.
constexpr QSize artArea(541, 429);
constexpr QRect questionArea(30, 60, 481, 30);
constexpr int buttonsTop = 96;
constexpr QSize buttonSize(230, 50);
constexpr int buttonGap = 14;
// (541 - 2 * 230 - 14) / 2 = 33, which centres the two columns on the art.
constexpr int buttonsLeft = (artArea.width() - frmChooser::columns * buttonSize.width() -
                             (frmChooser::columns - 1) * buttonGap) /
                            2;
constexpr int rowPitch = buttonSize.height() + 6;
constexpr QSize exitSize(89, 29);
constexpr int bottomMargin = 18;
// The art's panel, under more rows than it holds.
const QColor panel(176, 223, 224);
constexpr qreal questionPoints = 12;

int pictureOf(const Child &child) {
    // A child's picture counts from 1, so picture 1 is firstReward itself.
    return Pictures::firstReward + child.picture - 1;
}

} // namespace

frmChooser::frmChooser(const std::vector<Child> &children, const PictureCatalogue &pictures,
                       QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    createControls(children, pictures);
    // Centring comes last because createControls() fixes the window's size only near its end.
    centreOnScreen(this);
}

void frmChooser::createControls(const std::vector<Child> &children,
                                const PictureCatalogue &pictures) {
    setObjectName(QStringLiteral("frmChooser"));
    setWindowTitle(tr("Abacuro - Who is playing?"));
    setWindowIcon(QIcon(pictures.windowIcon()));
    setFont(WindowFonts::font());
    background = pictures.background();

    lblWho = new QLabel(tr("Who is playing?"), this);
    lblWho->setObjectName(QStringLiteral("lblWho"));
    lblWho->setGeometry(questionArea);
    lblWho->setAlignment(Qt::AlignCenter);
    lblWho->setFont(WindowFonts::font(questionPoints, true));
    QPalette palette = lblWho->palette();
    palette.setColor(QPalette::WindowText, chooserNavy);
    lblWho->setPalette(palette);

    // QWidget::setStyle does not take ownership, so one style object can serve all the buttons.
    auto *buttonStyle = new CommandButtonStyle(this);
    // Rounds up, so an odd last child gets a row: 3 children make 2 rows, and none make 0.
    const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int n = static_cast<int>(i);
        // The tenth child and later ones get 0, which shows no digit; they are reached by mouse,
        // Tab or arrows.
        const int digit = n < 9 ? n + 1 : 0;
        auto *button =
            new ChildButton(children[i], digit, pictures.picture(pictureOf(children[i])), this);
        button->setGeometry(
            QRect(QPoint(buttonsLeft + (n % columns) * (buttonSize.width() + buttonGap),
                         buttonsTop + (n / columns) * rowPitch),
                  buttonSize));
        button->setStyle(buttonStyle);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, button] { choose(button); });
        cmdChild.push_back(button);
    }

    auto *cmdExit = new QPushButton(tr("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setAutoDefault(false);
    cmdExit->setStyle(buttonStyle);
    cmdExit->setToolTip(tr("End Abacuro without playing"));
    // Five rows need 96 + 5 * 56 + 29 + 18 = 423, so the art's 429 stands; six need 479 and
    // stretch the window.
    const int height =
        std::max(artArea.height(), buttonsTop + rows * rowPitch + exitSize.height() + bottomMargin);
    cmdExit->setGeometry(QRect(QPoint(artArea.width() - buttonsLeft - exitSize.width(),
                                      height - bottomMargin - exitSize.height()),
                               exitSize));
    cmdExit->installEventFilter(this);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(artArea.width(), height);

    // No title bar: the art's title tab is where the window is dragged.
    new WindowMoveGrip(this, Twips::toRect(DrillWindowDesign::titleTabArea));
    if (!cmdChild.empty()) {
        cmdChild.front()->setFocus(Qt::OtherFocusReason);
    }
}

void frmChooser::choose(const ChildButton *button) {
    // The child is copied before accept(), so chosen() is already filled when the caller learns
    // that the dialog was accepted.
    choice = button->child();
    accept();
}

void frmChooser::moveFocus(int from, int step) {
    // Steps count along the list and not within a row: Right from button 1 goes to button 2, the
    // start of the next row. With three children, Down from button 1 would be 3, so the focus
    // stays.
    const int to = from + step;
    if (to >= 0 && to < static_cast<int>(cmdChild.size())) {
        cmdChild[static_cast<std::size_t>(to)]->setFocus(Qt::TabFocusReason);
    }
}

bool frmChooser::eventFilter(QObject *watched, QEvent *event) {
    auto *button = qobject_cast<QPushButton *>(watched);
    if (event->type() != QEvent::KeyPress || !button) {
        return QDialog::eventFilter(watched, event);
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keys of the numeric keypad carry KeypadModifier and must count as plain; with Shift, Ctrl or
    // Alt the key keeps its usual handling.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return QDialog::eventFilter(watched, event);
    }
    // Enter presses the focused button, as Space does.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // For a child's button, click() runs choose() before it returns. Returning true then keeps
        // the same key press from the button and the dialog.
        button->click();
        return true;
    }
    const auto found = std::find(cmdChild.begin(), cmdChild.end(), watched);
    // Exit is filtered too but is not in cmdChild, so it shares only the Enter handling above.
    if (found == cmdChild.end()) {
        return QDialog::eventFilter(watched, event);
    }
    const int at = static_cast<int>(found - cmdChild.begin());
    switch (key->key()) {
    case Qt::Key_Left:
        moveFocus(at, -1);
        // The arrow is consumed even when the focus stayed, otherwise QAbstractButton would move
        // the focus by its own rules.
        return true;
    case Qt::Key_Right:
        moveFocus(at, 1);
        return true;
    case Qt::Key_Up:
        moveFocus(at, -columns);
        return true;
    case Qt::Key_Down:
        moveFocus(at, columns);
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void frmChooser::keyPressEvent(QKeyEvent *event) {
    // The digits reach the window past the buttons, which take none.
    const int key = event->key();
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && key >= Qt::Key_1 &&
        key <= Qt::Key_9) {
        // Key_3 gives index 2, the third child. A digit beyond the last child is swallowed without
        // effect.
        const auto n = static_cast<std::size_t>(key - Qt::Key_1);
        if (n < cmdChild.size()) {
            choose(cmdChild[n]);
        }
        return;
    }
    // QDialog turns Escape into reject(), so other keys must still reach it.
    QDialog::keyPressEvent(event);
}

void frmChooser::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The art covers only the top of a window with more than five rows, so the panel colour is
    // laid down first to fill the strip below.
    painter.fillRect(rect(), panel);
    painter.drawPixmap(0, 0, background);
}
