// Linked beside a configuration's own library and main: prints what the
// root window shows whenever it changes, one line on stdout, for the tests
// that drive the display from outside:
//   probe main=STATE properties=STATE service=STATE panels=NAME,... left=STATE
//         right=STATE contrast=0|1 time=E|C MM:SS presses=N moves=N choice=STATE releases=N
//         demo=STATE controls=NAME[+][-][~]@X,Y[=PICTURE|DIGITS][:TEXT][#LEVEL];...
//         outside=NAME,... stopHold=stop,service (the stop button's hold timers running:
//         its one second to the stop, its three to the properties menu)
//         runningAtRelease=stop,service (those running when the last release came, before it was taken)
//         leftbar=CAPTION,... rightbar=CAPTION,... (the side bars' shown buttons)
//         sensor=STATUS/SECONDS (the skin sensor's measurement as the pages have it)
// panels: those of the panel switches on shown pages (an outer display's
// demonstration holds the inner main page with a switch of its own).
// controls: the named controls of the shown panels, each with its centre in
// the window, "+" when it shows its unit on, its value active or itself
// selected, "-" when it is dimmed or takes no touch, "~" while its ring (or
// the music strip it lies in) ignores taps after the last one, the picture a
// level ring shows, the digits a count-down shows or the picture it is, or
// else a text's text, percent-encoded, and the level its ring shows; then the halves of its ring or switch
// as NAME.plus, .minus, .on and .off, and the choices of a choice column as
// NAME.choice1 to .choice4 with their own marks.
// outside: the named controls of the shown panels not wholly inside their
// panel, or reaching into the shown video tile. Outer displays add their
// video:
//   mainx=X demox=X playlist=0|1 item=N shown=video|picture|none status=STATUS file=NAME
//   tile=0|1 poster=NAME clip=NAME caption=TEXT tilestatus=STATUS tilepos=S
// with the pages' places while they slide, the players' media status by name,
// files and caption percent-encoded. Then fallbacks=N: how often the main
// page fell back to its general tab after its idle seconds; last,
// warning=CAPTION/MESSAGE: the warning modal's texts while it shows,
// percent-encoded, or "-".
// With PROBE_BLOCK_TILE_LOAD_MS (PROBE_BLOCK_PLAYLIST_LOAD_MS) set, the probe
// keeps the GUI thread busy that long when the tile's (the playlist's) player
// starts loading after the probe began, as a page being built on a busy cabin
// does: the first PROBE_BLOCKED_LOADS times (once without it), each told on
// the error output as "probe blocked load N".
#include <algorithm>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <cstdio>

#include "debouncing.h"
#include "plainactivityfilter.h"
#include "pointer_events.h"

namespace {

QString itemState(QObject *root, const char *name, const char *property = "state")
{
    auto *item = root->findChild<QQuickItem *>(QLatin1String(name));
    return item ? item->property(property).toString() : QStringLiteral("-");
}

bool shown(QQuickItem *item)
{
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        if (!up->isVisible())
            return false;
    }
    return true;
}

// The panels shown by the panel switches on shown pages.
QList<QQuickItem *> shownPanels(QObject *root)
{
    QList<QQuickItem *> panels;
    for (QQuickItem *panelSwitch : root->findChildren<QQuickItem *>(QStringLiteral("panelSwitch"))) {
        if (!shown(panelSwitch))
            continue;
        for (QQuickItem *panel : panelSwitch->childItems()) {
            if (panel->isVisible())
                panels << panel;
        }
    }
    return panels;
}

QString visiblePanels(QObject *root)
{
    QStringList names;
    for (QQuickItem *panel : shownPanels(root))
        names << panel->objectName();
    return names.join(QLatin1Char(','));
}

// Names inside the shared widgets, not controls of a panel.
bool widgetPart(const QString &name)
{
    static const QStringList parts = {QStringLiteral("text"), QStringLiteral("bracket"), QStringLiteral("icon"),
                                      QStringLiteral("number"), QStringLiteral("strip")};
    return parts.contains(name);
}

bool propertyIs(QObject *item, const char *name, bool value)
{
    const QVariant read = item->property(name);
    return read.isValid() && read.type() == QVariant::Bool && read.toBool() == value;
}

QString centreOf(QQuickItem *item)
{
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    return QStringLiteral("%1,%2").arg(qRound(at.x())).arg(qRound(at.y()));
}

