// Linked beside a configuration's own library and main: prints what the
// service menu shows whenever it changes, and where its controls are, for
// the tests that drive the display from outside:
//   probe properties=STATE service=STATE main=STATE list=ID,... selected=ID,... uv=LABEL
//         panels=NAME,... keyboard=0|1 installed=TEXT logRows=N logCurrent=N presses=N releases=N moves=N
//         meridiem= tz= ntp= eth= wifi= joined= count= pass= mqtt= mqttColor= (texts of the
//         settings pages, blanks as "_", "-" while not shown) typed=N (characters in the
//         keyboard's entry, -1 while it is closed) uvPerformance= audioSource= defaultPanel= (the
//         combos' texts)
//         defaultPanelEnabled= defaultPanelOpacity= runOn= tubeLevel= headlightSelectable= uvCaption=
//         uvBox=HEIGHT uvRows=LABEL,... (the UV level box's rows shown, top to bottom)
//         lamps=g|y|-... (the DALI assignment's lamp strip: assigned, under test, neither)
//         firmware=ADDRESS,... (the LED firmware list) unassigned=N menuShown=0|1 (the menu, also
//         while it slides) http=0|1|- (the keyboard's web-address key shown; "-" for one without)
//         music= relax= usb= (the playlist page's files, top to bottom, or "-") musicHint= relaxHint=
//         usbHint= (their hints shown) stations=NAME|URL,... stationRows=NAME,... (the audio page's
//         station rows) studioRows=LABEL,... (the studio box's rows) studioMode= studioModeCount=
//         studioModeEnabled= (the studio-mode combo) directory=NAME,... (the station picker's
//         countries or stations) cutLabels=LABEL,... (row labels the audio page cuts short)
//         holding=NAME,... (the two-second holds running, by their timer's name or else its nearest named owner's)
//         runningAtRelease=NAME,... (the holds running when the last release came, before it was taken)
//   at NAME=X,Y ...            (centres, in window pixels, of what can be tapped
//                               and has come to rest)
// and runs the lines appended to the file SERVICE_PROBE_COMMANDS:
//   login CODE                  (the properties menu's road into the service menu)
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "debouncing.h"
#include "pointer_events.h"

namespace {

QQuickWindow *rootWindow()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (quick && quick->findChild<QQuickItem *>(QStringLiteral("serviceMenuItem")))
            return quick;
    }
    return nullptr;
}

bool shown(QQuickItem *item)
{
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        if (!up->isVisible() || up->opacity() == 0)
            return false;
    }
    return true;
}

// The item's centre in the window, unless a clipping ancestor hides it.
bool centre(QQuickItem *item, QPoint *at)
{
    if (!shown(item))
        return false;
    const QPointF point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->clip() && !up->contains(up->mapFromScene(point)))
            return false;
    }
    *at = point.toPoint();
    return true;
}

// The visual tree, which also holds the items of lists and repeaters.
void collect(QQuickItem *from, QList<QQuickItem *> *items)
{
    items->append(from);
    for (QQuickItem *child : from->childItems())
        collect(child, items);
}

QList<QQuickItem *> itemsOf(QObject *root)
{
    QList<QQuickItem *> items;
    if (auto *window = qobject_cast<QQuickWindow *>(root))
        collect(window->contentItem(), &items);
    else if (auto *item = qobject_cast<QQuickItem *>(root))
        collect(item, &items);
    return items;
}

// The first shown item of each name, from one walk of the tree: a walk per
// target would take the program the more of its time the more pages it holds.
QHash<QString, QQuickItem *> shownByName(QObject *root)
{
    QHash<QString, QQuickItem *> byName;
    for (QQuickItem *item : itemsOf(root)) {
        const QString name = item->objectName();
        if (!name.isEmpty() && !byName.contains(name) && shown(item))
            byName.insert(name, item);
    }
    return byName;
}

QString state(QObject *root, const char *name)
{
    auto *item = root->findChild<QQuickItem *>(QLatin1String(name));
    return item ? item->property("state").toString() : QStringLiteral("-");
}

