#include "fadedicon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

// How much of a disabled image shows: enough to make out what it is, little
// enough that its strongest stroke stays well below the contrast of text
// against either palette's bar (about 2.5:1 for white on the dark one).
constexpr double kDisabledImageOpacity = 0.3;

QPixmap faded(const QPixmap &pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, int(qAlpha(line[x]) * kDisabledImageOpacity + 0.5));
        }
    }
    QPixmap out = QPixmap::fromImage(image);
    out.setDevicePixelRatio(pixmap.devicePixelRatio());
    return out;
}

class FadedIconEngine : public QIconEngine
{
public:
    explicit FadedIconEngine(const QIcon &icon) : m_icon(icon) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // Sizes arrive in device pixels already.
        if (mode != QIcon::Disabled)
            return m_icon.pixmap(size, 1.0, mode, state);
        return faded(m_icon.pixmap(size, 1.0, QIcon::Normal, state));
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.actualSize(size, mode == QIcon::Disabled ? QIcon::Normal : mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.availableSizes(mode == QIcon::Disabled ? QIcon::Normal : mode, state);
    }

    QString iconName() override { return m_icon.name(); }
    bool isNull() override { return m_icon.isNull(); }
    QString key() const override { return QStringLiteral("FadedIconEngine"); }
    QIconEngine *clone() const override { return new FadedIconEngine(m_icon); }

private:
    QIcon m_icon;
};

} // namespace

QIcon fadedWhenDisabled(const QIcon &icon)
{
    return QIcon(new FadedIconEngine(icon));
}
