// The other end of a drag for the tests that drop files onto the real
// program: a small window in the screen's bottom-right corner, away from
// the program's window, that, dragged from
// with the left button, offers the files named on its command line the way
// a file manager does (their addresses as text/uri-list and as plain text,
// to be copied, moved or linked). When the drag ends it prints what the
// target did with them: "dropped copy", "dropped move", "dropped link" or
// "dropped none".
//
// Usage: kvdragsource <title> <file>...
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

class DragSource : public QWidget
{
public:
    explicit DragSource(const QList<QUrl> &urls) : m_urls(urls) {}

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pressedAt = event->position().toPoint();
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!(event->buttons() & Qt::LeftButton)
            || (event->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            return;
        auto *data = new QMimeData;
        data->setUrls(m_urls);
        QStringList text;
        for (const QUrl &url : m_urls)
            text.append(url.toString());
        data->setText(text.join(QLatin1Char('\n')));
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
        const char *name = done == Qt::CopyAction ? "copy" : done == Qt::MoveAction ? "move" : done == Qt::LinkAction ? "link" : "none";
        std::printf("dropped %s\n", name);
        std::fflush(stdout);
    }

private:
    QList<QUrl> m_urls;
    QPoint m_pressedAt;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: kvdragsource <title> <file>...\n");
        return 2;
    }
    QList<QUrl> urls;
    for (qsizetype i = 2; i < args.size(); ++i)
        urls.append(QUrl::fromLocalFile(args[i]));
    DragSource source(urls);
    source.setWindowTitle(args[1]);
    const QRect screen = source.screen()->geometry();
    source.setGeometry(screen.right() - 200, screen.bottom() - 160, 160, 120);
    source.show();
    return app.exec();
}