// What the settings pages show: key, object name, property.
const char *const SHOWN[][3] = {
    {"meridiem", "meridiemIndication", "text"}, {"tz", "tzChosen", "text"},   {"ntp", "ntpSwitch", "checked"},   {"eth", "ethernetState", "text"},
    {"wifi", "wifiState", "text"},              {"joined", "joinedName", "text"}, {"count", "countText", "text"},
    {"pass", "passwordField", "text"},          {"mqtt", "statusText", "text"}, {"mqttColor", "statusIndicator", "color"},
    {"uvPerformance", "uvCombo", "displayText"}, {"audioSource", "audioCombo", "displayText"}, {"defaultPanel", "defaultPanelCombo", "displayText"},
    {"defaultPanelEnabled", "defaultPanelCombo", "enabled"}, {"defaultPanelOpacity", "defaultPanelCombo", "opacity"},
    {"runOn", "runOnStepper", "value"},         {"tubeLevel", "tubeStepper", "value"},
    {"headlightSelectable", "headlightSelectableSwitch", "checked"}, {"uvCaption", "uvLevelMenu", "caption"},
    {"uvBox", "uvLevelBox", "height"}, {"studioMode", "studioModeCombo", "displayText"},
    {"studioModeCount", "studioModeCombo", "count"}, {"studioModeEnabled", "studioModeCombo", "enabled"},
};

QString blanksMarked(QString text) { return text.isEmpty() ? QStringLiteral("_") : text.replace(QLatin1Char(' '), QLatin1Char('_')); }

// A property of the items named `name` that a box shows, top to bottom in
// the box (the standing cabin turns its pages), blanks as "_"; "-" without
// the box.
QString shownInBox(QQuickItem *box, const char *name, const char *property = "text")
{
    if (!box)
        return QStringLiteral("-");
    QList<QQuickItem *> items = itemsOf(box);
    items.erase(std::remove_if(items.begin(), items.end(),
                               [name](QQuickItem *item) { return item->objectName() != QLatin1String(name) || !shown(item); }),
                items.end());
    auto top = [box](QQuickItem *item) { return box->mapFromItem(item, QPointF()).y(); };
    std::sort(items.begin(), items.end(), [&top](QQuickItem *a, QQuickItem *b) { return top(a) < top(b); });
    QStringList texts;
    for (QQuickItem *item : items)
        texts << blanksMarked(item->property(property).toString());
    return texts.join(QLatin1Char(','));
}

// The labels of the rows a box shows, top to bottom.
QString rowLabels(QQuickItem *box) { return shownInBox(box, "rowLabel"); }

// The audio pages: each playlist's files or its hint, the station rows (name
// and address joined by "|"), the station picker's names.
QString audioShown(const QHash<QString, QQuickItem *> &names)
{
    QString line;
    for (const char *box : {"music", "relax", "usb"}) {
        QQuickItem *page = names.value(QStringLiteral("audioPlaylist"));
        QQuickItem *item = page ? page->findChild<QQuickItem *>(QLatin1String(box)) : nullptr;
        line += QStringLiteral(" %1=%2 %1Hint=%3")
                    .arg(QLatin1String(box), shownInBox(item, "caption"),
                         shownInBox(item, box == QByteArray("usb") ? "usbHint" : "hint"));
    }
    static const QRegularExpression stationRow(QStringLiteral("^webradio-\\d+$"));
    QList<QQuickItem *> rows;
    for (auto it = names.begin(); it != names.end(); ++it) {
        if (stationRow.match(it.key()).hasMatch())
            rows << it.value();
    }
    QQuickItem *column = names.value(QStringLiteral("stationColumn"));
    if (!column)
        rows.clear();
    std::sort(rows.begin(), rows.end(), [column](QQuickItem *a, QQuickItem *b) {
        return column->mapFromItem(a, QPointF()).y() < column->mapFromItem(b, QPointF()).y();
    });
    QStringList stations, rowNames;
    for (QQuickItem *row : rows) {
        stations << blanksMarked(row->property("webradioName").toString()) + QLatin1Char('|') +
                        blanksMarked(row->property("webradioUrl").toString());
        rowNames << row->objectName();
    }
    // Row labels the audio page cuts short.
    QStringList cut;
    for (QQuickItem *label : itemsOf(names.value(QStringLiteral("audioMenu")))) {
        if (label->objectName() == QLatin1String("rowLabel") && shown(label) && label->property("truncated").toBool())
            cut << blanksMarked(label->property("text").toString());
    }
    return line + QStringLiteral(" stations=%1 stationRows=%2 studioRows=%3 directory=%4 cutLabels=%5")
                      .arg(stations.join(QLatin1Char(',')), rowNames.join(QLatin1Char(',')),
                           rowLabels(names.value(QStringLiteral("studioBox"))),
                           shownInBox(names.value(QStringLiteral("webradioPreselection")), "rowName"), cut.join(QLatin1Char(',')));
}

