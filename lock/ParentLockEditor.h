#pragma once

class ParentLock;
class QWidget;

// What the progress window's "Parent's lock…" button does: with no lock, asks for a new
// PIN twice and sets it; with one, asks whether to change its PIN or remove it, then for
// the current PIN, then (to change it) for the new one twice. Says what came of it, and
// what failed, in message boxes over parent.
namespace ParentLockEditor {

void edit(QWidget *parent, ParentLock &lock);

} // namespace ParentLockEditor
