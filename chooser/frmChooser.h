#pragma once

#include "Child.h"

#include <optional>
#include <vector>

#include <QDialog>

class ChildButton;
class PictureCatalogue;
class QLabel;

// "Who is playing?": the window shown before the drill window when a family has
// two or more children. Each child is a big button with its picture and name,
// in the drill window's face and on its background art. Tab and the arrows move
// between them, the digits 1 to 9 choose the n-th child, Enter or Space the
// focused one, a click the one clicked; Escape (or Exit) closes the window with
// no child chosen.
class frmChooser final : public QDialog {
    Q_OBJECT
public:
    // The buttons stand in rows of `columns`, in the children's order.
    static constexpr int columns = 2;

    frmChooser(const std::vector<Child> &children, const PictureCatalogue &pictures,
               QWidget *parent = nullptr);

    // The child chosen, once the window has been accepted.
    std::optional<Child> chosen() const { return choice; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The digits 1 to 9 choose the n-th child.
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createControls(const std::vector<Child> &children, const PictureCatalogue &pictures);
    void choose(const ChildButton *button);
    // Moves the focus from button `from` by `step` buttons; past either end, it stays.
    void moveFocus(int from, int step);

    QPixmap background;
    QLabel *lblWho = nullptr;
    std::vector<ChildButton *> cmdChild;
    std::optional<Child> choice;
};
