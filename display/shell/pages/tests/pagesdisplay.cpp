#include "pagesdisplay.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQmlProperty>
#include <QtTest>

#include "configmenueventhandler.h"
#include "eventhandlermanager.h"
#include "plainactivityfilter.h"
#include "patience.h"
#include "startup.h"

PagesDisplay::PagesDisplay()
{
    // The font is installed before the document is loaded, so its texts are laid out with it.
    installPageFont();
    EventHandlerManager &manager = EventHandlerManager::instance();
    // Context properties are registered before load, so the document's bindings find them on their
    // first evaluation.
    manager.registerContextProperties(m_engine);
    m_engine.load(QUrl(QStringLiteral(CABIN_ROOT_DOCUMENT)));
    // An empty root list means the load failed. m_window stays null and loaded() returns false.
    if (m_engine.rootObjects().isEmpty())
        return;
    manager.connectHandlers(*qobject_cast<QGuiApplication *>(QCoreApplication::instance()), m_engine);
    QCoreApplication::instance()->installEventFilter(&PlainActivityFilter::instance());
    {
        // The menu handler starts inactive, as the tests expect; the write happens inside a
        // WritesOutsideScript scope that ends with this block.
        AbstractEventHandler::WritesOutsideScript outsideScript;
        ConfigMenuEventHandler::instance().setActive(false);
    }
    m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().first());
    // A window that is not exposed within the wait's timeout is dropped, so initTestCase fails.
    if (m_window && !QTest::qWaitForWindowExposed(m_window))
        m_window = nullptr;
}

// Each path segment is searched recursively under the item found for the one before it. After a
// miss the later segments are skipped, and null is returned with a warning. For example,
// "main/logoMouseArea" finds main anywhere below the window, then logoMouseArea anywhere below
// main.
QQuickItem *PagesDisplay::item(const char *objectName) const
{
    QObject *found = m_window;
    for (const QString &name : QString::fromLatin1(objectName).split('/')) {
        if (found)
            found = found->findChild<QQuickItem *>(name);
    }
    if (!found)
        qWarning("no item named %s", objectName);
    return qobject_cast<QQuickItem *>(found);
}

QVariant PagesDisplay::property(const char *objectName, const char *name) const
{
    QQuickItem *found = item(objectName);
    return found ? QQmlProperty::read(found, QLatin1String(name)) : QVariant();
}

void PagesDisplay::waitForPage(const char *page)
{
    // The active state alone is not enough: the page must also have slid to x = 0, so clicks land
    // on it.
    QTRY_COMPARE(pageState(page), QStringLiteral("active"));
    QTRY_COMPARE(item(page)->x(), 0.0);
}

void PagesDisplay::call(const char *function)
{
    QMetaObject::invokeMethod(m_window, function);
}

void PagesDisplay::control(const QString &line)
{
    std::string answer;
    if (sim_control(sim(), line.toStdString(), &answer) != 1)
        qWarning("control line refused: %s: %s", qPrintable(line), answer.c_str());
}

QPoint PagesDisplay::windowPoint(QQuickItem *item, QPointF at) const
{
    // A negative x selects the centre; a 200 x 80 item is hit at (100, 40). The scene point is
    // then mapped to global screen coordinates for xdotool.
    if (at.x() < 0)
        at = QPointF(item->width() / 2, item->height() / 2);
    return m_window->mapToGlobal(item->mapToScene(at).toPoint());
}

void PagesDisplay::xdotool(const QStringList &arguments)
{
    // A non-zero exit fails the test with the arguments as its message. QVERIFY2 returns only from
    // this helper.
    QVERIFY2(QProcess::execute(QStringLiteral("xdotool"), arguments) == 0, qPrintable(arguments.join(' ')));
    // Let the queued pointer events arrive.
    QTest::qWait(60);
}

void PagesDisplay::click(QQuickItem *item, QPointF at)
{
    const QPoint p = windowPoint(item, at);
    xdotool({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
}

void PagesDisplay::doubleClick(QQuickItem *item)
{
    const QPoint p = windowPoint(item, QPointF(-1, -1));
    // Two clicks at the centre, 80 ms apart.
    xdotool({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "--repeat", "2",
             "--delay", "80", "1"});
}

void PagesDisplay::press(QQuickItem *item)
{
    const QPoint p = windowPoint(item, QPointF(-1, -1));
    // Only the button-down is sent. release() must follow, or the button stays held for later
    // input.
    xdotool({"mousemove", QString::number(p.x()), QString::number(p.y()), "mousedown", "1"});
}

void PagesDisplay::release()
{
    xdotool({"mouseup", "1"});
}

void PagesDisplay::drag(QQuickItem *item, const std::vector<QPointF> &path)
{
    // One call per step: queued motions would be merged into the last one.
    for (size_t i = 0; i < path.size(); ++i) {
        const QPoint p = windowPoint(item, path[i]);
        QStringList arguments = {"mousemove", QString::number(p.x()), QString::number(p.y())};
        // The button goes down at the first point only. A three-point path gives a press at point
        // 0, held moves to points 1 and 2, then the release.
        if (i == 0)
            arguments << "mousedown" << "1";
        xdotool(arguments);
    }
    release();
}

void PagesDisplay::checkPropertiesMenuPad()
{
    call("switchToPropertiesMenu");
    waitForPage("propertiesMenuItem");
    QQuickItem *pad = item("propertiesMenuItem/numpad");
    QVERIFY(pad);
    QCOMPARE(pad->size(), QSizeF(330, 400));
    QStringList parts = {QStringLiteral("codeInput"), QStringLiteral("numpadButtonOk"),
                         QStringLiteral("numpadButtonBackspace")};
    for (int digit = 0; digit <= 9; ++digit)
        parts << QStringLiteral("numpadButton%1").arg(digit);
    for (const QString &name : parts) {
        // Each part is read from a property of the pad. Its rectangle, mapped into pad
        // coordinates, must lie wholly inside the pad.
        auto *part = qvariant_cast<QQuickItem *>(QQmlProperty::read(pad, name));
        QVERIFY2(part, qPrintable(name));
        const QRectF on = part->mapRectToItem(pad, part->boundingRect());
        QVERIFY2(pad->boundingRect().contains(on), qPrintable(name));
    }
}

void PagesDisplay::screenshot(const QString &name)
{
    // mkpath also succeeds when the directory already exists.
    QDir().mkpath(QStringLiteral(CABIN_SCREENSHOT_DIR));
    // Let running fades and slides finish first.
    QTest::qWait(700);
    const QImage picture = m_window->grabWindow();
    QVERIFY(picture.save(QStringLiteral(CABIN_SCREENSHOT_DIR "/") + name + QStringLiteral(".png")));
}
