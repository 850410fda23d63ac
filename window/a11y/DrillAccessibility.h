#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// How the drill window's own controls show themselves to assistive tools
// (screen readers): the drill surface, the picture controls, the scoreboard's
// counts, the window itself, and the outlines and rules that say nothing.
namespace DrillAccessibility {

// The interface for an object of the class named className, or null for
// Qt's own. Installed with QAccessible::installFactory.
QAccessibleInterface *factory(const QString &className, QObject *object);

// Installs factory, once however often it is called. The window does so
// before it makes its controls.
void install();

} // namespace DrillAccessibility