QString settingsShown(QObject *root)
{
    const QHash<QString, QQuickItem *> names = shownByName(root);
    QString line;
    for (const auto &entry : SHOWN) {
        QQuickItem *item = names.value(QLatin1String(entry[1]));
        line += QStringLiteral(" %1=%2").arg(QLatin1String(entry[0]),
                                             item ? blanksMarked(item->property(entry[2]).toString()) : QStringLiteral("-"));
    }
    line += QStringLiteral(" uvRows=") + rowLabels(names.value(QStringLiteral("uvLevelBox"))) + audioShown(names);
    // How many characters the keyboard holds (never which), and whether it
    // offers its web-address key ("-" for a keyboard without one).
    QQuickItem *keyboard = names.value(QStringLiteral("screenKeyboard"));
    QObject *input = keyboard ? keyboard->property("input").value<QObject *>() : nullptr;
    const QVariant http = keyboard ? keyboard->property("httpVisible") : QVariant();
    return line + QStringLiteral(" typed=%1 http=%2")
                      .arg(input ? input->property("length").toInt() : -1)
                      .arg(http.isValid() ? QString::number(http.toBool()) : QStringLiteral("-"));
}

// The two-second hold timers running, in the program's own time: a test
// releases while its hold is listed, and waits for a hold to end.
QString holding(QObject *root)
{
    QStringList names;
    for (QObject *object : root->findChildren<QObject *>()) {
        if (object->property("interval").toInt() != 2000 || !object->property("running").toBool() ||
            !object->inherits("QQmlTimer"))
            continue;
        // A timer put into a form's default property hangs below the
        // form's inner unnamed layout items: named after the nearest owner
        // with a name.
        QObject *named = object;
        while (named->objectName().isEmpty() && named->parent())
            named = named->parent();
        names << named->objectName();
    }
    names.sort();
    return names.join(QLatin1Char(','));
}

