// The service menu and its panels on the program's real handlers over the
// stand-in's socket: the domain list per cabin and login, the routing of
// panels, keyboards and sub-panels, and what each panel sends.
#include <QFileInfo>
#include <QGuiApplication>
#include <QJSValue>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "client.h"
#include "configuration.h"
#include "configmenueventhandler.h"
#include "coretest.h"
#include "patience.h"
#include "visual_tree.h"
#include "window_touch.h"
#include "handler_host.h"
#include "serviceeventhandler.h"
#include "statusmenueventhandler.h"

namespace {

// Tests the service page named by SERVICE_PAGE inside a QML host built from this markup, with %1
// replaced by the page name so that the page fills its parent under id serviceMenu in state
// "active". initTestCase scripts m_standIn's sim before loading. init logs in at level 3, shows
// domain 0 and clears the journal, so each row sees only its own requests. Tests act through taps,
// invoked QML methods and values set on the sim, then check visible items and the journaled
// command, id, value and origin. cleanup fails any row that leaves a QML warning behind.
const char *const HOST_ITEMS = R"(
    Item {
        anchors.fill: parent
        %1 { id: serviceMenu; state: "active" }
    }
)";

}  // namespace

// One object serves a single page for the whole run, and each test compares m_page with
// "ServiceMenu" or "SteloServiceMenu" where the two pages differ.
class ServicePagesTest : public QObject
{
    Q_OBJECT

public:
    // Only the pointer is kept; main passes the data of a QByteArray that outlives QTest::qExec,
    // so the text stays valid for every test.
    explicit ServicePagesTest(const char *page) : m_page(page) {}

private slots:
    void initTestCase();
    // Runs once after the last test; the case fails if endRefreshThread on the handler manager and
    // m_standIn returns false.
    void cleanupTestCase()
    {
        keepLibrariesLoaded();
        QVERIFY(endRefreshThread(EventHandlerManager::instance(), m_standIn));
    }
    // QtTest calls init before and cleanup after each test function, and once per data row for the
    // slots that have a _data partner.
    void init();
    void cleanup();
    void opensOnTheStatusPanel();
    void unknownDomainShowsNoPanel();
    void inactivityClosesWithoutAsking();
    void resetMenuWaitsForTheSlideOut();
    void subPanelsAreRouted();
    // Each _data slot fills named columns; QtTest then runs the slot of the same name once per
    // row, and QFETCH reads that row's values.
    void pickedColourIsWritten_data();
    void pickedColourIsWritten();
    void assignmentPageClosesItself();
    void refusedCancelStillClosesTheMenu();
    void refusedLogReadStillOpensTheLog();
    void eachControlSendsItsRequest_data();
    void eachControlSendsItsRequest();
    void settingSwitchWritesTheNegation_data();
    void settingSwitchWritesTheNegation();
    void settingStepperWritesOneStep_data();
    void settingStepperWritesOneStep();
    void aquaCoolBoxWritesTheLevel_data();
    void aquaCoolBoxWritesTheLevel();
    void feetFanStepperInertWithoutFeetFans();
    void ledFirmwareRowOnT73Cabins();
    void hardwareCodeAfterThirteenTaps();
    void xCodeIsTypedAndSent();
    void serviceCodeRepeatMustMatch();
    void downloadRowOffersCheckOrInstall();
    void hoursAreTypedOnTheKeyboard();
    void statusShowsSuppliesAndHours();
    void logLinesThatDoNotParse();
    void networkFollowsTheEquipment_data();
    void networkFollowsTheEquipment();
    void bluetoothWritesOnlyChanges();
    void refusedNetworkTimeSwitchGoesBack();
    void textsFollowTheLanguage();
    void videoPage();
    void videoRowsSendTheirFile_data();
    void videoRowsSendTheirFile();
    void gallery();

private:
    QQuickItem *item(const char *name) const;
    // Dereferences item(name) without a check, so the name must be one the page holds.
    QVariant read(const char *name, const char *property) const { return item(name)->property(property); }
    // Taps the centre, e.g. (50, 20) on an item 100 wide and 40 high.
    void tap(QQuickItem *target) { tapAt(target, QPointF(target->width() / 2, target->height() / 2)); }
    void tap(const char *name) { tap(item(name)); }
    void tapAt(QQuickItem *target, QPointF point);
    void select(int domain);
    void typeAndEnter(const QString &text);
    void login(uint level);
    // With no argument the QML method is invoked without parameters; in both forms it must return
    // a QVariant, and the result stays invalid if the call does not take place.
    QVariant call(const char *name, const char *method, const QVariant &argument = QVariant());
    // Returns a control of the preselection or UV level page after turning on every device those
    // pages offer.
    QQuickItem *settingControl(int domain, const QString &control);
    QObject *menu() const { return item("serviceMenuItem"); }
    QStringList domains() const;

    const char *m_page;
    // Owns the sim that the page's handlers talk to; sim() exposes it for scripting, and
    // requests() reads its journal by command and id.
    StandIn m_standIn;
    // Holds the loaded host window; being declared after m_standIn, it is destroyed before it.
    QQmlApplicationEngine m_engine;
    // Filled by loadOnHandlers with the QML warnings of the run; tests that expect a warning
    // filter it and clear it themselves.
    QStringList m_warnings;
};

QQuickItem *ServicePagesTest::item(const char *name) const
{
    return windowItem(m_engine, name);
}

// A click at `point` of the target, in its own coordinates.
void ServicePagesTest::tapAt(QQuickItem *target, QPointF point)
{
    // QTRY_VERIFY retries for up to five seconds. A failure here returns from tapAt alone, so the
    // calling test goes on and fails at its next check.
    QTRY_VERIFY(target->isVisible());
    // Brings the target into view before the click, as a click is sent to window coordinates and
    // would miss an item outside the visible area.
    revealItem(target);
    // mapToScene turns the item's point into window coordinates, because the click goes to the
    // window and not to the item.
    QTest::mouseClick(target->window(), Qt::LeftButton, Qt::NoModifier, target->mapToScene(point).toPoint());
    // Past the keys' debounce.
    QTest::qWait(130);
}

void ServicePagesTest::select(int domain)
{
    // Calls the list's domainSelected directly instead of tapping an entry, so it works even while
    // the list is hidden, as on the standing page.
    QMetaObject::invokeMethod(item("serviceMenuDomainList"), "domainSelected", Q_ARG(int, domain));
}

void ServicePagesTest::typeAndEnter(const QString &text)
{
    // Needs the keyboard already opened by a tap on a field; the text is set on its input item
    // rather than typed key by key, and only the enter key is tapped.
    QObject *keyboard = item("screenKeyboard");
    QVERIFY(keyboard->property("visible").toBool());
    keyboard->property("input").value<QObject *>()->setProperty("text", text);
    tap(keyboard->property("enter").value<QQuickItem *>());
}

void ServicePagesTest::login(uint level)
{
    // Indexed by level: login(2) sends "2222" and expects level 2, matching the "auth 2222 2" line
    // of initTestCase. Levels above 3 would read past the array.
    static const char *const codes[] = {"", "1111", "2222", "3333"};
    QCOMPARE(uint(ConfigMenuEventHandler::instance().authenticate(QLatin1String(codes[level]))), level);
}