// A named control and its state, NAME[+][-][~]@X,Y[=PICTURE|:TEXT][#LEVEL];
// what it holds is not looked into.
QString control(QQuickItem *item, qreal opacity)
{
    QString text = item->objectName();
    if (propertyIs(item, "active", true) || propertyIs(item, "toggled", true) || propertyIs(item, "value", true) ||
        propertyIs(item, "spraying", true) || propertyIs(item, "selected", true))
        text += QLatin1Char('+');
    if (opacity < 1 || propertyIs(item, "disabled", true) || propertyIs(item, "usable", false))
        text += QLatin1Char('-');
    if (debouncing(item))
        text += QLatin1Char('~');
    text += QLatin1Char('@') + centreOf(item);
    const QString picture = item->property("imageUrl").toString();
    const QString digits = item->property("digits").toString();
    const QVariant source = item->property("source");
    const auto named = [](const QString &url) {
        return url.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
    };
    if (!picture.isEmpty())
        text += QLatin1Char('=') + named(picture);
    else if (!digits.isEmpty())
        text += QLatin1Char('=') + digits;
    else if (source.type() == QVariant::Url && !source.toUrl().isEmpty())
        text += QLatin1Char('=') + named(source.toUrl().toString());
    else if (item->inherits("QQuickText"))
        text += QLatin1Char(':') + QString::fromLatin1(QUrl::toPercentEncoding(item->property("text").toString()));
    // The level a ring shows: a value set in the cabin has reached the page.
    auto *selection = item->property("selection").value<QQuickItem *>();
    const QVariant level = (selection ? selection : item)->property("userValue");
    if (level.isValid())
        text += QLatin1Char('#') + QString::number(level.toInt());
    return text;
}


// The touch halves of a control's ring or switch, and the choices of a
// choice column.
void halves(QQuickItem *item, qreal opacity, QStringList *controls)
{
    static const QRegularExpression choice(QStringLiteral("^choice[1-4]$"));
    for (QQuickItem *child : item->childItems()) {
        if (child->isVisible() && choice.match(child->objectName()).hasMatch())
            *controls << item->objectName() + QLatin1Char('.') + control(child, opacity * child->opacity());
    }
    // A ring of its own (a level or track selection) or inside a control.
    auto *selection = item->property("selection").value<QQuickItem *>();
    if (!selection)
        selection = item;
    const char *const areas[][2] = {{"plusArea", "plus"}, {"minusArea", "minus"}, {"onArea", "on"}, {"offArea", "off"}};
    for (const auto &area : areas) {
        if (auto *half = selection->property(area[0]).value<QQuickItem *>())
            *controls << QStringLiteral("%1.%2@%3").arg(item->objectName(), QLatin1String(area[1]), centreOf(half));
    }
}

// The named controls under `from`, each with the opacity it is shown at.
void collectControls(QQuickItem *from, qreal opacity, QList<QPair<QQuickItem *, qreal>> *controls)
{
    for (QQuickItem *child : from->childItems()) {
        if (!child->isVisible())
            continue;
        const qreal shown = opacity * child->opacity();
        if (!child->objectName().isEmpty() && !widgetPart(child->objectName()))
            *controls << qMakePair(child, shown);
        else
            collectControls(child, shown, controls);
    }
}

// A named control of a shown panel, with the opacity it is shown at.
struct PanelControl {
    QQuickItem *panel;
    QQuickItem *item;
    qreal opacity;
};

QList<PanelControl> shownControls(QObject *root)
{
    QList<PanelControl> controls;
    for (QQuickItem *panel : shownPanels(root)) {
        QList<QPair<QQuickItem *, qreal>> found;
        collectControls(panel, panel->opacity(), &found);
        for (const auto &each : found)
            controls << PanelControl{panel, each.first, each.second};
    }
    return controls;
}

QString panelControls(const QList<PanelControl> &shown)
{
    QStringList controls;
    for (const PanelControl &each : shown) {
        controls << control(each.item, each.opacity);
        halves(each.item, each.opacity, &controls);
    }
    return controls.join(QLatin1Char(';'));
}

// The controls of the shown panels reaching out of their panel, where the
// page would cut them off or lay them under a side bar, or into the shown
// video tile of an outer page.
QString outsideControls(QObject *root, const QList<PanelControl> &controls)
{
    QStringList names;
    auto *tile = root->findChild<QQuickItem *>(QStringLiteral("centerVideo"));
    const QRectF video = tile && shown(tile) ? tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()))
                                             : QRectF();
    for (const PanelControl &each : controls) {
        const QRectF area = each.panel->mapRectToScene(QRectF(0, 0, each.panel->width(), each.panel->height()))
                                .adjusted(-1, -1, 1, 1);
        const QRectF bounds = each.item->mapRectToScene(QRectF(0, 0, each.item->width(), each.item->height()));
        if (!area.contains(bounds) || video.intersects(bounds))
            names << each.item->objectName();
    }
    return names.join(QLatin1Char(','));
}

