#include "PictureCatalogue.h"

#include "ArtManifest.h"

#include <cstddef>
#include <cstdint>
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
    const QSize size = entry.size * ratio;
    const QImage::Format format = ArtManifest::pixelFormat(entry);
    // Both formats have 32-bit pixels, so rows are packed and aligned alike.
    const qsizetype bytesPerLine = size.width() * qsizetype{4};
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != bytesPerLine * size.height()) {
        return {};
    }
    QImage image;
    if (reinterpret_cast<std::uintptr_t>(resource.data()) % alignof(std::uint32_t) == 0) {
        // The pixels stay in the program's resources and are read from there as they are
        // drawn; nothing is copied, and only the pictures shown take memory.
        image = QImage(resource.data(), size.width(), size.height(), bytesPerLine, format);
    } else {
        // Resource data carries no alignment promise; pixels out of line are copied.
        image = QImage(size, format);
        std::memcpy(image.bits(), resource.data(), static_cast<std::size_t>(image.sizeInBytes()));
    }
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(image));
}

} // namespace

PictureCatalogue::PictureCatalogue(qreal devicePixelRatio) : m_ratio(drawnRatio(devicePixelRatio)) {
    [[maybe_unused]] static const bool registered = registerArtResources();
}

QPixmap PictureCatalogue::cached(const ArtEntry &entry, int index, Slot &slot) const {
    if (!slot.tried) {
        slot.tried = true;
        slot.pixmap = load(entry, m_ratio);
        if (slot.pixmap.isNull()) {
            qWarning("Abacuro: picture %d (%.*s) could not be loaded", index,
                     static_cast<int>(entry.role.size()), entry.role.data());
        }
    }
    return slot.pixmap;
}

QPixmap PictureCatalogue::picture(int index) const {
    const ArtEntry *entry = ArtManifest::indexed(index);
    if (!entry) {
        return {};
    }
    return cached(*entry, index, m_pictures[static_cast<std::size_t>(index - firstIndex)]);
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
    return cached(ArtManifest::background(), 0, m_background);
}
QPixmap PictureCatalogue::windowIcon() const {
    return cached(ArtManifest::windowIcon(), 0, m_windowIcon);
}
QPixmap PictureCatalogue::exitPicture() const {
    return cached(ArtManifest::exitPicture(), 0, m_exitPicture);
}
QPixmap PictureCatalogue::pencilPicture() const {
    return cached(ArtManifest::pencilPicture(), 0, m_pencilPicture);
}
qreal PictureCatalogue::devicePixelRatio() const {
    return m_ratio;
}