QVariant ServicePagesTest::call(const char *name, const char *method, const QVariant &argument)
{
    QVariant result;
    // An invalid QVariant marks a call without an argument, so a method cannot be given an invalid
    // value through this helper.
    if (argument.isValid())
        QMetaObject::invokeMethod(item(name), method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
    else
        QMetaObject::invokeMethod(item(name), method, Q_RETURN_ARG(QVariant, result));
    return result;
}

void ServicePagesTest::initTestCase()
{
    // The three auth lines make the codes used by login grant levels 1 to 3. Connectivity 7 means
    // every network device is fitted: networkFollowsTheEquipment's rows read it as bits, 1 for
    // Bluetooth, 2 for ethernet and 4 for Wi-Fi. Language 1 is German in textsFollowTheLanguage,
    // and tests that change the display type set it back to 2.
    for (const char *line : {"auth 1111 1", "auth 2222 2", "auth 3333 3", "set SV_PILL_CONNECTIVITY 7",
                             "set SV_PILL_AUDIO_AVAILABLE 1", "set SV_PILL_OUTDISPLAY_TYPE 2", "set SV_LANGUAGE 1"}) {
        std::string answer;
        // A refused line stops initTestCase, so no test runs against a half-scripted sim; the
        // answer text is not looked at.
        QVERIFY(sim_control(m_standIn.sim(), line, &answer));
    }
    // Runs after the sim has been scripted; every QML warning from the load onward is collected in
    // m_warnings.
    loadOnHandlers(m_engine, hostWindow(QString::fromLatin1(HOST_ITEMS).arg(QLatin1String(m_page)).toUtf8()),
                   &m_warnings);
}

void ServicePagesTest::init()
{
    // Some tests leave a lower level behind (hardwareCodeAfterThirteenTaps ends at 3,
    // hoursAreTypedOnTheKeyboard at 1), so every row starts from level 3 again.
    login(3);
    QTRY_VERIFY(!read("serviceMenuDomainList", "visible").isNull());
    // Domain 0 is the status panel, the first entry of gallery's PANELS, so each row starts there.
    select(0);
    // Cleared after the selection, so requests caused by the page showing up are not counted by
    // the row.
    sim_journal_clear(m_standIn.sim());
}

void ServicePagesTest::cleanup()
{
    // An unexpected QML warning fails the row that caused it.
    QCOMPARE(m_warnings, QStringList());
    // Emptied for the next row after a passing comparison.
    m_warnings.clear();
}

void ServicePagesTest::opensOnTheStatusPanel()
{
    // Relies on init's select(0) alone, without waiting.
    QVERIFY(item("serviceStatusMenu")->isVisible());
}

// SERVICE_PAGE names the page: ServiceMenu (default) or SteloServiceMenu.
void ServicePagesTest::unknownDomainShowsNoPanel()
{
    // QtTest fails the row if this debug message is not printed, and keeps it out of the output if
    // it is.
    QTest::ignoreMessage(QtDebugMsg, "unknown service menu panel with id 17");
    // 17 lies just past the ids 0 to 16 that gallery walks through.
    select(17);
    for (QQuickItem *panel : item("servicePanels")->childItems())
        QVERIFY2(!panel->isVisible(), qPrintable(panel->objectName()));
    // The standing cabin's list gives way to the panel even so.
    QCOMPARE(item("serviceMenuDomainList")->isVisible(), QByteArray(m_page) == "ServiceMenu");
}

void ServicePagesTest::inactivityClosesWithoutAsking()
{
    QSignalSpy closes(menu(), SIGNAL(closeRequested(bool)));
    sim_set_bool(m_standIn.sim(), SV_USER_INACTIVE_SM, false);
    // Gives a close wrongly caused by the false value 200 ms to show up before the count is
    // checked.
    QTest::qWait(200);
    QCOMPARE(closes.count(), 0);
    sim_set_bool(m_standIn.sim(), SV_USER_INACTIVE_SM, true);
    QTRY_COMPARE(closes.count(), 1);
    // The signal's single argument is false, so the close comes without asking the user.
    QCOMPARE(closes.first().first().toBool(), false);
    // Set back so that later tests are not closed by inactivity.
    sim_set_bool(m_standIn.sim(), SV_USER_INACTIVE_SM, false);
}

// The page keeps its panel while it slides out; a second reset within the
// 600 ms does not put the change off.
void ServicePagesTest::resetMenuWaitsForTheSlideOut()
{
    // Skipped on the standing cabin's page, whose menu is not reset.
    if (QByteArray(m_page) == "SteloServiceMenu")
        QSKIP("the standing cabin's menu is not reset");
    // Domain 13 is miscServiceMenu, chosen so that a switch back to the status panel can be seen.
    select(13);
    auto *slideOut = menu()->findChild<QObject *>(QStringLiteral("exitTimer"));
    QVERIFY(slideOut);
    // The timer is looked up by objectName under the menu and must run for 600 ms, which the
    // elapsed check below relies on.
    QCOMPARE(slideOut->property("interval").toInt(), 600);
    QElapsedTimer clock;
    clock.start();
    call("serviceMenuItem", "resetMenu");
    QVERIFY(slideOut->property("running").toBool());
    // Neither stopped nor started again by the second reset; counted on the
    // timer itself, as a busy machine stretches any measured gap.
    QSignalSpy restarts(slideOut, SIGNAL(runningChanged()));
    call("serviceMenuItem", "resetMenu");
    QCOMPARE(restarts.count(), 0);
    // During the slide-out the page still shows the panel it had.
    QVERIFY(item("miscServiceMenu")->isVisible());
    QTRY_VERIFY(item("serviceStatusMenu")->isVisible());
    // The status panel appeared only after the first reset's full 600 ms, measured from before
    // that reset.
    QVERIFY(clock.elapsed() >= 600);
    QVERIFY(!item("miscServiceMenu")->isVisible());
}

// Requests of the panels of other areas reach what the frame holds.
void ServicePagesTest::subPanelsAreRouted()
{
    QObject *keyboard = item("screenKeyboard");
    // The audio panel's request opens the keyboard with its text already in the input.
    QMetaObject::invokeMethod(item("audioMenu"), "keyboardRequested", Q_ARG(QVariant, QVariant()),
                              Q_ARG(QString, QStringLiteral("http://radio")), Q_ARG(int, 0), Q_ARG(bool, true));
    QVERIFY(keyboard->property("visible").toBool());
    QCOMPARE(keyboard->property("input").value<QObject *>()->property("text").toString(), QStringLiteral("http://radio"));
    // Changing the domain closes a keyboard that another panel opened.
    select(12);
    QVERIFY(!keyboard->property("visible").toBool());

    // The appearance panel's request opens the picker on the given hex colour.
    QMetaObject::invokeMethod(item("appearanceMenu"), "colorPickerReq", Q_ARG(QVariant, QVariant()),
                              Q_ARG(QString, QStringLiteral("#12ab34")));
    QVERIFY(item("colorPicker")->isVisible());
    QCOMPARE(item("colorPicker")->property("hexcolorInput").value<QObject *>()->property("text").toString(),
             QStringLiteral("#12ab34"));

    // Domain 4 is wlanMenu, whose consent request takes over the screen.
    select(4);
    // A JS function that appends each argument it gets to its own answers array, so the test can
    // count how often the frame calls it and with what.
    QJSValue answers = m_engine.evaluate(QStringLiteral("(function () { var a = []; var f = function (x) { a.push(x); }; f.answers = a; return f; })()"));
    QMetaObject::invokeMethod(item("wlanMenu"), "privacyConsentRequested", Q_ARG(QVariant, QVariant::fromValue(answers)));
    QVERIFY(item("privacyConsent")->isVisible());
    QVERIFY(!item("serviceMenuDomainList")->isVisible());
    QVERIFY(!item("wlanMenu")->isVisible());
    // The answer goes to the panel's callback once; the frame keeps it no longer.
    tap(item("declineButton"));
    // Declining calls the callback exactly once, with false.
    QCOMPARE(answers.property(QStringLiteral("answers")).toVariant().toList(), QVariantList{false});
    QVERIFY(!item("privacyConsent")->isVisible());
    QVERIFY(item("serviceMenuDomainList")->isVisible());
    // The Wi-Fi panel comes back only on ServiceMenu, where the list and the panel share the
    // screen.
    QCOMPARE(item("wlanMenu")->isVisible(), QByteArray(m_page) == "ServiceMenu");
    QVERIFY(!read("serviceMenuItem", "privacyCallback").isValid());
    // After the decline, waits up to 2000 ms for a SET_BOOL of SV_ETH_ENABLED to reach the
    // journal.
    QVERIFY(sim_journal_wait(m_standIn.sim(), IPC_CMD_SET_BOOL, SV_ETH_ENABLED, 1, 2000));

    if (QByteArray(m_page) == "ServiceMenu") {
        select(14);
        // Opens the assignment page for tube 2 on domain 14, the manual DALI panel.
        QMetaObject::invokeMethod(item("daliManualMenu"), "assignmentMenuRequested", Q_ARG(int, 2));
        QVERIFY(item("daliAssignmentMenu")->isVisible());
        QCOMPARE(read("daliAssignmentMenu", "tubeNumber").toInt(), 2);
        QSignalSpy closes(menu(), SIGNAL(closeRequested(bool)));
        tap(item("exitMouseArea"));
        // Exit emits closeRequested once and sends one tube cancel.
        QCOMPARE(closes.count(), 1);
        QVERIFY(sim_journal_wait(m_standIn.sim(), IPC_CMD_TRIGGER_ACTION, SV_DALI_INIT_TUBE_CANCEL, 1, 2000));
        // What the root does with a closed menu: the next opening shows the list.
        call("serviceMenuItem", "resetMenu");
        QTRY_VERIFY(item("serviceMenuDomainList")->isVisible());
        login(3);
    }
}

// Exit closes the menu, and its reset shows the list again, also when centrald
// refuses to cancel the tube assignment each time; the refusals are raised.
void ServicePagesTest::refusedCancelStillClosesTheMenu()
{
    // Skipped unless the page is ServiceMenu, the only page holding the assignment page.
    if (QByteArray(m_page) != "ServiceMenu")
        QSKIP("the standing cabin's menu holds no assignment page");
    select(14);
    QMetaObject::invokeMethod(item("daliManualMenu"), "assignmentMenuRequested", Q_ARG(int, 2));
    QVERIFY(item("daliAssignmentMenu")->isVisible());
    // The last field, 2, matches the two refused cancels and the two warnings counted below.
    sim_add_fault(m_standIn.sim(), {SIM_FAULT_ERROR, IPC_CMD_TRIGGER_ACTION, SV_DALI_INIT_TUBE_CANCEL, 2});
    QSignalSpy closes(menu(), SIGNAL(closeRequested(bool)));
    // The exit sends the first cancel, and the reset after it sends the second.
    tap(item("exitMouseArea"));
    QCOMPARE(closes.count(), 1);
    // Even with both cancels refused, the reset brings back the list and the status panel.
    call("serviceMenuItem", "resetMenu");
    QTRY_VERIFY(item("serviceMenuDomainList")->isVisible());
    QVERIFY(!item("daliAssignmentMenu")->isVisible());
    QVERIFY(item("serviceStatusMenu")->isVisible());
    QCOMPARE(sim_journal_count(m_standIn.sim(), IPC_CMD_TRIGGER_ACTION, SV_DALI_INIT_TUBE_CANCEL), 2);
    // Each refusal adds one German warning to m_warnings.
    QCOMPARE(m_warnings.filter(QStringLiteral("Initialisierung der DALI-Röhre konnte nicht abgebrochen werden")).size(), 2);
    // Cleared so that cleanup does not fail on the expected warnings.
    m_warnings.clear();
}

// The log opens on the records the display has when centrald refuses to read
// them anew.
void ServicePagesTest::refusedLogReadStillOpensTheLog()
{
    // With no count given, only the log refresh is refused here, which the single warning below
    // reflects.
    sim_add_fault(m_standIn.sim(), {SIM_FAULT_ERROR, IPC_CMD_TRIGGER_ACTION, SV_USERLOG_REFRESH});
    // The tap on the log area asks for a refresh and switches panels without waiting for the
    // answer.
    tap(item("syslogArea"));
    QVERIFY(item("serviceLogMenu")->isVisible());
    QVERIFY(!item("serviceStatusMenu")->isVisible());
    // One warning for the one refused refresh; m_warnings is cleared after it for cleanup.
    QCOMPARE(m_warnings.filter(QStringLiteral("Fehler beim Erneuern des Benutzerprotokolls")).size(), 1);
    m_warnings.clear();
}

void ServicePagesTest::pickedColourIsWritten_data()
{
    // The sliders follow from the stored colour: 0xfec900 is red 254, green 201, blue 0, so value
    // 254, saturation (254-0)*255/254 = 255 and hue 60*201/254 = 47. The left end of the hue
    // slider then gives 0xfe0000.
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QList<int>>("sliders");
    QTest::addColumn<int>("hueEnd");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("written");

    // Hue, saturation and value as the picker opens on the stored colour;
    // the hue slider then pressed at its left end (0), its right end (359)
    // or not at all (-1).
    QTest::newRow("hue to red") << "indicationSwatch" << int(SV_COLOR_INDICATION) << 0xfec900 << QList<int>{47, 255, 254}
                                << 0 << "confirm" << QStringList{QString::number(0xfe0000)};
    // Grey 0x808080 has saturation 0 and value 128, so moving the hue to 359 leaves the written
    // colour unchanged.
    QTest::newRow("a grey stays grey") << "captionSwatch" << int(SV_COLOR_CAPTION) << 0x808080 << QList<int>{0, 0, 128}
                                       << 359 << "confirm" << QStringList{QString::number(0x808080)};
    // 0x12ab34 is 18, 171, 52: value 171, saturation 153*255/171 = 228, hue 60*(2 + 34/153) = 133.
    // Ok with no slider moved writes the same colour back.
    QTest::newRow("Ok unchanged") << "baseActiveSwatch" << int(SV_COLOR_BASE_ACTIVE) << 0x12ab34
                                  << QList<int>{133, 228, 171} << -1 << "confirm"
                                  << QStringList{QString::number(0x12ab34)};
    // Pure green opens at 120, 255, 255; the hue is moved but Abbrechen writes nothing.
    QTest::newRow("Abbrechen") << "borderActiveSwatch" << int(SV_COLOR_BORDER_ACTIVE) << 0x00ff00
                               << QList<int>{120, 255, 255} << 0 << "cancel" << QStringList{};
}

// A swatch opens the frame's picker on the role's colour; "Ok" hands the
// picker's colour to the swatch's callback, which writes it to centrald
// through the colour handler; "Abbrechen" writes nothing. Either way the
// appearance panel comes back.
void ServicePagesTest::pickedColourIsWritten()
{
    QFETCH(QString, swatch);
    QFETCH(int, id);
    QFETCH(int, stored);
    QFETCH(QList<int>, sliders);
    QFETCH(int, hueEnd);
    QFETCH(QString, button);
    QFETCH(QStringList, written);

    // Stored before the appearance panel (domain 16) is shown, so the swatch starts on this
    // colour.
    QVERIFY(sim_set_int(m_standIn.sim(), uint16_t(id), uint32_t(stored)));
    select(16);
    QQuickItem *role = item(swatch.toLatin1().constData());
    QTRY_COMPARE(role->property("color").value<QColor>(), QColor(QRgb(stored)));
    // Cleared after the swatch shows the stored colour, so only the picker's own writes are
    // counted.
    sim_journal_clear(m_standIn.sim());
    tap(role);
    QQuickItem *picker = item("colorPicker");
    QVERIFY(picker->isVisible());
    QVERIFY(!item("appearanceMenu")->isVisible());
    QCOMPARE((QList<int>{read("colorSlider", "value").toInt(), read("saturationSlider", "value").toInt(),
                         read("brightnessSlider", "value").toInt()}),
             sliders);
    if (hueEnd >= 0) {
        QQuickItem *hue = item("colorSlider");
        // One pixel inside either end of the slider, so the tap lands on the track and gives 0 or
        // 359.
        tapAt(hue, QPointF(hueEnd == 0 ? 1 : hue->width() - 1, hue->height() / 2));
        QCOMPARE(read("colorSlider", "value").toInt(), hueEnd);
    }
    // The picker's property named by the button column, "confirm" or "cancel", holds that button's
    // item.
    tap(picker->property(button.toLatin1().constData()).value<QQuickItem *>());
    QVERIFY(!picker->isVisible());
    QVERIFY(item("appearanceMenu")->isVisible());
    QStringList values;
    // Each SET_INT of the role's id is collected in order, and every one must come from the user.
    for (const SimRequest &request : m_standIn.requests(IPC_CMD_SET_INT, id)) {
        values << QString::fromStdString(request.value);
        QCOMPARE(request.origin, uint32_t(ORIGIN_USER));
    }
    QCOMPARE(values, written);
    // After a write the swatch follows once the sim reports the new value.
    if (!written.isEmpty())
        QTRY_COMPARE(role->property("color").value<QColor>(), QColor(QRgb(written.first().toUInt())));
}

// The assignment page's own close, with centrald's question open: the host
// puts the DALI page and the domain list back and cancels the
// initialisation, which takes the question away; the menu stays open.
void ServicePagesTest::assignmentPageClosesItself()
{
    // Skipped on the standing cabin's page, which has no assignment page.
    if (QByteArray(m_page) == "SteloServiceMenu")
        QSKIP("the standing cabin's menu has no assignment page");
    select(14);
    tap("initButton");
    QQuickItem *assignment = item("daliAssignmentMenu");
    QTRY_VERIFY(assignment->isVisible());
    QVERIFY(!item("daliManualMenu")->isVisible());
    QVERIFY(!item("serviceMenuDomainList")->isVisible());
    std::string answer;
    // The sim raises a yes/no question, which the assignment page shows in its questionArea.
    QVERIFY(sim_control(m_standIn.sim(), "error daliinit yesno DALI|Leuchtet die Lampe?", &answer));
    QTRY_VERIFY(item("questionArea")->isVisible());
    QSignalSpy closes(menu(), SIGNAL(closeRequested(bool)));
    // Cleared once the question is up, so only the cancel caused by the close is counted.
    sim_journal_clear(m_standIn.sim());
    // Emits the page's own closeRequested signal instead of tapping, to reach the host's handling
    // of it.
    QVERIFY(QMetaObject::invokeMethod(assignment, "closeRequested"));
    QVERIFY(!assignment->isVisible());
    QVERIFY(item("daliManualMenu")->isVisible());
    QVERIFY(item("serviceMenuDomainList")->isVisible());
    const std::vector<SimRequest> cancels = m_standIn.requests(IPC_CMD_TRIGGER_ACTION, SV_DALI_INIT_TUBE_CANCEL);
    // Exactly one cancel, with user origin.
    QCOMPARE(int(cancels.size()), 1);
    QCOMPARE(cancels.front().origin, uint32_t(ORIGIN_USER));
    // The stand-in clears the question in its reaction, after its answer.
    bool asking = true;
    // sim_get_bool returns whether the read worked and writes the flag into asking; the retry ends
    // once SV_ERROR_ACTIVE reads false.
    QTRY_VERIFY(sim_get_bool(m_standIn.sim(), SV_ERROR_ACTIVE, &asking) && !asking);
    // The page's close does not close the menu.
    QCOMPARE(closes.count(), 0);
}

// The video page: a built-in entry has no buttons, a user entry right after it
// only delete; the USB hint gives way to the files; the start button of a
// file, the switches and the picture-time steps ask centrald, minus not
// below 0. The lists on the page change only when centrald reports them.
void ServicePagesTest::videoPage()
{
    Sim *sim = m_standIn.sim();
    // Colon-separated with empty entries: "vyr_intro.webm::clip a.webm:" yields two rows,
    // playstart-0 and playstart-1, since the empty parts make no rows.
    QVERIFY(sim_set_text(sim, SV_VIDEO_PLAYLIST_START, "vyr_intro.webm::clip a.webm:"));
    QVERIFY(sim_set_text(sim, SV_VIDEO_PLAYLIST_END, ""));
    QVERIFY(sim_set_text(sim, SV_VIDEO_USB_FILE_LIST, ""));
    QVERIFY(sim_set_int(sim, SV_VIDEO_PIC_SECONDS_START, 0));
    QVERIFY(sim_set_int(sim, SV_VIDEO_PIC_SECONDS_END, 7));
    QVERIFY(sim_set_bool(sim, SV_VIDEO_PLAY_ON_START, false));
    select(2);
    QVERIFY(item("videoMenu")->isVisible());
    QQuickItem *start = item("playlistStart");
    QTRY_VERIFY(visualChild(start, "playstart-1"));
    QCOMPARE(visualChild(start, "playstart-0")->property("filename").toString(), QStringLiteral("vyr_intro.webm"));
    QCOMPARE(visualChild(start, "playstart-1")->property("filename").toString(), QStringLiteral("clip a.webm"));
    QVERIFY(!visualChild(start, "playstart-2"));
    // Two rows make the start list 120 high, and the empty end list is 0.
    QCOMPARE(start->height(), 120.0);
    QCOMPARE(item("playlistEnd")->height(), 0.0);
    const auto shown = [](QQuickItem *row, const char *name) { return visualChild(row, QLatin1String(name))->isVisible(); };
    QQuickItem *builtIn = visualChild(start, "playstart-0");
    QQuickItem *user = visualChild(start, "playstart-1");
    QVERIFY(!shown(builtIn, "upImage") && !shown(builtIn, "downImage") && !shown(builtIn, "deleteImage"));
    QVERIFY(!shown(builtIn, "divider"));
    QVERIFY(!shown(user, "upImage") && !shown(user, "downImage") && shown(user, "deleteImage"));
    QVERIFY(shown(user, "divider"));

    QVERIFY(item("usbHint")->isVisible());
    QVERIFY(!item("usbCaptions")->isVisible());
    // With no USB files the hint alone keeps the box 180 high.
    QCOMPARE(item("usb")->height(), 180.0);
    std::string answer;
    // The \x20 in the command stands for the space in "b c.png"; that name shows up in the row and
    // in the request below.
    QVERIFY(sim_control(sim, "video-usb new.webm b\\x20c.png", &answer));
    QTRY_VERIFY(visualChild(item("usb"), "usbfile-1"));
    QVERIFY(!item("usbHint")->isVisible());
    QVERIFY(item("usbCaptions")->isVisible());
    // Two files add 2 * 56 to the hint's 180.
    QCOMPARE(item("usb")->height(), 180.0 + 2 * 56);

    sim_journal_clear(sim);
    tap(visualChild(visualChild(item("usb"), "usbfile-1"), "startImage"));
    QVERIFY(sim_journal_wait(sim, IPC_CMD_SET_STRING, SV_VIDEO_PLAYLIST_START_ADD, 1, 2000));
    const std::vector<SimRequest> adds = m_standIn.requests(IPC_CMD_SET_STRING, SV_VIDEO_PLAYLIST_START_ADD);
    QCOMPARE(QString::fromStdString(adds.front().value), QStringLiteral("b c.png"));
    QCOMPARE(adds.front().origin, uint32_t(ORIGIN_USER));
    // The third row appears only after the sim reports the longer list, not at the tap.
    QTRY_VERIFY(visualChild(start, "playstart-2"));
    QCOMPARE(visualChild(start, "playstart-2")->property("filename").toString(), QStringLiteral("b c.png"));

    // Rows are made anew from each reported list.
    tap(visualChild(visualChild(start, "playstart-1"), "deleteImage"));
    QVERIFY(sim_journal_wait(sim, IPC_CMD_SET_STRING, SV_VIDEO_PLAYLIST_START_DELETE, 1, 2000));
    QCOMPARE(m_standIn.requests(IPC_CMD_SET_STRING, SV_VIDEO_PLAYLIST_START_DELETE).front().value,
             std::string("clip a.webm"));

    // Reads a touch area that the row item exposes as a property.
    const auto area = [this](const char *row, const char *name) {
        return item(row)->property(name).value<QQuickItem *>();
    };
    sim_journal_clear(sim);
    // Start at 0: minus sends nothing. End at 7: minus sends 6. Start plus then sends 1. The
    // play-on-start switch, from false, sends "1".
    tap(area("picSecondsStart", "minusArea"));
    tap(area("picSecondsEnd", "minusArea"));
    tap(area("picSecondsStart", "plusArea"));
    tap(item("playOnStart"));
    // The switch is the last tap, so once its request is in, the earlier steps' requests are
    // checked too.
    QVERIFY(sim_journal_wait(sim, IPC_CMD_SET_BOOL, SV_VIDEO_PLAY_ON_START, 1, 2000));
    QCOMPARE(m_standIn.requests(IPC_CMD_SET_BOOL, SV_VIDEO_PLAY_ON_START).front().value, std::string("1"));
    const std::vector<SimRequest> starts = m_standIn.requests(IPC_CMD_SET_INT, SV_VIDEO_PIC_SECONDS_START);
    QCOMPARE(int(starts.size()), 1);
    QCOMPARE(starts.front().value, std::string("1"));
    const std::vector<SimRequest> ends = m_standIn.requests(IPC_CMD_SET_INT, SV_VIDEO_PIC_SECONDS_END);
    QCOMPARE(int(ends.size()), 1);
    QCOMPARE(ends.front().value, std::string("6"));
}

void ServicePagesTest::videoRowsSendTheirFile_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("file");

    // With the lists set in the test, playstart-2 is "c d.webm" and playstart-1 is "b.webm".
    // playend-0 is "e.webm", playend-1 "f g.png", and usbfile-1 is "new b.webm".
    QTest::newRow("start, up") << "playlistStart" << "playstart-2" << "upImage"
                               << int(SV_VIDEO_PLAYLIST_START_MOVE_UP) << "c d.webm";
    QTest::newRow("start, down") << "playlistStart" << "playstart-1" << "downImage"
                                 << int(SV_VIDEO_PLAYLIST_START_MOVE_DOWN) << "b.webm";
    QTest::newRow("end, up") << "playlistEnd" << "playend-1" << "upImage" << int(SV_VIDEO_PLAYLIST_END_MOVE_UP)
                             << "f g.png";
    QTest::newRow("end, down") << "playlistEnd" << "playend-0" << "downImage" << int(SV_VIDEO_PLAYLIST_END_MOVE_DOWN)
                               << "e.webm";
    QTest::newRow("end, delete") << "playlistEnd" << "playend-1" << "deleteImage"
                                 << int(SV_VIDEO_PLAYLIST_END_DELETE) << "f g.png";
    QTest::newRow("end, add") << "usb" << "usbfile-1" << "endImage" << int(SV_VIDEO_PLAYLIST_END_ADD) << "new b.webm";
}

