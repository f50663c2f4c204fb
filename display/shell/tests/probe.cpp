// Linked beside a configuration's own library and main: prints what the
// root window shows whenever it changes, one line on stdout, for the tests
// that drive the display from outside:
//   probe main=STATE properties=STATE service=STATE panels=NAME,... left=STATE
//         right=STATE contrast=0|1 time=E|C MM:SS presses=N
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

#include "presses.h"

namespace {

QString itemState(QObject *root, const char *name, const char *property = "state")
{
    auto *item = root->findChild<QQuickItem *>(QLatin1String(name));
    return item ? item->property(property).toString() : QStringLiteral("-");
}

QString visiblePanels(QObject *root)
{
    QStringList names;
    if (auto *panelSwitch = root->findChild<QQuickItem *>(QStringLiteral("panelSwitch"))) {
        for (QQuickItem *panel : panelSwitch->childItems()) {
            if (panel->isVisible())
                names << panel->objectName();
        }
    }
    return names.join(QLatin1Char(','));
}

// The clock of the main page's shown panel: elapsed session time or clock.
QString shownTime(QQuickItem *main)
{
    if (!main)
        return QStringLiteral("-");
    for (QQuickItem *item : main->findChildren<QQuickItem *>()) {
        if (!item->isVisible() || item->property("showElapsed").isNull())
            continue;
        bool shown = true;
        for (QQuickItem *up = item; up && shown; up = up->parentItem())
            shown = up->isVisible();
        if (!shown)
            continue;
        return QStringLiteral("%1%2:%3")
            .arg(item->property("showElapsed").toBool() ? QLatin1Char('E') : QLatin1Char('C'))
            .arg(item->property("leftNumber").toInt(), 2, 10, QLatin1Char('0'))
            .arg(item->property("rightNumber").toInt(), 2, 10, QLatin1Char('0'));
    }
    return QStringLiteral("-");
}

QString snapshot()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    auto *window = windows.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(windows.first());
    if (!window)
        return QString();
    // QML objects are QObject children of the window, not of its content item.
    QObject *root = window;
    auto *main = root->findChild<QQuickItem *>(QStringLiteral("main"));
    return QStringLiteral("probe main=%1 properties=%2 service=%3 panels=%4 left=%5 right=%6 contrast=%7 time=%8 presses=%9")
        .arg(itemState(root, "main"), itemState(root, "propertiesMenuItem"), itemState(root, "serviceMenuItem"),
             visiblePanels(root), itemState(root, "sideBarLeft"), itemState(root, "sideBarRight"),
             main ? QString::number(main->property("highContrast").toBool()) : QStringLiteral("-"), shownTime(main),
             QString::number(pressesTaken()));
}

void installProbe()
{
    static QString last;
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, []() {
        const QString now = snapshot();
        if (now.isEmpty() || now == last)
            return;
        last = now;
        printf("%s\n", qPrintable(now));
        fflush(stdout);
    });
    timer->start(20);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
