/*
 * Lays a text out as a PDF in a temporary folder and hands that file to CUPS as one job.
 * printToDefault connects, finds the default printer, renders and submits, in that order, so
 * nothing is rendered when there is no printer to take it. Each step that fails ends the work with
 * its own outcome, and message() turns that outcome into words for the user. The PDF part needs no
 * print system and can be called alone.
 */
#include "TextPrinter.h"

#include <memory>
#include <utility>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <cups/cups.h>

namespace {

constexpr qreal printPointSize = 10.0;
// Limits the wait for the connection, ten seconds, during which the caller is blocked.
constexpr int connectTimeoutMs = 10000;

QString cupsErrorText() {
    return QString::fromUtf8(cupsLastErrorString());
}

// The outcome of a failed request: the service itself, or else what was asked of it.
TextPrinter::Result failed(TextPrinter::Outcome otherwise, TextPrinter::Result result) {
    // CUPS keeps only its latest error, so this must be called before another CUPS request
    // replaces it.
    const ipp_status_t status = cupsLastError();
    result.outcome =
        status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL
            ? TextPrinter::Outcome::ServerUnreachable
            : otherwise;
    result.detail = cupsErrorText();
    return result;
}

// Lets a unique_ptr close the connection on every return path.
struct HttpClose {
    void operator()(http_t *http) const { httpClose(http); }
};

} // namespace

// Lays the whole text out as one document, then walks its lines from top to bottom and opens a new
// page whenever a line belongs to a later one.
bool TextPrinter::renderPdf(const QString &text, const QString &fileName) {
    // QPdfWriter rather than a QPrinter in PDF mode: the same PDF, without Qt's printer
    // support first asking the print system about the default printer.
    QPdfWriter printer(fileName);
    printer.setCreator(QStringLiteral("Abacuro"));
    printer.setResolution(1200);
    printer.setPageSize(QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                                      ? QPageSize::Letter
                                      : QPageSize::A4));
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);

    QTextDocument document;
    // Makes the layout measure in the writer's pixels, 1200 to the inch, so that its positions can
    // be used for drawing as they are.
    document.documentLayout()->setPaintDevice(&printer);
    QFont font = QGuiApplication::font();
    font.setPointSizeF(printPointSize);
    document.setDefaultFont(font);
    // The page margins above already leave the white border; the document's own would add to it.
    document.setDocumentMargin(0);

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The layout scales tab stops from screen to printer resolution itself.
    option.setTabStopDistance(8 * QFontMetricsF(font).averageCharWidth());
    document.setDefaultTextOption(option);

    QString plain = text;
    // The pairs go first: replacing single CRs before them would turn each CR LF into two line
    // breaks.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    document.setPlainText(plain);

    // A page size makes the layout move a line that would cross a page edge to the next
    // page. Each line is then drawn on its own page only: drawing a slice of the document
    // per page would also draw, clipped but still in the file, the last line of the page
    // before.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The size is that of the area inside the margins, and the painter's origin is its top left
    // corner.
    document.setPageSize(page.size());
    QAbstractTextDocumentLayout *layout = document.documentLayout();

    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    painter.setPen(Qt::black);
    int currentPage = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *lines = block.layout();
        // The block's place is in document coordinates, counted through all pages; a line's y is
        // relative to its block.
        const QPointF origin = layout->blockBoundingRect(block).topLeft();
        for (int index = 0; index < lines->lineCount(); ++index) {
            const QTextLine line = lines->lineAt(index);
            const qreal top = origin.y() + line.y();
            // Pages count from 0. If a page is 12000 high, a line at 25000 is on page 2 and is
            // drawn at 25000 - 2 * 12000 = 1000 from that page's top.
            const int linePage = static_cast<int>(top / page.height());
            // The painter stays active across newPage(). Lines come in rising order, so
            // currentPage never has to go back.
            for (; currentPage < linePage; ++currentPage) {
                if (!printer.newPage()) {
                    return false;
                }
            }
            // draw() adds the line's own y, so only the block's origin is moved up by the pages
            // before.
            line.draw(&painter, QPointF(origin.x(), origin.y() - currentPage * page.height()));
        }
    }
    return painter.end();
}

TextPrinter::Result TextPrinter::printToDefault(const QString &text, const QString &jobTitle) {
    Result result;
    const std::unique_ptr<http_t, HttpClose> http(httpConnect2(cupsServer(), ippPort(), nullptr,
                                                               AF_UNSPEC, cupsEncryption(), 1,
                                                               connectTimeoutMs, nullptr));
    if (!http) {
        result.outcome = Outcome::ServerUnreachable;
        result.detail = cupsErrorText();
        return result;
    }

    // The user's own default (lpoptions, LPDEST or PRINTER) before the server's.
    cups_dest_t *dest = cupsGetNamedDest(http.get(), nullptr, nullptr);
    // Null may mean no default printer or a failed request; failed() tells them apart by the CUPS
    // error.
    if (dest == nullptr) {
        return failed(Outcome::NoDefaultPrinter, std::move(result));
    }
    // Copied before cupsFreeDests releases the name together with dest.
    const QByteArray printer = dest->name;
    cupsFreeDests(1, dest);
    result.printer = QString::fromUtf8(printer);

    // The folder and the PDF in it are removed on return, so the file has to stay until
    // cupsPrintFile2 is done with it.
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("print.pdf"));
    if (!folder.isValid() || !renderPdf(text, fileName)) {
        result.outcome = Outcome::NotRendered;
        return result;
    }

    cups_option_t *options = nullptr;
    // The first call allocates the array, which is why it is freed below whether or not the job
    // was taken.
    const int optionCount = cupsAddOption("document-format", CUPS_FORMAT_PDF, 0, &options);
    const int job =
        cupsPrintFile2(http.get(), printer.constData(), QFile::encodeName(fileName).constData(),
                       jobTitle.toUtf8().constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    // Job numbers start at 1; 0 means failure.
    if (job == 0) {
        return failed(Outcome::JobRefused, std::move(result));
    }
    // The outcome is still Printed, the default of Result.
    result.jobId = job;
    return result;
}

QString TextPrinter::message(const Result &result) {
    QString text;
    switch (result.outcome) {
    case Outcome::Printed:
        return {};
    case Outcome::NoDefaultPrinter:
        text = QCoreApplication::translate(
            "TextPrinter", "Nothing was printed: there is no default printer.\n\n"
                           "Please set up a printer as the default one and try again.");
        break;
    case Outcome::ServerUnreachable:
        text = QCoreApplication::translate(
            "TextPrinter", "Nothing was printed: the printing service of this computer "
                           "cannot be reached.\n\nPlease check that printing is set up "
                           "and running, and try again.");
        break;
    case Outcome::JobRefused:
        text = QCoreApplication::translate(
                   "TextPrinter", "Nothing was printed: the printer \"%1\" did not accept the "
                                  "document.\n\nPlease check the printer and try again.")
                   .arg(result.printer);
        break;
    case Outcome::NotRendered:
        text = QCoreApplication::translate(
            "TextPrinter", "Nothing was printed: the document could not be prepared "
                           "for printing.");
        break;
    }
    // Added in a string of its own, so that a "%1" in the printer's name is not taken for a place
    // to fill. NotRendered carries no detail and gets no brackets.
    if (!result.detail.isEmpty()) {
        text += QStringLiteral("\n\n(%1)").arg(result.detail);
    }
    return text;
}
