/*
 * Holds the table the range dialog is built from and checks it while compiling. Small makers turn
 * each entry into a row, setting the fields its kind needs and leaving the others at their
 * defaults. Two checks then walk the finished table: one for the order in which controls are made
 * and the links of each scroll bar, the other for the order in which the bars' bounds are saved. A
 * row that breaks either rule stops the build, so controls() hands out a view of the static table
 * without testing it at run time.
 */
#include "RangeDialogDesign.h"

#include "DrillRanges.h"

#include <array>
#include <cstddef>

namespace {

using Control = RangeDialogDesign::Control;
using Look = RangeDialogDesign::Look;

// Whether a row before the one at index fills member.
template <typename Member>
constexpr bool madeBefore(std::span<const Control> rows, std::size_t index, Member member) {
    // Two rows can only clash when they hold the same kind of member pointer, so the kind is
    // tested before std::get reads it. For index 0 the loop does not run and the answer is false.
    for (std::size_t i = 0; i < index; ++i) {
        if (std::holds_alternative<Member>(rows[i].member) &&
            std::get<Member>(rows[i].member) == member) {
            return true;
        }
    }
    return false;
}

// No member is filled twice, every container and value label is made before the controls
// that need it, and each scroll bar has its bound and label.
constexpr bool eachControlIsMadeOnceAndInOrder(std::span<const Control> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Control &row = rows[i];
        // The visit hands madeBefore the pointer in its own type, which is what it searches the
        // earlier rows for.
        const bool twice =
            std::visit([&](auto member) { return madeBefore(rows, i, member); }, row.member);
        // A null inside means the dialog itself, which needs no earlier row. Any other container
        // must come first, because frmConfig reads that member as the parent while it makes this
        // row.
        if (twice || (row.inside != nullptr && !madeBefore(rows, i, row.inside))) {
            return false;
        }
        const bool bar = std::holds_alternative<QScrollBar * frmConfig::*>(row.member);
        // Each != works as an exclusive or: a bar without a bound fails, and so does a label or
        // button that has one. The label search comes last, when a bar is known to have a label to
        // look for.
        if (bar != (row.bound != nullptr) || bar != (row.valueLabel != nullptr) ||
            (bar && !madeBefore(rows, i, row.valueLabel))) {
            return false;
        }
    }
    return true;
}

// The bounds of the scroll bars, in table order, are the ones SaveRanges takes, in its order.
constexpr bool barsComeInStoredOrder(std::span<const Control> rows) {
    // SaveRanges matches texts to keys by position alone, so this list must keep the order of its
    // rows. With two bars exchanged in the table, each one's number would be stored under the
    // other's key.
    constexpr std::array<std::int16_t DrillRanges::*, frmConfig::pairCount> stored = {
        &DrillRanges::addLow,    &DrillRanges::addHigh,  &DrillRanges::minusLow,
        &DrillRanges::minusHigh, &DrillRanges::multiLow, &DrillRanges::multiHigh};
    std::size_t next = 0;
    for (const Control &row : rows) {
        if (row.bound != nullptr) {
            // The size is tested first, so a seventh bar gives false instead of reading past the
            // end of stored.
            if (next == stored.size() || row.bound != stored[next]) {
                return false;
            }
            ++next;
        }
    }
    // Too few bars end here: with five, next is 5 and the size is 6.
    return next == stored.size();
}

// One maker for each kind of row, so that the table reads as the design does.
constexpr Control frame(const char *name, QGroupBox *frmConfig::*member, Twips::Rect area,
                        const char *caption) {
    return {.name = name, .member = member, .area = area, .caption = caption};
}

// The look stays at its default, Caption. frmConfig also keeps this caption to name the scroll bar
// that follows, so a label belongs before its own bar and after the previous one; the checks above
// do not test that.
constexpr Control label(const char *name, QLabel *frmConfig::*member, QGroupBox *frmConfig::*inside,
                        Twips::Rect area, const char *caption) {
    return {.name = name, .member = member, .inside = inside, .area = area, .caption = caption};
}

// It has no caption because the number is written at run time, by Form_Load and by the bar's
// valueChanged.
constexpr Control value(const char *name, QLabel *frmConfig::*member, QGroupBox *frmConfig::*inside,
                        Twips::Rect area) {
    return {.name = name, .member = member, .inside = inside, .area = area, .look = Look::Value};
}

// The one maker that sets bound and valueLabel, which the first check demands of bars and forbids
// to other rows.
constexpr Control bar(const char *name, QScrollBar *frmConfig::*member,
                      QGroupBox *frmConfig::*inside, Twips::Rect area,
                      std::int16_t DrillRanges::*bound, QLabel *frmConfig::*valueLabel) {
    return {.name = name,
            .member = member,
            .inside = inside,
            .area = area,
            .bound = bound,
            .valueLabel = valueLabel};
}

constexpr Control text(const char *name, QLabel *frmConfig::*member, Twips::Rect area,
                       const char *caption) {
    return {.name = name, .member = member, .area = area, .caption = caption, .look = Look::Text};
}