// A row's button sends that row's file name, once, with origin 1.
void ServicePagesTest::videoRowsSendTheirFile()
{
    QFETCH(QString, box);
    QFETCH(QString, row);
    QFETCH(QString, button);
    QFETCH(int, id);
    QFETCH(QString, file);

    Sim *sim = m_standIn.sim();
    // Set on every row, so that edits made by earlier rows do not remain.
    QVERIFY(sim_set_text(sim, SV_VIDEO_PLAYLIST_START, "vyr_a.webm:b.webm:c d.webm"));
    QVERIFY(sim_set_text(sim, SV_VIDEO_PLAYLIST_END, "e.webm:f g.png"));
    std::string answer;
    QVERIFY(sim_control(sim, "video-usb new.webm new\\x20b.webm", &answer));
    select(2);
    // The lists as set here, not as an earlier edit left them.
    const auto shownRow = [&]() { return visualChild(item(box.toLatin1().constData()), row); };
    QTRY_VERIFY(shownRow() && shownRow()->property("filename").toString() == file);
    // Waits until both lists are fully built, so the tap hits a row made from the lists above.
    QTRY_VERIFY(visualChild(item("playlistStart"), "playstart-2"));
    QTRY_VERIFY(visualChild(item("playlistEnd"), "playend-1"));
    QQuickItem *target = visualChild(shownRow(), button);
    QVERIFY(target);
    sim_journal_clear(sim);
    tap(target);
    QVERIFY(sim_journal_wait(sim, IPC_CMD_SET_STRING, uint16_t(id), 1, 2000));
    // Leaves 100 ms for a second request to arrive before counting exactly one.
    QTest::qWait(100);
    const std::vector<SimRequest> requests = m_standIn.requests(IPC_CMD_SET_STRING, id);
    QCOMPARE(int(requests.size()), 1);
    QCOMPARE(QString::fromStdString(requests.front().value), file);
    QCOMPARE(requests.front().origin, uint32_t(ORIGIN_USER));
}

