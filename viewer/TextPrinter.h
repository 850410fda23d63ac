#pragma once

#include <QString>

// Prints a plain text on the default printer of the CUPS server in use (CUPS_SERVER, the
// client configuration, or the local server): the text is laid out as a PDF document and
// submitted as one job, so that a refusal by the print system can be reported.
class TextPrinter {
public:
    enum class Outcome {
        Printed,           // the job was accepted by the print system
        NoDefaultPrinter,  // the print system answered, but names no default printer
        ServerUnreachable, // the print system could not be reached
        JobRefused,        // the default printer did not accept the job
        NotRendered,       // the document could not be prepared
    };

    struct Result {
        Outcome outcome = Outcome::Printed;
        QString printer; // the default printer, where one was found
        int jobId = 0;   // the print system's job number, when printed
        QString detail;  // the print system's own words for a failure, may be empty
    };

    // Lays out text as plain text on pages of the locale's paper size: each CR LF (or LF)
    // starts a new line, tabs go to tab stops eight average characters apart, lines wider
    // than the page wrap, and as many pages follow as the text needs. Writes it to fileName
    // as PDF; false when the file could not be written.
    static bool renderPdf(const QString &text, const QString &fileName);

    // Renders text and sends it as one job, named jobTitle, to the default printer.
    static Result printToDefault(const QString &text, const QString &jobTitle);

    // What to tell the user about a result that is not Printed.
    static QString message(const Result &result);
};
