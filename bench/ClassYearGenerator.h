#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

// Writes a generated school year of a class server's rows straight into its tables, for
// the teacher's view's benchmarks: for each child, one session a school day with its
// problems drawn and its answers (mostly within the tables, about one in seven wrong, a
// solve now and then), the same rows for the same seed. The rows go by COPY through libpq,
// as the database's owner, on several connections at once (libpq's PG* variables say
// where); the caller builds the indexes afterwards.
class ClassYearGenerator {
public:
    struct Shape {
        int children = 25;
        int days = 180;   // school days up to today
        int answers = 80; // judged answers and solves of each day
        std::uint64_t seed = 1;
        int connections = 4;
        QDate lastDay = QDate::currentDate();
    };
    struct Written {
        std::int64_t sessions = 0;
        std::int64_t problems = 0;
        std::int64_t answers = 0;
    };

    // The login of the n-th child (from 0).
    static QString childLogin(int n);

    // False, with *problem set, when a connection or a COPY failed.
    static bool write(const Shape &shape, Written *written, QString *problem);
};
