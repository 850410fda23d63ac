#pragma once

#include <QStringList>

// The indexes the teacher's view reads the class server by, beyond the schema's own: a
// migration step for the server's schema, each statement safe to run again. The fact
// maps read each child's latest three tries at each fact, which the first index holds in
// order, without the Enters that are no try; the week's problems done read by child and
// time.
namespace ClassViewIndexes {

QStringList statements();

// The condition of an answer row that is a try at its fact (a judged answer with digits
// typed to a problem drawn, or a solve): the fact index's, and the reads' that use it.
QString isTrySql();
// The key of the fact index after the login: the operation and the fact's operands.
QString factKeySql();

} // namespace ClassViewIndexes
