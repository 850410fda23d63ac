#include "PictureCatalogue.h"

#include "ArtManifest.h"

#include <cstddef>
#include <cstring>
#include <utility>

#include <QImage>
#include <QResource>

// The rendered pictures are compiled into this static library as a resource; it has to be
// registered by hand because nothing else refers to it. Once is enough for all catalogues.
static bool registerArtResources() {
    Q_INIT_RESOURCE(abacuro_art);
    return true;
}

namespace {

int drawnRatio(qreal devicePixelRatio) {
    return devicePixelRatio >= 1.5 ? 2 : 1;
}

QPixmap load(const ArtEntry &entry, int ratio) {
    const QResource resource(ArtManifest::resourcePath(entry, ratio));
    QImage image(entry.size * ratio, ArtManifest::pixelFormat(entry));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != image.sizeInBytes()) {
        return {};
    }
    // Copied rather than wrapped: resource data carries no alignment promise.
    std::memcpy(image.bits(), resource.data(), static_cast<std::size_t>(image.sizeInBytes()));
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(image));
}

} // namespace

PictureCatalogue::PictureCatalogue(qreal devicePixelRatio) : m_ratio(drawnRatio(devicePixelRatio)) {
    [[maybe_unused]] static const bool registered = registerArtResources();
    for (int index = firstIndex; index <= lastIndex; ++index) {
        m_pictures[static_cast<std::size_t>(index - firstIndex)] =
            load(*ArtManifest::indexed(index), m_ratio);
    }
    m_background = load(ArtManifest::background(), m_ratio);
    m_windowIcon = load(ArtManifest::windowIcon(), m_ratio);
    m_exitPicture = load(ArtManifest::exitPicture(), m_ratio);
    m_pencilPicture = load(ArtManifest::pencilPicture(), m_ratio);
}

QPixmap PictureCatalogue::picture(int index) const {
    if (index < firstIndex || index > lastIndex) {
        return {};
    }
    return m_pictures[static_cast<std::size_t>(index - firstIndex)];
}

QSize PictureCatalogue::logicalSize(int index) {
    const ArtEntry *entry = ArtManifest::indexed(index);
    return entry ? entry->size : QSize();
}

QString PictureCatalogue::role(int index) {
    const ArtEntry *entry = ArtManifest::indexed(index);
    if (!entry) {
        return {};
    }
    return QString::fromLatin1(entry->role.data(), static_cast<qsizetype>(entry->role.size()));
}

QPixmap PictureCatalogue::background() const {
    return m_background;
}
QPixmap PictureCatalogue::windowIcon() const {
    return m_windowIcon;
}
QPixmap PictureCatalogue::exitPicture() const {
    return m_exitPicture;
}
QPixmap PictureCatalogue::pencilPicture() const {
    return m_pencilPicture;
}
qreal PictureCatalogue::devicePixelRatio() const {
    return m_ratio;
}
