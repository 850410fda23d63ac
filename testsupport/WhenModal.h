#pragma once

#include <functional>

class QWidget;

// Runs the action on the next modal window once it is open and shown: for a test that
// must act inside a dialog that the call it makes next opens and waits on.
void whenModal(const std::function<void(QWidget *)> &action);
