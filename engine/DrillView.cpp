/*
 * Turns a slot outside 0 to 11 into a debug assertion and a false result.
 */
#include "DrillView.h"

#include "ExpressionLayout.h"

#include <cassert>

bool DrillView::acceptsSlot(int slot) {
    const bool inRow = ExpressionLayout::isSlot(slot);
    assert(inRow && "slot outside the expression row");
    return inRow;
}