void ServicePagesTest::eachControlSendsItsRequest_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("value");

    const int action = IPC_CMD_TRIGGER_ACTION;
    // A name holding a dot is an item and one of its properties: "restartButton.touchArea" taps
    // the item held by restartButton's touchArea.
    QTest::newRow("restart") << "restartButton.touchArea" << action << int(SV_SYSTEM_RESTART) << "";
    QTest::newRow("factory reset") << "factoryResetButton.touchArea" << action << int(SV_FACTORY_DEFAULTS_RESET)
                                   << "";
    QTest::newRow("service mode") << "serviceModeSwitch" << int(IPC_CMD_SET_BOOL) << int(SV_SERVICE_MODE) << "1";
    QTest::newRow("without tanning") << "serviceModeWithoutTanningSwitch" << int(IPC_CMD_SET_BOOL)
                                     << int(SV_SERVICE_MODE_WITHOUT_TANNING) << "1";
    // The four UV buttons share one id and differ in the value: UV-A body 0, face 1, UV-B body 2,
    // face 3.
    QTest::newRow("UV-A body") << "uvaBodyButton" << int(IPC_CMD_SET_INT) << int(SV_DALI_TEST_UV) << "0";
    QTest::newRow("UV-A face") << "uvaFaceButton" << int(IPC_CMD_SET_INT) << int(SV_DALI_TEST_UV) << "1";
    QTest::newRow("UV-B body") << "uvbBodyButton" << int(IPC_CMD_SET_INT) << int(SV_DALI_TEST_UV) << "2";
    QTest::newRow("UV-B face") << "uvbFaceButton" << int(IPC_CMD_SET_INT) << int(SV_DALI_TEST_UV) << "3";
    QTest::newRow("skin sensor") << "sensorButton" << action << int(SV_SENSOR_CALIBRATE) << "";
    QTest::newRow("log to USB") << "logToUsbButton" << action << int(SV_LOG_TO_USB_WRITE) << "";
}

