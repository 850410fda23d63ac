#pragma once

#include "FactGrid.h"
#include "OpType.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// What the teacher's view shows of a class, worked out without any widget.
struct ClassFigures {
    // One child's week, counted as the progress window's children's page counts it.
    struct Child {
        QString login;
        int daysPractised = 0;
        int problemsDone = 0;
        int judged = 0; // tries at a problem
        int correct = 0;
        std::optional<std::int64_t> medianCorrectMs; // of the correct answers
        std::optional<std::int64_t> medianThinkMs;   // theirs to the first digit
        std::optional<double> accuracy() const;      // percent of judged; none without any
    };
    // How many of the class's children are fluent in each fact of an operation, by each
    // child's latest tries at it, as a fact grid reads them (a + b and b + a are one fact).
    struct FactMap {
        OpType op = OpType::Add;
        int children = 0; // the class's children
        std::array<std::array<int, FactGrid::size>, FactGrid::size> fluent{}; // [a - 1][b - 1]
        int at(int a, int b) const {
            return fluent[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b - 1)];
        }
    };

    QStringList classes;           // the names of the teacher's classes
    std::vector<Child> children;   // by login
    std::vector<FactMap> factMaps; // addition, then multiplication
};
