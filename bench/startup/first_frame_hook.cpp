// Preloaded into a Qt Quick program: when its first window has drawn its
// first frame, prints "first-frame NS WIDTHxHEIGHT HANDLERS" (NS:
// CLOCK_REALTIME in nanoseconds; HANDLERS: how many handlers the display's
// registry created, "-" in a program without one) and ends the program at once.
#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>
#include <cstdio>
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>

#include "eventhandlermanager.h"

namespace {

// The handlers the display created before its window showed, or -1. Looked
// up at run time, so that the minimal window loads nothing of the display.
int handlerCount()
{
    using Instance = EventHandlerManager &(*)();
    void *symbol = dlsym(RTLD_DEFAULT, "_ZN19EventHandlerManager8instanceEv");
    return symbol ? int(reinterpret_cast<Instance>(symbol)().handlers().size()) : -1;
}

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
            const QByteArray handlers = handlerCount() < 0 ? "-" : QByteArray::number(handlerCount());
            // frameSwapped comes from the render thread; report from there.
            connect(window, &QQuickWindow::frameSwapped, window, [width, height, handlers]() {
                timespec now;
                clock_gettime(CLOCK_REALTIME, &now);
                printf("first-frame %lld %dx%d %s\n", now.tv_sec * 1000000000LL + now.tv_nsec, width, height,
                       handlers.constData());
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