QString snapshot(QObject *root)
{
    auto *menu = root->findChild<QQuickItem *>(QStringLiteral("serviceMenuItem"));
    if (!menu)
        return QString();
    static const QRegularExpression rowName(QStringLiteral("^domain\\d+$"));
    const QList<QQuickItem *> all = itemsOf(menu);
    QList<QQuickItem *> rows = all;
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [](QQuickItem *row) { return !rowName.match(row->objectName()).hasMatch(); }),
               rows.end());
    std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    QStringList list, selected;
    QString uv = QStringLiteral("-");
    for (QQuickItem *row : rows) {
        const int id = row->property("domainId").toInt();
        list << QString::number(id);
        if (row->property("selected").toBool())
            selected << QString::number(id);
        if (id == 9)
            uv = row->property("domain").toString();
    }
    QStringList panels;
    if (auto *stack = menu->findChild<QQuickItem *>(QStringLiteral("servicePanels"))) {
        for (QQuickItem *panel : stack->childItems()) {
            if (panel->isVisible())
                panels << panel->objectName();
        }
    }
    for (const char *cover : {"t73LEDFirmwareMenu", "privacyConsent", "daliAssignmentMenu"}) {
        auto *item = menu->findChild<QQuickItem *>(QLatin1String(cover));
        if (item && item->isVisible())
            panels << item->objectName();
    }
    QString lamps, firmware;
    for (QQuickItem *item : all) {
        const QString name = item->objectName();
        if (name == QLatin1String("panelImage") && shown(item)) {
            const QString colour = item->property("color").value<QColor>().name();
            lamps += colour == QLatin1String("#00ff00") ? 'g' : colour == QLatin1String("#fec900") ? 'y' : '-';
        } else if (name == QLatin1String("firmwareAddress") && shown(item)) {
            firmware += (firmware.isEmpty() ? QString() : QStringLiteral(",")) +
                        item->property("text").toString().section(QLatin1Char(' '), -1);
        }
    }
    auto *unassigned = menu->findChild<QQuickItem *>(QStringLiteral("unassignedList"));
    auto *keyboard = menu->findChild<QQuickItem *>(QStringLiteral("screenKeyboard"));
    auto *installed = menu->findChild<QQuickItem *>(QStringLiteral("installedRow"));
    auto *log = menu->findChild<QQuickItem *>(QStringLiteral("serviceLogListView"));
    return QStringLiteral("probe properties=%12 service=%1 main=%2 list=%3 selected=%4 uv=%5 panels=%6 keyboard=%7 installed=%8 "
                          "logRows=%9 logCurrent=%10 logAtEnd=%11 presses=%13 moves=%14 lamps=%15 firmware=%16 "
                          "unassigned=%17 menuShown=%18 holding=%19 releases=%20")
        .arg(state(root, "serviceMenuItem"), state(root, "main"), list.join(QLatin1Char(',')),
             selected.join(QLatin1Char(',')), uv, panels.join(QLatin1Char(',')),
             QString::number(keyboard && keyboard->isVisible()),
             installed ? installed->property("value").toString().replace(QLatin1Char(' '), QLatin1Char('_'))
                       : QStringLiteral("-"),
             QString::number(log ? log->property("count").toInt() : -1),
             QString::number(log ? log->property("currentIndex").toInt() : -1),
             QString::number(log && log->property("atYEnd").toBool()), state(root, "propertiesMenuItem"))
        .arg(pointerEventsTaken().presses)
        .arg(pointerEventsTaken().moves)
        .arg(lamps, firmware)
        .arg(unassigned ? unassigned->property("count").toInt() : -1)
        .arg(int(menu->isVisible()))
        .arg(holding(root))
        .arg(pointerEventsTaken().releases) + QStringLiteral(" runningAtRelease=") +
           pointerEventsTaken().runningAtRelease + settingsShown(root);
}

