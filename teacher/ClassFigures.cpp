/*
 * Derives a child's accuracy on demand from its two stored counts, by ProgressSummary's rule.
 */
#include "ClassFigures.h"

#include "ProgressSummary.h"

std::optional<double> ClassFigures::Child::accuracy() const {
    return ProgressSummary::accuracyOf(correct, judged);
}