constexpr Control picture(const char *name, QLabel *frmConfig::*member, Twips::Rect area) {
    return {.name = name, .member = member, .area = area, .look = Look::Picture};
}

constexpr Control button(const char *name, QPushButton *frmConfig::*member, Twips::Rect area,
                         const char *caption) {
    return {.name = name, .member = member, .area = area, .caption = caption};
}

} // namespace

std::span<const RangeDialogDesign::Control> RangeDialogDesign::controls() {
    using D = frmConfig;
    using R = DrillRanges;
    // Static, so that the returned span stays valid after the call. QT_TRANSLATE_NOOP only marks
    // the texts; frmConfig translates them with tr(), so the context must remain "frmConfig".
    // Areas count from the container's corner: hsAl at 240, 540 inside Frame1 at 120, 120 lies at
    // 360, 660 in the dialog. The order of bars and buttons is also the Tab order.
    static constexpr Control rows[] = {
        frame("Frame1", &D::Frame1, {120, 120, 2355, 1575}, QT_TRANSLATE_NOOP("frmConfig", "Add")),
        label("lbl_0", &D::lbl_0, &D::Frame1, {360, 300, 1155, 195},
              QT_TRANSLATE_NOOP("frmConfig", "Lowest number")),
        value("lblAl", &D::lblAl, &D::Frame1, {1560, 300, 495, 195}),
        bar("hsAl", &D::hsAl, &D::Frame1, {240, 540, 1875, 195}, &R::addLow, &D::lblAl),
        label("lbl_1", &D::lbl_1, &D::Frame1, {420, 840, 1155, 195},
              QT_TRANSLATE_NOOP("frmConfig", "Highest number")),
        value("lblAh", &D::lblAh, &D::Frame1, {1560, 840, 495, 195}),
        bar("hsAh", &D::hsAh, &D::Frame1, {240, 1080, 1875, 195}, &R::addHigh, &D::lblAh),

        frame("Frame2", &D::Frame2, {2640, 120, 2355, 1575},
              QT_TRANSLATE_NOOP("frmConfig", "Subtract")),
        label("lbl_3", &D::lbl_3, &D::Frame2, {360, 300, 1155, 195},
              QT_TRANSLATE_NOOP("frmConfig", "Lowest number")),
        value("lblSl", &D::lblSl, &D::Frame2, {1500, 300, 495, 195}),
        bar("hsSl", &D::hsSl, &D::Frame2, {240, 540, 1875, 195}, &R::minusLow, &D::lblSl),
        label("lbl_2", &D::lbl_2, &D::Frame2, {360, 840, 1155, 195},
              QT_TRANSLATE_NOOP("frmConfig", "Highest number")),
        value("lblSh", &D::lblSh, &D::Frame2, {1560, 840, 495, 195}),
        bar("hsSh", &D::hsSh, &D::Frame2, {240, 1080, 1875, 195}, &R::minusHigh, &D::lblSh),

        frame("Frame3", &D::Frame3, {5160, 120, 2355, 1575},
              QT_TRANSLATE_NOOP("frmConfig", "Multiply")),
        label("lbl_5", &D::lbl_5, &D::Frame3, {360, 300, 1155, 195},
              QT_TRANSLATE_NOOP("frmConfig", "Lowest number")),
        value("lblMl", &D::lblMl, &D::Frame3, {1500, 300, 495, 195}),
        bar("hsMl", &D::hsMl, &D::Frame3, {240, 540, 1875, 195}, &R::multiLow, &D::lblMl),
        label("lbl_4", &D::lbl_4, &D::Frame3, {360, 840, 1155, 195},
              QT_TRANSLATE_NOOP("frmConfig", "Highest number")),
        value("lblMh", &D::lblMh, &D::Frame3, {1500, 840, 495, 195}),
        bar("hsMh", &D::hsMh, &D::Frame3, {240, 1080, 1875, 195}, &R::multiHigh, &D::lblMh),

        text("lbl_6", &D::lbl_6, {180, 1740, 4875, 435},
             QT_TRANSLATE_NOOP(
                 "frmConfig",
                 "Abacuro will use the above settings to generate the numbers used in the math "
                 "expressions.")),
        text("lbl_7", &D::lbl_7, {180, 2220, 4875, 435},
             QT_TRANSLATE_NOOP(
                 "frmConfig",
                 "To change the range, use the slider bars - the adjacent numbers will change. "
                 "Click OK to save the changes, or Cancel to discard.")),
        picture("Image1", &D::Image1, {5520, 1920, 480, 480}),
        button("cmdOk", &D::cmdOk, {6540, 1800, 975, 375}, QT_TRANSLATE_NOOP("frmConfig", "&OK")),
        button("cmdCancel", &D::cmdCancel, {6540, 2220, 975, 375},
               QT_TRANSLATE_NOOP("frmConfig", "&Cancel")),
    };
    static_assert(eachControlIsMadeOnceAndInOrder(rows));
    static_assert(barsComeInStoredOrder(rows));
    return rows;
}