// Things a test taps: by object name, or NAME.PROPERTY for an item a form
// publishes; the keyboard's keys by their names.
const char *const TARGETS[] = {
    "exitMouseArea", "saveMouseArea", "backMouseArea", "restartButton.touchArea", "factoryResetButton.touchArea",
    "level1Button", "level2Button", "usbInstallButton", "mouseArea1", "mouseArea2", "syslogArea",
    "tubeResetButton.touchArea", "tubeField", "screenKeyboard.enter", "serviceStatusMenu.scrollArea",
    "miscServiceMenu.scrollArea", "domainView", "numpad.numpadButtonOk", "aquaMenu.scrollArea",
    "aquaCycle.plusArea", "aquaTestCycleButton.touchArea", "aromaMenu.scrollArea", "day0",
    "screenKeyboard.shift",
    "hourPlus", "minuteMinus", "monthBack", "monthForward", "yearBack", "yearForward", "hour12Switch", "ntpSwitch",
    "tzContinentCombo", "tzCombo", "dateTimeMenu.scrollArea", "wlanMenu.scrollArea", "mqttMenu.scrollArea",
    "refreshButton.touchArea", "passwordField", "connectButton", "cancelButton", "acceptButton", "declineButton",
    "ethernetButton", "wifiDisconnectButton", "serverField", "portField", "usernameField", "topicField",
    "preselectionMenu.scrollArea", "uvCombo", "audioCombo", "defaultPanelCombo", "runOnStepper.minusArea",
    "runOnStepper.plusArea", "uvLevelMenu.scrollArea", "tubeStepper.minusArea", "tubeStepper.plusArea",
    "headlightSelectableSwitch",
    "dekoLightMenu.scrollArea", "appearanceMenu.scrollArea", "styleCombo", "presetCombo", "hueSlider",
    "colorConfirm", "whiteSwitch", "logarithmicButton", "whiteBrightnessSlider", "brightnessConfirm",
    "dynlightSwitch", "showRow.plusArea", "tubeCombo", "channelCombo", "addressField", "dataField", "sendButton",
    "initButton", "nextButton", "yesButton", "lampPanel1", "lampPanel9", "lampPanel11", "firmwareTubeCombo",
    "baseActiveSwatch", "colorSlider", "confirm", "cancel", "displayTestOutSwitch", "backlightInRow.plusArea",
    "tubeFirmwareButton", "audioMenu.scrollArea", "audioPlaylist.scrollArea", "studioSwitch", "webradioSwitch",
    "studioModeCombo", "addButton", "playlistArea", "backButton", "screenKeyboard.http",
};

// Rows of lists by their names, with the buttons they publish (NAME.BUTTON):
// playlist entries, USB files, web-radio stations, the station picker's rows.
const QRegularExpression LIST_ROW(QStringLiteral("^(playmusic|playrelax|usbaudiofile|webradio|directoryRow)-\\d+$"));
const char *const ROW_BUTTONS[] = {"upButton", "downButton", "deleteButton", "startAddButton", "endAddButton",
                                   "nameField", "urlField", "preselectionButton", "deleteArea"};

// Named by pattern: calendar cells, network entries; keys by their character
// (char.X) and the entries of an open drop-down list by their text (option.X, blanks as "_").
const QRegularExpression CALENDAR_CELL(QStringLiteral("^cal\\d\\d$"));
const QRegularExpression NETWORK_ENTRY(QStringLiteral("^network\\d+$"));
const QRegularExpression KEY(QStringLiteral("^key\\d+\\.\\d+$"));

// A target is listed once it has stood still for this many of the probe's
// ticks: counted in the program's own time, a page still sliding while the
// machine is too busy to draw it is not taken for one at rest.
constexpr int RESTING_TICKS = 4;

// What the menu shows, without the pointer's counts and the keyboard's
// entry: a change of it may move things at the next layout pass.
QString content(QString state)
{
    static const QRegularExpression counts(QStringLiteral(" (presses|releases|moves|typed)=\\S*"));
    return state.remove(counts);
}

