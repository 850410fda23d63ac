#pragma once

#include <string_view>

#include <QSize>

// One picture of the art set: the id of its drawing in an SVG source below art/svg/
// (also the base name of the PNG files rendered from it), the size it is shown at,
// what it is for, and whether it covers its whole rectangle or is cut out.
struct ArtEntry {
    enum class Ground { Panel, Transparent };

    std::string_view name;
    std::string_view source;
    QSize size;
    std::string_view role;
    Ground ground = Ground::Panel;
};
