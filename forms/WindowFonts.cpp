#include "WindowFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

const QString designFamily = QStringLiteral("MS Sans Serif");
const QString builtInFamily = QStringLiteral("Liberation Sans");
// Liberation Sans is wider than the design face; at 95 % the longest
// captions ("Assisted =", the start prompt) fit their labels.
constexpr int builtInStretch = 95;

struct FaceChoice {
    QString family;
    int stretch = QFont::Unstretched;
};

FaceChoice loadFace() {
    if (QFontDatabase::families().contains(designFamily)) {
        return {designFamily, QFont::Unstretched};
    }
    // Straight from the package's files: Qt then maps them instead of
    // holding a copy of each in memory.
    QString loaded;
    for (const char *style : {"Regular", "Bold", "Italic"}) {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral(ABACURO_LIBERATION_DIR "/LiberationSans-%1.ttf")
                .arg(QLatin1String(style)));
        if (loaded.isEmpty() && id >= 0) {
            loaded = QFontDatabase::applicationFontFamilies(id).value(0);
        }
    }
    return {loaded.isEmpty() ? builtInFamily : loaded, builtInStretch};
}

const FaceChoice &face() {
    static const FaceChoice choice = loadFace();
    return choice;
}

} // namespace

namespace WindowFonts {

QString family() {
    return face().family;
}

QFont font(qreal points, bool bold, bool italic) {
    QFont f(face().family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStretch(face().stretch);
    f.setCapitalization(QFont::MixedCase);
    f.setLetterSpacing(QFont::PercentageSpacing, 100);
    f.setWordSpacing(0);
    f.setKerning(true);
    f.setUnderline(false);
    f.setOverline(false);
    f.setStrikeOut(false);
    // Glyph advances as designed, not snapped to pixels by the machine's
    // hinting settings, so the captions measure the same everywhere.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace WindowFonts
