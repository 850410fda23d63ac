#pragma once

#include <QAccessibleWidget>

class PictureControl;
namespace PictureButtonKeys {
struct Button;
}

// A picture control for assistive tools. One named after a picture button
// (PictureButtonKeys: "Plus", "Go") is a button whose press does what a left
// click does and whose key bindings are the button's chords; an operation's
// button is a check box, checked while it is the chosen one, so that a screen
// reader says whether it is. A picture with
// a name or a description is a graphic; one with neither only draws a part
// of what another control says (the problem's slots), and has no role.
class PictureControlAccessible final : public QAccessibleWidget {
public:
    explicit PictureControlAccessible(PictureControl *control);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    PictureControl *control() const;
    // The picture button this control is, or null.
    const PictureButtonKeys::Button *button() const;
};