// The clock of the main page's shown panel: elapsed session time or clock.
QString shownTime(QQuickItem *main)
{
    if (!main)
        return QStringLiteral("-");
    for (QQuickItem *item : main->findChildren<QQuickItem *>()) {
        if (item->property("showElapsed").isNull() || !shown(item))
            continue;
        return QStringLiteral("%1%2:%3")
            .arg(item->property("showElapsed").toBool() ? QLatin1Char('E') : QLatin1Char('C'))
            .arg(item->property("leftNumber").toInt(), 2, 10, QLatin1Char('0'))
            .arg(item->property("rightNumber").toInt(), 2, 10, QLatin1Char('0'));
    }
    return QStringLiteral("-");
}

QString mediaStatus(QObject *player)
{
    static const char *const names[] = {"unknown", "none",      "loading", "loaded", "stalled",
                                        "buffering", "buffered", "end",     "invalid"};
    const int status = player ? player->property("status").toInt() : -1;
    return status >= 0 && status < 9 ? QLatin1String(names[status]) : QStringLiteral("-");
}

QString encoded(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString warningState(QObject *root)
{
    auto *modal = root->findChild<QQuickItem *>(QStringLiteral("warningModal"));
    if (!modal || !modal->isVisible())
        return QStringLiteral("-");
    const auto text = [modal](const char *name) {
        auto *item = modal->findChild<QQuickItem *>(QLatin1String(name));
        return encoded(item ? item->property("text").toString() : QString());
    };
    return text("warningCaption") + QLatin1Char('/') + text("warningMessage");
}

QString videoState(QObject *root)
{
    QStringList fields;
    // The main page slides in after the playlist.
    if (auto *main = root->findChild<QQuickItem *>(QStringLiteral("main")))
        fields << QStringLiteral("mainx=%1").arg(qRound(main->x()));
    if (auto *demo = root->findChild<QQuickItem *>(QStringLiteral("demo")))
        fields << QStringLiteral("demox=%1").arg(qRound(demo->x()));
    if (auto *playlist = root->findChild<QQuickItem *>(QStringLiteral("videoPlaylist"))) {
        auto *player = playlist->property("player").value<QObject *>();
        auto *picture = playlist->property("picture").value<QQuickItem *>();
        auto *output = playlist->property("videoOutput").value<QQuickItem *>();
        QVariant paths = playlist->property("paths");
        if (paths.userType() == qMetaTypeId<QJSValue>())
            paths = paths.value<QJSValue>().toVariant();
        const QStringList files = paths.toStringList();
        const int index = playlist->property("index").toInt();
        const QString shown = picture && picture->isVisible() ? QStringLiteral("picture")
                              : output && output->isVisible() ? QStringLiteral("video")
                                                              : QStringLiteral("none");
        fields << QStringLiteral("playlist=%1 item=%2 shown=%3 status=%4 file=%5")
                      .arg(playlist->isVisible() ? 1 : 0)
                      .arg(index)
                      .arg(shown, mediaStatus(player),
                           index < files.size() ? files.at(index).section(QLatin1Char('/'), -1) : QStringLiteral("-"));
    }
    if (auto *tile = root->findChild<QQuickItem *>(QStringLiteral("centerVideo"))) {
        auto *player = tile->property("player").value<QObject *>();
        auto *poster = tile->property("poster").value<QObject *>();
        auto *caption = tile->property("captionText").value<QObject *>();
        static const QRegularExpression clipName(QStringLiteral("/([^/\"]*)\\.webm"));
        const QRegularExpressionMatch clip = clipName.match(tile->property("clipSource").toString());
        fields << QStringLiteral("tile=%1 poster=%2 clip=%3 caption=%4 tilestatus=%5 tilepos=%6")
                      .arg(tile->isVisible() ? 1 : 0)
                      .arg(encoded(poster ? poster->property("source").toUrl().fileName() : QString()),
                           clip.hasMatch() ? clip.captured(1) : QStringLiteral("-"),
                           encoded(caption ? caption->property("text").toString() : QString()),
                           mediaStatus(player))
                      .arg(player ? player->property("position").toLongLong() / 1000 : -1);
    }
    return fields.join(QLatin1Char(' '));
}

// How often the main page fell back to its general tab after its idle
// seconds, counted from the first probe line.
int fallBacks()
{
    static int count = 0;
    static const bool counting = QObject::connect(&PlainActivityFilter::instance(),
                                                  &PlainActivityFilter::inactiveGeneralTab, [] { ++count; });
    return counting ? count : -1;
}

// Each player gets its blocker once; the blocker disables itself after its
// last block.
void blockVideoLoads(QObject *root)
{
    static const struct {
        const char *item;
        const char *variable;
    } blocked[] = {{"centerVideo", "PROBE_BLOCK_TILE_LOAD_MS"}, {"videoPlaylist", "PROBE_BLOCK_PLAYLIST_LOAD_MS"}};
    for (const auto &entry : blocked) {
        const int ms = qEnvironmentVariableIntValue(entry.variable);
        auto *item = root->findChild<QQuickItem *>(QLatin1String(entry.item));
        QObject *player = item ? item->property("player").value<QObject *>() : nullptr;
        QQmlEngine *engine = player ? qmlEngine(player) : nullptr;
        if (ms <= 0 || !engine || player->property("probeBlocked").toBool())
            continue;
        player->setProperty("probeBlocked", true);
        QQmlComponent blocker(engine);
        const int loads = std::max(1, qEnvironmentVariableIntValue("PROBE_BLOCKED_LOADS"));
        blocker.setData(QStringLiteral("import QtQml 2.15\n"
                                       "Connections { property int blocked: 0\n"
                                       " function onStatusChanged() { if (target.status !== 2) return;"
                                       " enabled = ++blocked < %2; var end = Date.now() + %1; while (Date.now() < end) {}"
                                       " console.info('probe blocked load ' + blocked); } }")
                            .arg(ms)
                            .arg(loads)
                            .toUtf8(),
                        QUrl());
        QObject *connections =
            blocker.createWithInitialProperties({{QStringLiteral("target"), QVariant::fromValue(player)}});
        if (!connections) {
            qWarning("%s", qPrintable(blocker.errorString()));
            continue;
        }
        connections->setParent(player);
    }
}

// The captions of a side bar's shown buttons, top down.
QString barCaptions(QObject *root, const char *name)
{
    auto *bar = root->findChild<QQuickItem *>(QLatin1String(name));
    QStringList captions;
    for (int i = 1; bar && i <= 5; ++i) {
        auto *button = bar->property(qPrintable(QStringLiteral("button%1").arg(i))).value<QQuickItem *>();
        if (button && button->isVisible())
            captions << QString::fromLatin1(QUrl::toPercentEncoding(button->property("captionText").toString()));
    }
    return captions.isEmpty() ? QStringLiteral("-") : captions.join(QLatin1Char(','));
}

// The skin sensor's status and the seconds its measurement still holds, as
// the pages have them: a side-bar button is locked by them with no mark.
QString sensorState(QObject *root)
{
    QQmlEngine *engine = qmlEngine(root);
    auto *tanning = engine ? engine->rootContext()->contextProperty(QStringLiteral("tanningHandler")).value<QObject *>()
                           : nullptr;
    if (!tanning)
        return QStringLiteral("-");
    return QStringLiteral("%1/%2").arg(tanning->property("sensorStatus").toUInt())
        .arg(tanning->property("sensorMeasureRemaining").toUInt());
}

// The stop button's hold timers running, in the program's own time.
QString stopHold(QObject *root)
{
    auto *hold = root->findChild<QObject *>(QStringLiteral("stopHold"));
    if (!hold)
        return QStringLiteral("-");
    QStringList running;
    const char *const timers[][2] = {{"longPressStopTanning", "stop"}, {"longPressService", "service"}};
    for (const auto &timer : timers) {
        auto *each = hold->property(timer[0]).value<QObject *>();
        if (each && each->property("running").toBool())
            running << QLatin1String(timer[1]);
    }
    return running.join(QLatin1Char(','));
}

QString snapshot()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    auto *window = windows.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(windows.first());
    if (!window)
        return QString();
    // QML objects are QObject children of the window, not of its content item.
    QObject *root = window;
    blockVideoLoads(root);
    auto *main = root->findChild<QQuickItem *>(QStringLiteral("main"));
    const QList<PanelControl> controls = shownControls(root);
    return QStringLiteral("probe main=%1 properties=%2 service=%3 panels=%4 left=%5 right=%6 contrast=%7 time=%8 "
                          "presses=%9 moves=%10 choice=%11 demo=%12 controls=%13 outside=%14 stopHold=%15 leftbar=%16 rightbar=%17 sensor=%18 releases=%19")
        .arg(itemState(root, "main"), itemState(root, "propertiesMenuItem"), itemState(root, "serviceMenuItem"),
             visiblePanels(root), itemState(root, "sideBarLeft"), itemState(root, "sideBarRight"),
             main ? QString::number(main->property("highContrast").toBool()) : QStringLiteral("-"), shownTime(main),
             QString::number(pointerEventsTaken().presses), QString::number(pointerEventsTaken().moves))
        .arg(itemState(root, "serviceChoice"), itemState(root, "demo"), panelControls(controls),
             outsideControls(root, controls), stopHold(root), barCaptions(root, "sideBarLeft"),
             barCaptions(root, "sideBarRight"), sensorState(root), QString::number(pointerEventsTaken().releases)) +
           QLatin1Char(' ') + videoState(root) + QStringLiteral(" fallbacks=%1 runningAtRelease=%2 warning=%3")
               .arg(fallBacks())
               .arg(pointerEventsTaken().runningAtRelease, warningState(root));
}

void installProbe()
{
    static QString last;
    nameRunningAtRelease(stopHold);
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