// One tap, one request with origin 1.
void ServicePagesTest::eachControlSendsItsRequest()
{
    QFETCH(QString, control);
    QFETCH(int, command);
    QFETCH(int, id);
    QFETCH(QString, value);

    // A fitted skin sensor makes sensorSection show on domain 13, and the wait below depends on
    // it.
    sim_set_int(m_standIn.sim(), SV_PILL_SENSOR, 1);
    select(13);
    QTRY_VERIFY(read("sensorSection", "visible").toBool());
    const QStringList path = control.split(QLatin1Char('.'));
    QQuickItem *target = item(path.first().toLatin1().constData());
    // Only the first and last parts of the name are used, so a name holds at most one dot.
    if (path.size() > 1)
        target = target->property(path.last().toLatin1().constData()).value<QQuickItem *>();
    sim_journal_clear(m_standIn.sim());
    tap(target);
    QVERIFY(sim_journal_wait(m_standIn.sim(), uint16_t(command), id, 1, 2000));
    // Lets a duplicate request arrive before the count of exactly one.
    QTest::qWait(100);
    const std::vector<SimRequest> requests = m_standIn.requests(uint16_t(command), id);
    QCOMPARE(int(requests.size()), 1);
    QCOMPARE(QString::fromStdString(requests.front().value), value);
    QCOMPARE(requests.front().origin, uint32_t(ORIGIN_USER));
}

// A control of the preselection page (domain 3) or of the UV level page
// (domain 9), with that page shown on a cabin that has every device the
// pages offer: audio with voice guidance, air conditioning, aroma, aqua
// cool, a feet fan and the skin sensor, each one selectable.
QQuickItem *ServicePagesTest::settingControl(int domain, const QString &control)
{
    Sim *sim = m_standIn.sim();
    // Fan configuration 7 includes the feet-fan bit 4, which feetFanStepperInertWithoutFeetFans
    // clears.
    for (const char *line : {"set SV_VOICE_SELECTABLE 1", "set SV_PILL_AIRCON_AVAILABLE 1", "set SV_AIRCON_SELECTABLE 1",
                             "set SV_PILL_AROMA_AVAILABLE 1", "set SV_AROMA_SELECTABLE 1",
                             "set SV_PILL_AQUA_COOL_AVAILABLE 1", "set SV_AQUA_COOL_SELECTABLE 1",
                             "set SV_PILL_FAN_CONFIGURATION 7", "set SV_PILL_SENSOR 1"}) {
        std::string answer;
        // qFatal stops the whole run, because QVERIFY returns without a value and cannot be used
        // in a function that returns a pointer.
        if (!sim_control(sim, line, &answer))
            qFatal("%s: %s", line, answer.c_str());
    }
    select(domain);
    // Any domain other than 3 is taken to be the UV level page, so only 3 and 9 make sense here.
    QQuickItem *page = item(domain == 3 ? "preselectionMenu" : "uvLevelMenu");
    QQuickItem *found = visualChild(page, control);
    // An unknown control name also stops the whole run rather than the row.
    if (!found)
        qFatal("no item %s", qPrintable(control));
    return found;
}

void ServicePagesTest::settingSwitchWritesTheNegation_data()
{
    QTest::addColumn<int>("domain");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("id");

    QTest::newRow("Voice") << 3 << "voiceSwitch" << 174;
    QTest::newRow("Klimaanlage") << 3 << "airconSwitch" << 133;
    QTest::newRow("Aroma") << 3 << "aromaSwitch" << 107;
    QTest::newRow("Reinigungshinweis anzeigen") << 3 << "cleanHintSwitch" << 393;
    QTest::newRow("Sensor HSI-Validierung") << 9 << "hsiSwitch" << 469;
    QTest::newRow("Sensor Demomodus") << 9 << "demoSwitch" << 470;
    QTest::newRow("Sensor RGB-Anzeige") << 9 << "rgbSwitch" << 459;
}

// Off, then on again: each tap one request with origin 1, and the switch
// moves when centrald reports the value.
void ServicePagesTest::settingSwitchWritesTheNegation()
{
    QFETCH(int, domain);
    QFETCH(QString, control);
    QFETCH(int, id);

    QQuickItem *target = settingControl(domain, control);
    QTRY_VERIFY(target->isVisible());
    tapSwitchOffAndOn(m_standIn, target, uint16_t(id), [this](QQuickItem *touched) { tap(touched); });
}

void ServicePagesTest::settingStepperWritesOneStep_data()
{
    QTest::addColumn<int>("domain");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("id");

    QTest::newRow("Voreinstellung Körperlüfter") << 3 << "bodyFanStepper" << 142;
    QTest::newRow("Voreinstellung Gesichtslüfter") << 3 << "faceFanStepper" << 139;
    QTest::newRow("Voreinstellung Fußlüfter") << 3 << "feetFanStepper" << 145;
    QTest::newRow("Lüfterstufe") << 3 << "runOnLevelStepper" << 150;
    QTest::newRow("Gesichtsbräuner") << 9 << "faceStepper" << 77;
    QTest::newRow("Maximale Besonnungszeit") << 9 << "maxTimeStepper" << 55;
    QTest::newRow("Sensor Besonnungszeit") << 9 << "sensorTimeStepper" << 56;
}

// From 3, minus writes 2, and once centrald reports it, plus writes 3.
void ServicePagesTest::settingStepperWritesOneStep()
{
    QFETCH(int, domain);
    QFETCH(QString, control);
    QFETCH(int, id);

    Sim *sim = m_standIn.sim();
    QQuickItem *stepper = settingControl(domain, control);
    QTRY_VERIFY(stepper->isVisible());
    const auto area = [stepper](const char *name) { return stepper->property(name).value<QQuickItem *>(); };
    // 3 is set first so that both steps can be taken, and the plus area must be enabled at 3
    // before the test goes on.
    QVERIFY(sim_set_int(sim, uint16_t(id), 3));
    QTRY_COMPARE(stepper->property("value").toString(), QStringLiteral("3"));
    QTRY_VERIFY(area("plusArea")->property("enabled").toBool());
    sim_journal_clear(sim);
    tap(area("minusArea"));
    // The minus tap leads to one write, and the stepper shows 2 only once the sim reports it back.
    QVERIFY(sim_journal_wait(sim, IPC_CMD_SET_INT, id, 1, STEP_TIMEOUT_MS));
    QTRY_COMPARE(stepper->property("value").toString(), QStringLiteral("2"));
    tap(area("plusArea"));
    // Two writes in all once plus has been tapped, with the stepper reporting from 2.
    QVERIFY(sim_journal_wait(sim, IPC_CMD_SET_INT, id, 2, STEP_TIMEOUT_MS));
    expectTwoUserWrites(m_standIn, IPC_CMD_SET_INT, uint16_t(id), "2", "3");
}

void ServicePagesTest::aquaCoolBoxWritesTheLevel_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("written");

    // Stored 0, choosing index 2 writes "2"; stored 3, choosing "Aus" (index 0) writes "0".
    QTest::newRow("Level 2") << 0 << 2 << "2";
    QTest::newRow("Aus") << 3 << 0 << "0";
}

