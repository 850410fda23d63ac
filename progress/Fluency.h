#pragma once

#include <QColor>
#include <QString>

#include <array>

// How well a fact is known, over its latest tries.
enum class Fluency {
    NotMet, // no try yet
    Fluent, // every try correct and within the threshold
    Slow,   // every try correct, one or more slower than the threshold
    Wrong,  // wrong or solved with help, at least once
};

inline constexpr std::array<Fluency, 4> fluencies = {Fluency::Fluent, Fluency::Slow, Fluency::Wrong,
                                                     Fluency::NotMet};

// The colour of a fact grid's cell, and the words of its legend.
QColor fluencyColour(Fluency fluency);
QString fluencyName(Fluency fluency);