// A change of what the menu shows starts every count of rest again: until
// the next frame lays the page out anew, its items stand where they stood.
QString positions(QObject *root, bool changed)
{
    static QHash<QString, QPair<QPoint, int>> seen;
    if (changed)
        seen.clear();
    QHash<QString, QPair<QPoint, int>> now;
    const QHash<QString, QQuickItem *> named = shownByName(root);
    QStringList entries;
    auto add = [&entries, &now](const QString &name, QQuickItem *item) {
        QPoint at;
        if (!item || !centre(item, &at) || debouncing(item))
            return;
        const auto before = seen.value(name, {at, 0});
        const int still = before.first == at ? before.second + 1 : 1;
        now.insert(name, {at, still});
        if (still >= RESTING_TICKS)
            entries << QStringLiteral("%1=%2,%3").arg(name).arg(at.x()).arg(at.y());
    };
    for (int id = 0; id <= 16; ++id)
        add(QStringLiteral("domain%1").arg(id), named.value(QStringLiteral("domain%1").arg(id)));
    for (auto it = named.begin(); it != named.end(); ++it) {
        if (CALENDAR_CELL.match(it.key()).hasMatch() || NETWORK_ENTRY.match(it.key()).hasMatch())
            add(it.key(), it.value());
        if (LIST_ROW.match(it.key()).hasMatch()) {
            add(it.key(), it.value());
            for (const char *button : ROW_BUTTONS)
                add(it.key() + QLatin1Char('.') + QLatin1String(button), it.value()->property(button).value<QQuickItem *>());
        }
        if (KEY.match(it.key()).hasMatch()) {
            const QString label = it.value()->property("text").value<QObject *>()->property("text").toString();
            // "=" would end the name in the line.
            if (label.size() == 1 && label.at(0).isPrint() && !label.at(0).isSpace() && label != QLatin1String("="))
                add(QStringLiteral("char.") + label, it.value());
        }
    }
    for (QQuickItem *item : itemsOf(root)) {
        if (!item->inherits("QQuickItemDelegate") || !shown(item))
            continue;
        const QString text = item->property("contentItem").value<QObject *>()->property("text").toString();
        if (!text.isEmpty())
            add(QStringLiteral("option.") + blanksMarked(text), item);
    }
    QQuickItem *numpad = named.value(QStringLiteral("numpad"));
    for (int digit = 0; digit <= 9; ++digit) {
        add(QStringLiteral("digit%1").arg(digit), named.value(QStringLiteral("digit%1").arg(digit)));
        const QByteArray key = "numpadButton" + QByteArray::number(digit);
        if (numpad)
            add(QStringLiteral("numpad.") + QLatin1String(key), numpad->property(key).value<QQuickItem *>());
    }
    for (const char *target : TARGETS) {
        const QString text = QLatin1String(target);
        const int dot = text.indexOf(QLatin1Char('.'));
        QQuickItem *item = named.value(text.left(dot));
        if (item && dot > 0)
            item = item->property(text.mid(dot + 1).toLatin1().constData()).value<QQuickItem *>();
        add(text, item);
    }
    seen = now;
    return QStringLiteral("at ") + entries.join(QLatin1Char(' '));
}

void runCommand(const QString &line)
{
    QQuickWindow *window = rootWindow();
    QQmlEngine *engine = window ? qmlEngine(window) : nullptr;
    if (!engine || !line.startsWith(QLatin1String("login ")))
        return;
    QObject *config = engine->rootContext()->contextProperty(QStringLiteral("configMenuHandler")).value<QObject *>();
    int level = 0;
    QMetaObject::invokeMethod(config, "authenticate", Q_RETURN_ARG(int, level), Q_ARG(QString, line.mid(6)));
    if (level != 0)
        QMetaObject::invokeMethod(window, "switchToServiceMenu");
}

void installProbe()
{
    static QString lastState, lastContent, lastPositions;
    static qint64 commandsRead = 0;
    nameRunningAtRelease(holding);
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, []() {
        QFile commands(QString::fromLocal8Bit(qgetenv("SERVICE_PROBE_COMMANDS")));
        if (!commands.fileName().isEmpty() && commands.exists() && commands.open(QIODevice::ReadOnly) &&
            commands.size() > commandsRead) {
            commands.seek(commandsRead);
            while (!commands.atEnd()) {
                const QByteArray line = commands.readLine();
                if (!line.endsWith('\n'))
                    break;
                commandsRead += line.size();
                runCommand(QString::fromUtf8(line.trimmed()));
            }
        }
        QQuickWindow *window = rootWindow();
        if (!window)
            return;
        const QString now = snapshot(window);
        const QString shows = content(now);
        const QString at = positions(window, shows != lastContent);
        lastContent = shows;
        if (now != lastState && !now.isEmpty()) {
            lastState = now;
            printf("%s\n", now.toUtf8().constData());
        }
        if (at != lastPositions) {
            lastPositions = at;
            printf("%s\n", at.toUtf8().constData());
        }
        fflush(stdout);
    });
    timer->start(40);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