// An entry of "Aus", "Level 1" to "Level 3" touched in the open list: its
// index written with origin 1; the box shows it once centrald reports it.
void ServicePagesTest::aquaCoolBoxWritesTheLevel()
{
    QFETCH(int, stored);
    QFETCH(int, chosen);
    QFETCH(QString, written);

    // Skipped on the standing cabin's page, whose open lists are turned.
    if (QByteArray(m_page) == "SteloServiceMenu")
        QSKIP("the standing cabin's lists open turned, for a page this host does not turn");
    Sim *sim = m_standIn.sim();
    QQuickItem *combo = settingControl(3, QStringLiteral("aquaCombo"));
    QTRY_VERIFY(combo->isVisible());
    // The box's currentIndex follows the stored value, so the row starts from the stored index.
    QVERIFY(sim_set_int(sim, 119, uint32_t(stored)));
    QTRY_COMPARE(combo->property("currentIndex").toInt(), stored);
    QTRY_VERIFY(combo->isEnabled());
    sim_journal_clear(sim);
    revealItem(combo);
    chooseEntry(combo, chosen);
    QVERIFY(sim_journal_wait(sim, IPC_CMD_SET_INT, 119, 1, STEP_TIMEOUT_MS));
    const std::vector<SimRequest> writes = m_standIn.requests(IPC_CMD_SET_INT, 119);
    QCOMPARE(int(writes.size()), 1);
    QCOMPARE(QString::fromStdString(writes.front().value), written);
    QCOMPARE(writes.front().origin, uint32_t(ORIGIN_USER));
    // The box moves to the chosen index only once the sim reports it.
    QTRY_COMPARE(combo->property("currentIndex").toInt(), chosen);
}

// Without the feet-fan bit (4) in the fan configuration the row is drawn at
// half opacity and its buttons send nothing: the body fan's plus tapped
// after them is the only write.
void ServicePagesTest::feetFanStepperInertWithoutFeetFans()
{
    Sim *sim = m_standIn.sim();
    QQuickItem *feet = settingControl(3, QStringLiteral("feetFanStepper"));
    QQuickItem *body = item("bodyFanStepper");
    QTRY_VERIFY(feet->isVisible());
    // 3 is bits 1 and 2, without the feet-fan bit 4.
    QVERIFY(sim_set_int(sim, SV_PILL_FAN_CONFIGURATION, 3));
    QQuickItem *plus = feet->property("plusArea").value<QQuickItem *>();
    // A touch area's own "enabled", not the item's.
    QTRY_VERIFY(!plus->property("enabled").toBool());
    // As drawn within the row: label, value and both buttons.
    const auto drawnAt = [feet](QQuickItem *part) {
        qreal opacity = 1;
        for (; part != feet; part = part->parentItem())
            opacity *= part->opacity();
        return opacity;
    };
    for (QQuickItem *part : {visualChild(feet, QStringLiteral("rowLabel")), visualChild(feet, QStringLiteral("rowValue")),
                             feet->property("minusButton").value<QQuickItem *>(),
                             feet->property("plusButton").value<QQuickItem *>()})
        QCOMPARE(drawnAt(part), 0.5);
    sim_journal_clear(sim);
    tap(feet->property("minusArea").value<QQuickItem *>());
    tap(plus);
    // The body fan (142) is tapped last as a marker: once its write is in, a total of one SET_INT
    // shows that the feet fan (145) sent nothing.
    tap(body->property("plusArea").value<QQuickItem *>());
    QVERIFY(sim_journal_wait(sim, IPC_CMD_SET_INT, 142, 1, STEP_TIMEOUT_MS));
    QCOMPARE(sim_journal_count(sim, IPC_CMD_SET_INT, 145), 0);
    QCOMPARE(sim_journal_count(sim, IPC_CMD_SET_INT), 1);
}

// The T73 row asks for the LED firmware page, which the standing cabin has not.
void ServicePagesTest::ledFirmwareRowOnT73Cabins()
{
    select(13);
    QVERIFY(!item("tubeFirmwareRow")->isVisible());
    // Display type 4 brings the firmware row; 2, as set at start, takes it away again.
    sim_set_int(m_standIn.sim(), SV_PILL_OUTDISPLAY_TYPE, 4);
    QTRY_VERIFY(item("tubeFirmwareRow")->isVisible());
    tap(item("tubeFirmwareButton"));
    // On ServiceMenu the button opens the LED firmware page and misc hides; on the standing page
    // misc stays.
    const bool landscape = QByteArray(m_page) == "ServiceMenu";
    QCOMPARE(item("miscServiceMenu")->isVisible(), !landscape);
    if (landscape)
        QVERIFY(item("t73LEDFirmwareMenu")->isVisible());
    sim_set_int(m_standIn.sim(), SV_PILL_OUTDISPLAY_TYPE, 2);
    // Selected again to leave the firmware page before the row is checked.
    select(13);
    QTRY_VERIFY(!item("tubeFirmwareRow")->isVisible());
}

void ServicePagesTest::hardwareCodeAfterThirteenTaps()
{
    select(13);
    QQuickItem *version = item("computerBoardArea");
    // The count is reset so that taps from earlier rows do not add up.
    item("miscServiceMenu")->setProperty("hwVersionClicks", 0);
    // At level 2 a tap does not count.
    login(2);
    tap(version);
    QCOMPARE(read("miscServiceMenu", "hwVersionClicks").toInt(), 0);
    login(3);
    select(13);
    // Twelve taps at level 3 leave the keyboard closed; the thirteenth opens it in mode 0.
    for (int i = 0; i < 12; ++i)
        tap(version);
    QVERIFY(!read("screenKeyboard", "visible").toBool());
    tap(version);
    QVERIFY(read("screenKeyboard", "visible").toBool());
    QCOMPARE(read("screenKeyboard", "mode").toInt(), 0);
    typeAndEnter(QStringLiteral("HW7x"));
    QVERIFY(sim_journal_wait(m_standIn.sim(), IPC_CMD_SET_STRING, SV_HW_CHANGE_CODE, 1, 2000));
    // The typed code is sent, and the journal holds it as "***".
    QCOMPARE(m_standIn.requests(IPC_CMD_SET_STRING, SV_HW_CHANGE_CODE).front().value, std::string("***"));
    // A further tap after the send does not open the keyboard again.
    tap(version);
    QVERIFY(!read("screenKeyboard", "visible").toBool());
    // Reset so that a later run on this page starts counting from 0.
    item("miscServiceMenu")->setProperty("hwVersionClicks", 0);
}

void ServicePagesTest::xCodeIsTypedAndSent()
{
    select(13);
    tap(item("xCodeField"));
    // The X-code field opens the keyboard in mode 1.
    QCOMPARE(read("screenKeyboard", "mode").toInt(), 1);
    typeAndEnter(QStringLiteral("90817"));
    QObject *input = read("xCodeField", "input").value<QObject *>();
    // Five digits are shown as five stars.
    QCOMPARE(input->property("displayText").toString(), QStringLiteral("*****"));
    tap(item("xCodeButton"));
    QVERIFY(sim_journal_wait(m_standIn.sim(), IPC_CMD_SET_STRING, SV_XCODE, 1, 2000));
    QCOMPARE(m_standIn.requests(IPC_CMD_SET_STRING, SV_XCODE).front().origin, uint32_t(ORIGIN_USER));
    // The field is empty after the send.
    QCOMPARE(read("xCodeField", "text").toString(), QString());
}

// centrald's echo fills the first field; a differing repeat sends nothing.
void ServicePagesTest::serviceCodeRepeatMustMatch()
{
    select(13);
    // The level 2 button opens the change page with the level 2 hint.
    tap(item("level2Button"));
    QVERIFY(item("serviceCodeChangeMenu")->isVisible());
    QCOMPARE(read("hint1", "text").toString(), QStringLiteral("Änderung des Service Codes Level 2"));
    // The first check of a typed code is refused.
    sim_add_fault(m_standIn.sim(), {SIM_FAULT_ERROR, IPC_CMD_SET_STRING, SV_SERVICE_CODE_VALIDATION});
    tap(item("mouseArea1"));
    typeAndEnter(QStringLiteral("6060"));
    QVERIFY(m_warnings.join(QLatin1Char('\n')).contains(QStringLiteral("Fehler beim Prüfen des Servicecodes")));
    m_warnings.clear();
    // A failed request closes the keyboard all the same.
    QVERIFY(!read("screenKeyboard", "visible").toBool());
    // After the refusal the first field stays empty and hint3 stays hidden.
    QCOMPARE(read("input1", "text").toString(), QString());
    QVERIFY(!item("hint3")->isVisible());

    // The sim reports the code as if it had accepted it, which fills the first field.
    sim_set_string(m_standIn.sim(), SV_SERVICE_CODE_VALIDATION, "6060");
    QTRY_COMPARE(read("input1", "text").toString(), QStringLiteral("6060"));
    tap(item("mouseArea2"));
    typeAndEnter(QStringLiteral("6061"));
    // A differing repeat shows noMatchHint and writes nothing.
    QVERIFY(item("noMatchHint")->isVisible());
    QCOMPARE(sim_journal_count(m_standIn.sim(), IPC_CMD_SET_STRING, SV_SERVICE_CODE_LEVEL2), 0);
    tap(item("mouseArea2"));
    typeAndEnter(QStringLiteral("6060"));
    // A matching repeat writes the level 2 code and returns to the misc panel.
    QVERIFY(sim_journal_wait(m_standIn.sim(), IPC_CMD_SET_STRING, SV_SERVICE_CODE_LEVEL2, 1, 2000));
    QVERIFY(item("miscServiceMenu")->isVisible());
    QVERIFY(!item("serviceCodeChangeMenu")->isVisible());
    // Cleared so that a later row does not start with the first field filled.
    sim_set_string(m_standIn.sim(), SV_SERVICE_CODE_VALIDATION, "");
}

