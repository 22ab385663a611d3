#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QString>

#include <limits>

// An icon drawn from one image file per size, each file read only when a
// size is first asked for: a program that shows its window without ever
// drawing its large icons never decodes them (QIcon::addFile decodes every
// file it is given at once).
//
// A size is drawn from the file of the smallest bundled size at least as
// large, or of the largest where none is, never scaled up; modes other than
// Normal are made from it as Qt makes them for any icon.
//
// availableSizes() lists only the sizes up to `offeredUpTo`. That is what
// the window system asks for: on X11 every size a window icon has is drawn
// and copied into the window when it is created. Sizes beyond it are still
// drawn, each from its own file, when asked for by size.
class LazyIconEngine : public QIconEngine
{
public:
    // `pattern` has one place, %1, for the size in pixels; `sizes` are the
    // square sizes there are files for.
    LazyIconEngine(const QString &pattern, const QList<int> &sizes,
                   int offeredUpTo = std::numeric_limits<int>::max());

    static QIcon icon(const QString &pattern, const QList<int> &sizes,
                      int offeredUpTo = std::numeric_limits<int>::max());

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override;

    // How many files have been read so far (for tests).
    int filesRead() const { return int(m_read.size()); }

private:
    int fileSizeFor(const QSize &size) const;
    // The icon holding the files read so far, with the one for `size` in it.
    const QIcon &loaded(const QSize &size);

    QString m_pattern;
    QList<int> m_sizes;  // ascending
    int m_offeredUpTo;
    QIcon m_loaded;
    QList<int> m_read;
};
