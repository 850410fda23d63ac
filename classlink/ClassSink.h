#pragma once

#include "ClassBatch.h"
#include "ClassFile.h"

#include <QString>

// Where the shipper sends a child's rows: the class's server, or a test's stand-in.
// Used on the shipper's thread alone.
class ClassSink {
public:
    struct Outcome {
        ClassFile::Failure failure = ClassFile::Failure::None;
        QString detail; // the server's or libpq's own words
        bool ok() const { return failure == ClassFile::Failure::None; }
    };

    ClassSink() = default;
    virtual ~ClassSink() = default;
    ClassSink(const ClassSink &) = delete;
    ClassSink &operator=(const ClassSink &) = delete;

    // Sends every row of the batch in one transaction, keyed by computer and the child's
    // id in the local family; ok only once the server has committed them. Rows the server
    // has already are left as they are there.
    virtual Outcome send(const ClassBatch &batch, const QString &computer, int child) = 0;
};