void ServicePagesTest::downloadRowOffersCheckOrInstall()
{
    select(13);
    // With no downloaded version only the check is offered; install is disabled and drawn at 0.4.
    sim_set_string(m_standIn.sim(), SV_OTA_SOFTWARE_VERSION, "");
    QTRY_VERIFY(item("otaCheckButton")->isVisible());
    QVERIFY(!read("otaInstallButton", "enabled").toBool());
    QCOMPARE(read("otaInstallButton", "opacity").toReal(), 0.4);
    // Any version text hides the check and enables install at full opacity.
    sim_set_string(m_standIn.sim(), SV_OTA_SOFTWARE_VERSION, "9.9.9");
    QTRY_VERIFY(!item("otaCheckButton")->isVisible());
    QVERIFY(read("otaInstallButton", "enabled").toBool());
    QCOMPARE(read("otaInstallButton", "opacity").toReal(), 1.0);
}

void ServicePagesTest::hoursAreTypedOnTheKeyboard()
{
    // Stored in seconds and shown in hours: 7200 / 3600 = 2.
    sim_set_long(m_standIn.sim(), SV_TUBE_OPERATING_TIME, 7200);
    select(10);
    QTRY_COMPARE(read("tubeField", "text").toString(), QStringLiteral("2"));
    tap(item("tubeField"));
    QCOMPARE(read("screenKeyboard", "mode").toInt(), 1);
    QCOMPARE(read("screenKeyboard", "input").value<QObject *>()->property("text").toString(), QStringLiteral("2"));
    // Entering the shown value unchanged writes nothing.
    typeAndEnter(QStringLiteral("2"));
    tap(item("tubeField"));
    // Entering an empty text writes nothing either.
    typeAndEnter(QString());
    // Gives a write 100 ms to arrive before zero writes are checked.
    QTest::qWait(100);
    QCOMPARE(sim_journal_count(m_standIn.sim(), IPC_CMD_SET_LONG), 0);
    tap(item("tubeField"));
    typeAndEnter(QStringLiteral("12"));
    QVERIFY(sim_journal_wait(m_standIn.sim(), IPC_CMD_SET_LONG, SV_TUBE_OPERATING_TIME, 1, 2000));
    // 12 hours are written as 12 * 3600 = 43200 seconds.
    QCOMPARE(m_standIn.requests(IPC_CMD_SET_LONG, SV_TUBE_OPERATING_TIME).front().value, std::string("43200"));
    login(1);
    select(10);
    // At level 1 the field is disabled.
    QVERIFY(!read("tubeField", "enabled").toBool());
}

void ServicePagesTest::statusShowsSuppliesAndHours()
{
    sim_set_int(m_standIn.sim(), SV_PILL_AQUA_COOL_AVAILABLE, 1);
    // Shown as a rounded percentage: 0.456 becomes "46".
    sim_set_float(m_standIn.sim(), SV_AQUA_COOL_PERCENT_LEFT, 0.456f);
    QTRY_COMPARE(read("aquaRow", "value").toString(), QStringLiteral("46"));
    QVERIFY(read("aquaRow", "available").toBool());
    // Display type 4 marks the tubes row unavailable, and type 2 makes it available again.
    sim_set_int(m_standIn.sim(), SV_PILL_OUTDISPLAY_TYPE, 4);
    QTRY_VERIFY(!read("tubesRow", "available").toBool());
    sim_set_int(m_standIn.sim(), SV_PILL_OUTDISPLAY_TYPE, 2);
    QTRY_VERIFY(read("tubesRow", "available").toBool());
}

void ServicePagesTest::logLinesThatDoNotParse()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unreadable log line 2")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unreadable log line 3")));
    call("serviceLogMenu", "fillModel",
         QStringList{QStringLiteral(R"({"date":"05.03.24 14:07:09","level":"Info","msg":"a <b>tag</b>"})"),
                     QStringLiteral("not json"), QStringLiteral(R"({"date":)"),
                     QStringLiteral(R"({"date":"05.03.24 14:08:00","level":"Info"})"),
                     QStringLiteral(R"({"date":1,"msg":"last"})")});
    QObject *view = item("serviceLogListView");
    // Every line gives a row, unreadable ones too, and the view's current index moves to the last
    // of the five.
    QCOMPARE(view->property("count").toInt(), 5);
    QCOMPARE(view->property("currentIndex").toInt(), 4);
    QObject *model = item("serviceLogMenu")->property("logModel").value<QObject *>();
    // Reads one row's roles by name through the model's data, using the index of the name in
    // roleNames.
    auto row = [model](int index) {
        QVariantMap roles;
        for (const char *role : {"dateString", "levelString", "messageString", "last"}) {
            QVariant value;
            QMetaObject::invokeMethod(model, "data", Q_RETURN_ARG(QVariant, value),
                                      Q_ARG(QModelIndex, qobject_cast<QAbstractItemModel *>(model)->index(index, 0)),
                                      Q_ARG(int, qobject_cast<QAbstractItemModel *>(model)->roleNames().key(role)));
            roles[QLatin1String(role)] = value;
        }
        return roles;
    };
    QCOMPARE(row(0)["messageString"].toString(), QStringLiteral("a <b>tag</b>"));
    // A line that does not parse shows "---", "unknown" and a German text.
    QCOMPARE(row(1)["dateString"].toString(), QStringLiteral("---"));
    QCOMPARE(row(1)["levelString"].toString(), QStringLiteral("unknown"));
    QCOMPARE(row(1)["messageString"].toString(), QStringLiteral("Eintrag nicht lesbar"));
    QCOMPARE(row(2)["messageString"].toString(), QStringLiteral("Eintrag nicht lesbar"));
    // Parsed without a message: the row's own default.
    QCOMPARE(row(3)["messageString"].toString(), QStringLiteral("-"));
    QCOMPARE(row(3)["levelString"].toString(), QStringLiteral("Info"));
    // A date that is not a string shows "---", while the message of the same line still shows.
    QCOMPARE(row(4)["dateString"].toString(), QStringLiteral("---"));
    QCOMPARE(row(4)["messageString"].toString(), QStringLiteral("last"));
    // Only the final row has last set.
    QVERIFY(row(4)["last"].toBool());
    QVERIFY(!row(3)["last"].toBool());
    // An empty list empties the view.
    call("serviceLogMenu", "fillModel", QStringList());
    QCOMPARE(view->property("count").toInt(), 0);
}

void ServicePagesTest::networkFollowsTheEquipment_data()
{
    QTest::addColumn<int>("available");
    QTest::addColumn<bool>("connection");
    QTest::addColumn<bool>("list");
    QTest::addColumn<bool>("bluetooth");
    QTest::addColumn<bool>("ethernet");
    QTest::addColumn<QString>("ethernetText");

    // The bits from initTestCase: 1 is Bluetooth only, 4 Wi-Fi only, and 6 = 4 + 2 is Wi-Fi with
    // ethernet.
    QTest::newRow("Bluetooth only") << 1 << false << false << true << false << "Nicht verfügbar";
    QTest::newRow("Wi-Fi only") << 4 << true << true << false << false << "Nicht verfügbar";
    QTest::newRow("Wi-Fi and ethernet") << 6 << true << true << false << true << "Keine Verbindung";
    QTest::newRow("all") << 7 << true << true << true << true << "Keine Verbindung";
}

// What the cabin's connectivity shows, dims and enables on the network page.
void ServicePagesTest::networkFollowsTheEquipment()
{
    QFETCH(int, available);
    QFETCH(bool, connection);
    QFETCH(bool, list);
    QFETCH(bool, bluetooth);
    QFETCH(bool, ethernet);
    QFETCH(QString, ethernetText);

    sim_set_int(m_standIn.sim(), SV_PILL_CONNECTIVITY, available);
    select(4);
    QTRY_COMPARE(read("wlanMenu", "bluetoothFitted").toBool(), bluetooth);
    QTRY_COMPARE(read("wlanMenu", "ethernetFitted").toBool(), ethernet);
    QTRY_COMPARE(read("wlanMenu", "wifiFitted").toBool(), list);
    QCOMPARE(read("connectionSection", "visible").toBool(), connection);
    QCOMPARE(read("networkSection", "visible").toBool(), list);
    QCOMPARE(read("nameField", "enabled").toBool(), bluetooth);
    QCOMPARE(read("txPlusButton", "enabled").toBool(), bluetooth);
    // Controls of a device that is not fitted are drawn at 0.5.
    QCOMPARE(read("txMinusButton", "opacity").toReal(), bluetooth ? 1.0 : 0.5);
    QCOMPARE(read("ethernetButton", "enabled").toBool(), ethernet);
    QCOMPARE(read("ethernetState", "opacity").toReal(), ethernet ? 1.0 : 0.5);
    QCOMPARE(read("ethernetState", "text").toString(), ethernetText);
    // Set back to 7 as in initTestCase, and waited for, so later rows start with every device
    // fitted.
    sim_set_int(m_standIn.sim(), SV_PILL_CONNECTIVITY, 7);
    QTRY_VERIFY(read("wlanMenu", "bluetoothFitted").toBool() && read("wlanMenu", "ethernetFitted").toBool());
}

