#include "ClassFigures.h"

std::optional<double> ClassFigures::Child::accuracy() const {
    if (judged == 0) {
        return std::nullopt;
    }
    return 100.0 * correct / judged;
}
