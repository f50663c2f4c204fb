// Preloaded into a Qt Quick program: when its first window has drawn its
// first frame, prints "first-frame NS WIDTHxHEIGHT" (NS: CLOCK_REALTIME in
// nanoseconds) and ends the program at once.
#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

class FirstFrameWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QQuickWindow *>(watched);
        if (!m_hooked && window && event->type() == QEvent::Show) {
            m_hooked = true;
            const int width = window->width();
            const int height = window->height();
            // frameSwapped comes from the render thread; report from there.
            connect(window, &QQuickWindow::frameSwapped, window, [width, height]() {
                timespec now;
                clock_gettime(CLOCK_REALTIME, &now);
                printf("first-frame %lld %dx%d\n", now.tv_sec * 1000000000LL + now.tv_nsec, width, height);
                fflush(stdout);
                _exit(0);
            }, Qt::DirectConnection);
        }
        return false;
    }

private:
    bool m_hooked = false;
};

void installWatch()
{
    QCoreApplication::instance()->installEventFilter(new FirstFrameWatch);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installWatch)
