/*
 * Provides a QIcon whose per-size image files are added to an inner QIcon only when a size is
 * first drawn. Every request picks a file size through fileSizeFor() over the ascending size list.
 * loaded() adds that file once and records it in m_read. pixmap(), paint() and actualSize() all
 * pick the same file for the same request. availableSizes() only filters the list and reads no
 * file.
 */
#include "lazyiconengine.h"

#include <QPainter>
#include <QPaintDevice>

#include <algorithm>

LazyIconEngine::LazyIconEngine(const QString &pattern, const QList<int> &sizes, int offeredUpTo)
    : m_pattern(pattern)
    , m_sizes(sizes)
    , m_offeredUpTo(offeredUpTo)
{
    // Sorted once here: fileSizeFor's lower_bound depends on ascending order.
    std::sort(m_sizes.begin(), m_sizes.end());
}

QIcon LazyIconEngine::icon(const QString &pattern, const QList<int> &sizes, int offeredUpTo)
{
    return QIcon(new LazyIconEngine(pattern, sizes, offeredUpTo));
}

int LazyIconEngine::fileSizeFor(const QSize &size) const
{
    const int wanted = std::max(size.width(), size.height());
    const auto at = std::lower_bound(m_sizes.cbegin(), m_sizes.cend(), wanted);
    // With sizes {16, 32, 48}: a 20x24 request gives wanted 24, which selects 32; a 64x64 request
    // runs past the end and falls back to 48.
    return at != m_sizes.cend() ? *at : m_sizes.last();
}

const QIcon &LazyIconEngine::loaded(const QSize &size)
{
    // With no sizes there is no file to pick, and the empty icon draws nothing.
    if (m_sizes.isEmpty())
        return m_loaded;
    const int fileSize = fileSizeFor(size);
    // m_read keeps each file from being added to m_loaded a second time; filesRead() counts it.
    if (!m_read.contains(fileSize)) {
        m_read.append(fileSize);
        m_loaded.addFile(m_pattern.arg(fileSize), QSize(fileSize, fileSize));
    }
    return m_loaded;
}

QPixmap LazyIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    // The size asked for is in device pixels already.
    return loaded(size).pixmap(size, 1.0, mode, state);
}

void LazyIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    // The rect is in logical pixels, so it is scaled to device pixels before pixmap() chooses a
    // file.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QSize LazyIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    if (m_sizes.isEmpty())
        return {};
    const int fileSize = fileSizeFor(size);
    const QSize file(fileSize, fileSize);
    // The file size is capped to the request, never grown. With sizes {16, 32, 48}: a 20x20
    // request picks 32 and reports 20x20; a 64x64 request picks 48 and reports 48x48.
    return file.width() > size.width() || file.height() > size.height() ? file.scaled(size, Qt::KeepAspectRatio)
                                                                         : file;
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (int size : m_sizes) {
        if (size <= m_offeredUpTo)
            sizes.append(QSize(size, size));
    }
    return sizes;
}

QIconEngine *LazyIconEngine::clone() const
{
    return new LazyIconEngine(*this);
}

QString LazyIconEngine::key() const
{
    return QStringLiteral("LazyIconEngine");
}

bool LazyIconEngine::isNull()
{
    return m_sizes.isEmpty();
}