// Range stops at 1 and 5, and the same name again is not written.
void ServicePagesTest::bluetoothWritesOnlyChanges()
{
    select(4);
    // At 5 the plus button, and at 1 the minus button, write nothing.
    for (const auto &[power, button] : {std::pair{5, "txPlusButton"}, std::pair{1, "txMinusButton"}}) {
        sim_set_int(m_standIn.sim(), SV_BLUETOOTH_TX_POWER, power);
        QTRY_COMPARE(read("txPowerValue", "text").toString(), QString::number(power));
        tap(item(button)->property("touchArea").value<QQuickItem *>());
    }
    sim_set_string(m_standIn.sim(), SV_BLUETOOTH_ADVERTISEMENT_NAME, "Kabine 7");
    QTRY_COMPARE(read("nameField", "text").toString(), QStringLiteral("Kabine 7"));
    tap(item("nameField"));
    QCOMPARE(read("screenKeyboard", "input").value<QObject *>()->property("text").toString(), QStringLiteral("Kabine 7"));
    // Entering the shown name unchanged writes nothing.
    typeAndEnter(QStringLiteral("Kabine 7"));
    // Gives any write 200 ms to show before both counts are checked for zero.
    QTest::qWait(200);
    QCOMPARE(sim_journal_count(m_standIn.sim(), IPC_CMD_SET_INT, SV_BLUETOOTH_TX_POWER), 0);
    QCOMPARE(sim_journal_count(m_standIn.sim(), IPC_CMD_SET_STRING, SV_BLUETOOTH_ADVERTISEMENT_NAME), 0);
    // A step that can be taken is.
    sim_set_int(m_standIn.sim(), SV_BLUETOOTH_TX_POWER, 2);
    QTRY_COMPARE(read("txPowerValue", "text").toString(), QStringLiteral("2"));
    tap(item("txMinusButton")->property("touchArea").value<QQuickItem *>());
    QVERIFY(sim_journal_wait(m_standIn.sim(), IPC_CMD_SET_INT, SV_BLUETOOTH_TX_POWER, 1, 2000));
    QCOMPARE(m_standIn.requests(IPC_CMD_SET_INT, SV_BLUETOOTH_TX_POWER).front().value, std::string("1"));
}

// A refused write shows what centrald holds again at once; an accepted one
// keeps the switch moved until centrald reports the setting.
void ServicePagesTest::refusedNetworkTimeSwitchGoesBack()
{
    sim_set_bool(m_standIn.sim(), SV_NTP, false);
    select(12);
    QTRY_VERIFY(!read("ntpSwitch", "checked").toBool());
    // Refuses the next SET_BOOL of SV_NTP; the refusal adds a warning that is checked and cleared.
    sim_add_fault(m_standIn.sim(), {SIM_FAULT_ERROR, IPC_CMD_SET_BOOL, SV_NTP});
    tap(item("ntpSwitch"));
    QVERIFY(m_warnings.join(QLatin1Char('\n')).contains(QStringLiteral("Fehler beim Setzen der Zeitsynchronisierung über das Netzwerk")));
    m_warnings.clear();
    QVERIFY(!read("ntpSwitch", "checked").toBool());
    // After 200 ms the switch still shows off, so it does not come back to on later.
    QTest::qWait(200);
    QVERIFY(!read("ntpSwitch", "checked").toBool());

    tap(item("ntpSwitch"));
    // A count of 2 includes the refused request, as the journal records refused requests too.
    QVERIFY(sim_journal_wait(m_standIn.sim(), IPC_CMD_SET_BOOL, SV_NTP, 2, 2000));
    QTRY_VERIFY(read("ntpSwitch", "checked").toBool());
    // The switch follows the value the sim reports, even against the last tap.
    sim_set_bool(m_standIn.sim(), SV_NTP, false);
    QTRY_VERIFY(!read("ntpSwitch", "checked").toBool());
}

// English and German, every text of the status and board lists in the
// display's language, those shown through a list too.
void ServicePagesTest::textsFollowTheLanguage()
{
    struct Shown {
        const char *name;
        const char *property;
        QString german;
        QString english;
    };
    const Shown texts[] = {
        {"tubesRow", "label", QStringLiteral("Röhren"), QStringLiteral("Tubes")},
        {"faceRow", "label", QStringLiteral("Gesicht"), QStringLiteral("Face")},
        {"filterRow", "label", QStringLiteral("Luft/Filter"), QStringLiteral("Air/Filter")},
        {"shoulderRow", "label", QStringLiteral("Schulter"), QStringLiteral("Shoulder")},
        {"syslogRow", "label", QStringLiteral("Systemmeldungen"), QStringLiteral("System messages")},
        {"firmwareBoard0", "text", QStringLiteral("Steuerplatine"), QStringLiteral("Control board")},
        {"firmwareBoard1", "text", QStringLiteral("Lüfter-steuerung"), QStringLiteral("Fan control")},
        {"boardRow0", "label", QStringLiteral("Hauptplatine"), QStringLiteral("Main board")},
        {"boardRow2", "label", QStringLiteral("Lüftersteuerung"), QStringLiteral("Fan control")},
    };
    select(13);
    // Language 0 is English and 1 is German.
    for (uint language : {0u, 1u}) {
        sim_set_int(m_standIn.sim(), SV_LANGUAGE, language);
        for (const Shown &shown : texts)
            QTRY_COMPARE(read(shown.name, shown.property).toString(), language ? shown.german : shown.english);
        // The service-code page's hint, whatever level it was last opened for.
        QVERIFY(read("hint1", "text").toString().startsWith(language ? QStringLiteral("Änderung des Service Codes Level ")
                                                                      : QStringLiteral("Change of the service code level ")));
    }
}

// Every domain's panel, for a look at the layout: each picture taken once
// its panel shows, beside the domain list where the page keeps it.
void ServicePagesTest::gallery()
{
    // Indexed by domain id: PANELS[13] is miscServiceMenu, and the 17 entries cover ids 0 to 16.
    static const char *const PANELS[] = {
        "serviceStatusMenu", "dekoLightMenu", "videoMenu", "preselectionMenu", "wlanMenu", "audioMenu",
        "aquaMenu", "aromaMenu", "airconMenu", "uvLevelMenu", "operatingHoursMenu", "languageMenu",
        "dateTimeMenu", "miscServiceMenu", "daliManualMenu", "mqttMenu", "appearanceMenu",
    };
    // Only on ServiceMenu does the domain list stay beside a panel.
    const bool listStays = QByteArray(m_page) == "ServiceMenu";
    // The host window is the engine's first root object.
    auto *window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().first());
    QDir().mkpath(QStringLiteral(SERVICE_GALLERY_DIR));
    for (int id = 0; id <= 16; ++id) {
        QMetaObject::invokeMethod(item("serviceMenuDomainList"), "domainSelected", Q_ARG(int, id));
        QTRY_VERIFY2(item(PANELS[id])->isVisible(), PANELS[id]);
        QTRY_COMPARE(item("serviceMenuDomainList")->isVisible(), listStays);
        // Named after the page and the domain, e.g. "ServiceMenu-3.png" for domain 3.
        const QString path = QStringLiteral(SERVICE_GALLERY_DIR "/%1-%2.png").arg(QLatin1String(m_page)).arg(id);
        // Removed first, so that the size check is made on this run's picture.
        QFile::remove(path);
        QVERIFY(window->grabWindow().save(path));
        QVERIFY(QFileInfo(path).size() > 0);
    }
}

int main(int argc, char **argv)
{
    // ServiceMenu unless SERVICE_PAGE is set.
    const QByteArray page = qEnvironmentVariableIsSet("SERVICE_PAGE") ? qgetenv("SERVICE_PAGE") : "ServiceMenu";
    // Selected before the application and the test object are made. Only "SteloServiceMenu"
    // selects APPLICATION_STELO; any other value selects APPLICATION_T73INNEN.
    Configuration::select(page == "SteloServiceMenu" ? APPLICATION_STELO : APPLICATION_T73INNEN);
    QGuiApplication app(argc, argv);
    ServicePagesTest test(page.constData());
    return QTest::qExec(&test, argc, argv);
}

#include "service_pages_test.moc"
