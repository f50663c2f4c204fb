// An inner display against the stand-in, touched through the X server: the
// warning modal per pending item and its answers, the root's reaction to it,
// the properties menu with the service-code entry, the display-test card,
// and the loss of centrald.
#include <QGuiApplication>
#include <QQmlProperty>
#include <QtTest>
#include <sys/resource.h>

#include "configmenueventhandler.h"
#include "configuration.h"
#include "display_process.h"
#include "patience.h"
#include "tanningeventhandler.h"
#include "pagesdisplay.h"

namespace {

// The icon sources that modalShows and noCommunicationWhileCentraldIsAway compare the modal's icon
// with, as URL strings.
const char *const INFO_ICON = "qrc:/icons/common/dialog-information.svg";
const char *const WARNING_ICON = "qrc:/icons/common/dialog-warning.svg";
const char *const ERROR_ICON = "qrc:/icons/common/dialog-error.svg";
const char *const CLEANING_ICON = "qrc:/icons/common/reinigung.svg";

// The stand-in's value of the other display's service flag on an inner display.
const uint16_t OTHER_FLAG = SV_OUTER_SERVICE_MENU_ACTIVE;

// opened() registers this code with the sim at level 2. WRONG_CODE is never registered, so it
// authenticates to level 0.
const char *const SERVICE_CODE = "4711";
const char *const WRONG_CODE = "9386";

// Reads the VmRSS line of /proc/self/status. Example: "VmRSS:   123456 kB" becomes "123456 kB"
// after mid(6) and trim, then "123456" after the split, so the result is 123456. If the file
// cannot be read or has no such line, the result is -1.
long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Whether the stop hold's timers still run when its button hears that its
// touch was taken away; the button's own handler runs first.
class HoldAtCancel : public QObject
{
    Q_OBJECT
public:
    HoldAtCancel(QObject *stopTimer, QObject *serviceTimer) : m_timers{stopTimer, serviceTimer} {}
    bool running() const
    {
        // Either timer running counts as the hold still going.
        return m_timers[0]->property("running").toBool() || m_timers[1]->property("running").toBool();
    }
    bool canceledSeen = false;
    bool runningAtCancel = false;

public slots:
    void canceled()
    {
        // Both values are taken inside the slot, at the moment of the cancel, so a timer that
        // stops afterwards cannot hide one that was still running then.
        canceledSeen = true;
        runningAtCancel = running();
    }

private:
    // Borrowed from the page, not owned: index 0 is the stop-tanning timer and index 1 is the
    // service timer.
    QObject *m_timers[2];
};

}  // namespace

class InnerPagesTest : public PagesTest
{
    Q_OBJECT

private slots:
    void init();
    void modalShows_data();
    void modalShows();
    void modalInGerman();
    void captionsFollowTheLanguage_data();
    void captionsFollowTheLanguage();
    void answerReachesCentrald_data();
    void answerReachesCentrald();
    void modalLeavesOpenMenusAlone();
    void propertiesMenuClosesAskingToSave();
    void serviceCode_data();
    void serviceCode();
    void propertiesMenuPad();
    void secondFaceLoads();
    void deviceLineAndBluetoothIcon();
    void sensorCheckRow_data();
    void sensorCheckRow();
    void sensorCheckNeedsTwoSecondHold();
    void displayTestCard();
    void stopHoldEndsWithATouchTakenAway();
    void noCommunicationWhileCentraldIsAway();

private:
    void opened() override;
    // Reads the "visible" property of the item named warningModal.
    bool modalVisible() const { return m_display->property("warningModal", "visible").toBool(); }
    QString pageState(const char *page) const { return m_display->pageState(page); }
    QStringList shownButtons() const;
    void raise(const QString &line);
    void enterCode(const QString &code);
};

// Runs when the display has been opened, so the right service code is known to the sim before any
// test enters it.
void InnerPagesTest::opened()
{
    sim_add_auth_code(m_display->sim(), SERVICE_CODE, 2);
}

// Runs before every test. It clears any pending error, turns the other display's flag off and
// waits until the modal is gone. It then returns to the main page and clears the sim's journal, so
// serviceCode's journal scan sees only its own test's traffic.
void InnerPagesTest::init()
{
    m_display->control(QStringLiteral("error-clear"));
    sim_set_bool(m_display->sim(), OTHER_FLAG, false);
    QTRY_VERIFY(!modalVisible());
    m_display->call("switchToMainMenu");
    m_display->waitForPage("main");
    sim_journal_clear(m_display->sim());
}

// Hidden buttons are left out, so a modal without buttons gives an empty list. The order is always
// button 1 before button 2.
QStringList InnerPagesTest::shownButtons() const
{
    QStringList texts;
    for (const char *name : {"warningButton1", "warningButton2"}) {
        if (m_display->property(name, "visible").toBool())
            texts << m_display->property(name, "text").toString();
    }
    return texts;
}

// The lines used here read "error", then type, then user action, then caption and message
// separated by "|".
void InnerPagesTest::raise(const QString &line)
{
    m_display->control(line);
}

// Each row gives an error line plus what the modal should show. "Type 9" shows the error icon,
// "error 0 1" shows the info icon with no buttons, and a user action of 7 shows no buttons. With
// the other display's flag set, the service notice replaces whatever is pending, even a daliinit
// item that is otherwise never shown.
void InnerPagesTest::modalShows_data()
{
    QTest::addColumn<bool>("otherActive");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("buttons");

    QTest::newRow("info confirm") << false << "error info confirm Hinweis|Bitte bestätigen" << true << INFO_ICON
                                  << "Hinweis" << "Bitte bestätigen" << QStringList{"OK"};
    QTest::newRow("warn yesno") << false << "error warn yesno Tür offen|Trotzdem starten?" << true << WARNING_ICON
                                << "Tür offen" << "Trotzdem starten?" << QStringList{"Yes", "No"};
    QTest::newRow("err cancel") << false << "error err cancel Lampe|Röhre defekt" << true << ERROR_ICON << "Lampe"
                                << "Röhre defekt" << QStringList{"Cancel"};
    QTest::newRow("permission reauth") << false << "error permission reauth Zugang|Bitte neu anmelden" << true
                                       << ERROR_ICON << "Zugang" << "Bitte neu anmelden"
                                       << QStringList{"OK", "Log in again..."};
    QTest::newRow("laundry blocksm") << false << "error laundry blocksm Reinigung|Kabine reinigen" << true
                                     << CLEANING_ICON << "Reinigung" << "Kabine reinigen"
                                     << QStringList{"Service menu"};
    QTest::newRow("empty type, block") << false << "error 0 1 Info|Warten" << true << INFO_ICON << "Info" << "Warten"
                                       << QStringList{};
    QTest::newRow("type 9, user 0") << false << "error 9 0 Fehler 9|Unbekannt" << true << ERROR_ICON << "Fehler 9"
                                    << "Unbekannt" << QStringList{};
    QTest::newRow("user 7 blocks") << false << "error warn 7 Achtung|Bitte warten" << true << WARNING_ICON
                                   << "Achtung" << "Bitte warten" << QStringList{};
    QTest::newRow("daliinit hidden") << false << "error daliinit yesno DALI|Röhre 1?" << false << QString()
                                     << QString() << QString() << QStringList{};
    QTest::newRow("markup as typed") << false << "error warn confirm <b>Tür</b> & <i>x</i>|<font color=\"red\">rot</font>"
                                     << true << WARNING_ICON << "<b>Tür</b> & <i>x</i>"
                                     << "<font color=\"red\">rot</font>" << QStringList{"OK"};
    QTest::newRow("other active, nothing pending")
        << true << QString() << true << INFO_ICON << "SERVICE" << "Service menu is active on another display"
        << QStringList{};
    QTest::newRow("other active over a question")
        << true << "error warn yesno Tür offen|Trotzdem?" << true << INFO_ICON << "SERVICE"
        << "Service menu is active on another display" << QStringList{};
    QTest::newRow("other active over daliinit")
        << true << "error daliinit yesno DALI|Röhre 1?" << true << INFO_ICON << "SERVICE"
        << "Service menu is active on another display" << QStringList{};
}

void InnerPagesTest::modalShows()
{
    QFETCH(bool, otherActive);
    QFETCH(QString, line);
    QFETCH(bool, visible);

    // The error is raised before the flag is set, so the "other active" rows check that the notice
    // wins over an item that is already pending.
    if (!line.isEmpty())
        raise(line);
    if (otherActive)
        sim_set_bool(m_display->sim(), OTHER_FLAG, true);
    if (!visible) {
        // Waiting until the handler holds daliinit proves the item arrived. The 300 ms after it
        // give a wrongly opened modal time to appear before visibility is checked.
        QTRY_COMPARE(TanningEventHandler::instance().errorType(), QStringLiteral("daliinit"));
        QTest::qWait(300);
        QVERIFY(!modalVisible());
        return;
    }
    QFETCH(QString, icon);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    QFETCH(QStringList, buttons);
    QTRY_VERIFY(modalVisible());
    // The caption can follow the visibility with a delay, hence a retrying compare here and plain
    // ones after it.
    QTRY_COMPARE(m_display->property("warningCaption", "text").toString(), caption);
    QCOMPARE(m_display->property("warningIcon", "source").toUrl().toString(), icon);
    QCOMPARE(m_display->property("warningMessage", "text").toString(), message);
    // Texts from centrald are never taken as markup.
    QCOMPARE(m_display->property("warningCaption", "textFormat").toInt(), int(Qt::PlainText));
    QCOMPARE(m_display->property("warningMessage", "textFormat").toInt(), int(Qt::PlainText));
    QCOMPARE(shownButtons(), buttons);
    // The data tag names the picture, e.g. "info confirm" becomes "modal-info-confirm".
    m_display->screenshot(QStringLiteral("modal-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
}

// The page texts follow the display language; centrald's texts stay as sent.
void InnerPagesTest::modalInGerman()
{
    // Language 1 is the one whose texts below are German. The language is not reset by init, so
    // the test sets it back to 0 at its end.
    sim_set_int(m_display->sim(), SV_LANGUAGE, 1);
    sim_set_bool(m_display->sim(), OTHER_FLAG, true);
    QTRY_COMPARE(m_display->property("warningMessage", "text").toString(),
                 QStringLiteral("Service Menü auf anderem Display aktiv"));
    QCOMPARE(m_display->property("warningCaption", "text").toString(), QStringLiteral("SERVICE"));
    m_display->screenshot(QStringLiteral("modal-other-display-german"));
    sim_set_bool(m_display->sim(), OTHER_FLAG, false);
    raise(QStringLiteral("error warn yesno Tür offen|Trotzdem starten?"));
    // The buttons are translated while the texts from centrald stay as raised.
    QTRY_COMPARE(shownButtons(), (QStringList{"Ja", "Nein"}));
    raise(QStringLiteral("error permission reauth Zugang|Neu anmelden"));
    QTRY_COMPARE(shownButtons(), (QStringList{"OK", "Neu anmelden..."}));
    raise(QStringLiteral("error laundry blocksm Reinigung|Kabine reinigen"));
    QTRY_COMPARE(shownButtons(), QStringList{"Service-Menü"});
    raise(QStringLiteral("error err cancel Lampe|Röhre defekt"));
    QTRY_COMPARE(shownButtons(), QStringList{"Abbrechen"});
    sim_set_int(m_display->sim(), SV_LANGUAGE, 0);
    // Switching back to 0 re-translates the button of the modal that is already open.
    QTRY_COMPARE(shownButtons(), QStringList{"Cancel"});
}

void InnerPagesTest::captionsFollowTheLanguage_data()
{
    // In these rows, glimora 2 turns button 2 into "Select" and moves "Air"/"Luft" to button 3.
    QTest::addColumn<uint>("glimora");  // 2: the programmes of several cabins (t73multi)
    QTest::addColumn<uint>("language");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("third");
    QTest::newRow("one programme, German") << 0u << 1u << "Luft" << "Komfort";
    QTest::newRow("one programme, English") << 0u << 0u << "Air" << "Comfort";
    QTest::newRow("several, German") << 2u << 1u << "Select" << "Luft";
    QTest::newRow("several, English") << 2u << 0u << "Select" << "Air";
}

// The left bar's captions that depend on the cabin, in the display's language.
void InnerPagesTest::captionsFollowTheLanguage()
{
    QFETCH(uint, glimora);
    QFETCH(uint, language);
    QFETCH(QString, second);
    QFETCH(QString, third);
    uint32_t glimoraBefore = 0;
    // Remembered so the cabin type can be restored afterwards for later tests.
    QVERIFY(sim_get_int(m_display->sim(), SV_PILL_GLIMORA, &glimoraBefore));
    sim_set_int(m_display->sim(), SV_PILL_SENSOR, 1);
    sim_set_int(m_display->sim(), SV_PILL_GLIMORA, glimora);
    sim_set_int(m_display->sim(), SV_LANGUAGE, language);
    QObject *bar = m_display->item("main/sideBarLeft");
    const auto caption = [bar](const char *button) {
        // Each button is an object-valued property of the bar, and its caption is that object's
        // captionText.
        return bar->property(button).value<QObject *>()->property("captionText").toString();
    };
    QTRY_COMPARE(caption("button2"), second);
    QTRY_COMPARE(caption("button3"), third);
    sim_set_int(m_display->sim(), SV_PILL_GLIMORA, glimoraBefore);
    sim_set_int(m_display->sim(), SV_LANGUAGE, 0);
}

void InnerPagesTest::answerReachesCentrald_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("feedback");  // empty: nothing written
    QTest::addColumn<bool>("propertiesMenu");

    // Feedback values by button: OK and Cancel write "1", Yes writes "2" and No writes "3". Both
    // reauth buttons write "1", and "Log in again..." also opens the properties menu. Blocksm
    // writes nothing and only opens the properties menu.
    QTest::newRow("confirm OK") << "error info confirm A|B" << "warningButton1" << "1" << false;
    QTest::newRow("cancel") << "error warn cancel A|B" << "warningButton1" << "1" << false;
    QTest::newRow("yes") << "error warn yesno A|B" << "warningButton1" << "2" << false;
    QTest::newRow("no") << "error warn yesno A|B" << "warningButton2" << "3" << false;
    QTest::newRow("reauth OK") << "error permission reauth A|B" << "warningButton1" << "1" << false;
    QTest::newRow("reauth log in again") << "error permission reauth A|B" << "warningButton2" << "1" << true;
    QTest::newRow("blocksm service menu") << "error laundry blocksm A|B" << "warningButton1" << QString() << true;
}

void InnerPagesTest::answerReachesCentrald()
{
    QFETCH(QString, line);
    QFETCH(QString, button);
    QFETCH(QString, feedback);
    QFETCH(bool, propertiesMenu);

    raise(line);
    QTRY_VERIFY(modalVisible());
    m_display->click(m_display->item(button.toLatin1().constData()));
    // An empty feedback means the button only opens the properties menu, and no feedback may be
    // written for it.
    if (feedback.isEmpty()) {
        QTRY_COMPARE(pageState("propertiesMenuItem"), QStringLiteral("active"));
        QCOMPARE(m_display->requests(IPC_CMD_SET_INT, SV_ERROR_FEEDBACK).size(), size_t(0));
        return;
    }
    // Exactly one answer per click; a second write would fail the compare.
    QTRY_COMPARE(m_display->requests(IPC_CMD_SET_INT, SV_ERROR_FEEDBACK).size(), size_t(1));
    const SimRequest answer = m_display->requests(IPC_CMD_SET_INT, SV_ERROR_FEEDBACK).front();
    QCOMPARE(QString::fromStdString(answer.value), feedback);
    // The answer must be marked as coming from the user.
    QCOMPARE(answer.origin, uint32_t(ORIGIN_USER));
    // The stand-in clears the item on the answer.
    QTRY_VERIFY(!modalVisible());
    QCOMPARE(pageState("propertiesMenuItem"), QString::fromLatin1(propertiesMenu ? "active" : "inactive"));
}

void InnerPagesTest::modalLeavesOpenMenusAlone()
{
    m_display->call("switchToPropertiesMenu");
    QTRY_VERIFY(ConfigMenuEventHandler::instance().active());
    raise(QStringLiteral("error warn confirm Achtung|Tür offen"));
    QTRY_VERIFY(modalVisible());
    // Gives a wrong page switch time to happen before the menu is checked to be still open.
    QTest::qWait(300);
    QCOMPARE(pageState("propertiesMenuItem"), QStringLiteral("active"));
}

void InnerPagesTest::propertiesMenuClosesAskingToSave()
{
    m_display->call("switchToPropertiesMenu");
    m_display->waitForPage("propertiesMenuItem");
    m_display->screenshot(QStringLiteral("properties-menu"));
    m_display->click(m_display->item("propertiesMenuItem/exitText"));
    QTRY_COMPARE(pageState("main"), QStringLiteral("active"));
    QCOMPARE(pageState("propertiesMenuItem"), QStringLiteral("inactive"));
    // Leaving the menu by its exit text triggers exactly one ask-save, sent as the user's. It also
    // sends at least one logout; the logout and authenticate requests are looked up with -1 as id.
    QTRY_COMPARE(m_display->requests(IPC_CMD_TRIGGER_ACTION, SV_SERVICE_MENU_ASK_SAVE).size(), size_t(1));
    QCOMPARE(m_display->requests(IPC_CMD_TRIGGER_ACTION, SV_SERVICE_MENU_ASK_SAVE).front().origin,
             uint32_t(ORIGIN_USER));
    QVERIFY(m_display->requests(IPC_CMD_LOGOUT, -1).size() >= 1);
}

// Requires the properties menu to be open. Each digit picks its key by name, e.g. '4' reads
// numpadButton4.
void InnerPagesTest::enterCode(const QString &code)
{
    QQuickItem *numpad = m_display->item("propertiesMenuItem/numpad");
    for (const QChar digit : code) {
        auto *key = qvariant_cast<QQuickItem *>(QQmlProperty::read(numpad, QStringLiteral("numpadButton") + digit));
        QSignalSpy taken(key, SIGNAL(buttonClicked(int)));
        m_display->click(key);
        // Exactly one click must be taken per press before the next digit.
        QTRY_COMPARE(taken.count(), 1);
        // A key ignores a second press while its 120 ms run, in the page's own time.
        for (QObject *child : key->children()) {
            // Only child timers with a 120 ms interval are waited for; other children are not.
            if (child->property("interval").toInt() == 120)
                QTRY_VERIFY(!child->property("running").toBool());
        }
    }
    // The OK key sends the code once all digits are in.
    m_display->click(qvariant_cast<QQuickItem *>(QQmlProperty::read(numpad, QStringLiteral("numpadButtonOk"))));
}

void InnerPagesTest::serviceCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<uint>("level");

    QTest::newRow("right code") << SERVICE_CODE << 2u;
    QTest::newRow("wrong code") << WRONG_CODE << 0u;
}

void InnerPagesTest::serviceCode()
{
    QFETCH(QString, code);
    QFETCH(uint, level);

    m_display->call("switchToPropertiesMenu");
    m_display->waitForPage("propertiesMenuItem");
    QString out;
    QString err;
    {
        // Both streams are captured only while the code is typed and answered, so the checks below
        // see everything printed then.
        OutputCapture capturedOut(STDOUT_FILENO);
        OutputCapture capturedErr(STDERR_FILENO);
        enterCode(code);
        QTRY_COMPARE(m_display->requests(IPC_CMD_AUTHENTICATE, -1).size(), size_t(1));
        // Leaves time after the authenticate request for the reply, the page switch and any late
        // output.
        QTest::qWait(700);
        out = capturedOut.text();
        err = capturedErr.text();
    }
    // The right code gives level 2 and opens the service page. The wrong one gives 0 and leaves
    // the properties menu open. Either way the config menu stays active.
    QCOMPARE(ConfigMenuEventHandler::instance().authLevel(), level);
    QCOMPARE(pageState("serviceMenuItem"), QString::fromLatin1(level ? "active" : "inactive"));
    QCOMPARE(pageState("propertiesMenuItem"), QString::fromLatin1(level ? "inactive" : "active"));
    QVERIFY(ConfigMenuEventHandler::instance().active());
    // Nothing of the code leaves the display but the request itself.
    QVERIFY2(!out.contains(code), qPrintable(out));
    QVERIFY2(!err.contains(code), qPrintable(err));
    // A keep-alive's count passes every number in time.
    for (const SimRequest &request : sim_journal(m_display->sim())) {
        if (request.command != IPC_CMD_KEEPALIVE)
            QVERIFY2(request.value.find(code.toStdString()) == std::string::npos, request.value.c_str());
    }
    // Logging out keeps the level from carrying over into later tests.
    m_display->call("switchToMainMenu");
    ConfigMenuEventHandler::instance().logout();
}

void InnerPagesTest::propertiesMenuPad()
{
    // The checks of the pad are those of checkPropertiesMenuPad.
    m_display->checkPropertiesMenuPad();
}

// The cabins' path of the second face, else where Debian keeps it.
void InnerPagesTest::secondFaceLoads()
{
    const QString cabin = QStringLiteral("/usr/share/fonts/truetype/DejaVuSans.ttf");
    const QString debian = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    QObject *face = m_display->window()->findChild<QObject *>(QStringLiteral("systemFont"));
    QVERIFY(face);
    // The expected source depends on which file this machine has, checked the same way.
    QCOMPARE(face->property("source").toUrl(), QUrl::fromLocalFile(QFile::exists(cabin) ? cabin : debian));
    // The family name appears once the font has loaded, hence the retry.
    QTRY_COMPARE(face->property("name").toString(), QStringLiteral("DejaVu Sans"));
}

void InnerPagesTest::deviceLineAndBluetoothIcon()
{
    sim_set_int(m_display->sim(), SV_PILL_VARIANT, 123);
    sim_set_int(m_display->sim(), SV_PILL_UV_CODE, 45);
    sim_set_int(m_display->sim(), SV_SERIAL, 98765);
    // An empty peer path must hide the Bluetooth icon.
    sim_set_string(m_display->sim(), SV_BLUETOOTH_PEER_PATH, "");
    m_display->call("switchToPropertiesMenu");
    m_display->waitForPage("propertiesMenuItem");
    // Serial 98765, variant 123 and UV code 45 give "Serial number 98765,  variant 123 / 45", with
    // two blanks after the comma.
    QTRY_COMPARE(m_display->property("propertiesMenuItem/deviceInfo", "text").toString(),
                 QStringLiteral("Serial number 98765,  variant 123 / 45"));
    QTRY_VERIFY(!m_display->property("propertiesMenuItem/bluetoothIcon", "visible").toBool());
    // Setting a peer path shows the icon, and clearing it hides the icon again.
    sim_set_string(m_display->sim(), SV_BLUETOOTH_PEER_PATH, "/org/bluez/hci0/dev_00_11_22_33_44_55");
    QTRY_VERIFY(m_display->property("propertiesMenuItem/bluetoothIcon", "visible").toBool());
    sim_set_string(m_display->sim(), SV_BLUETOOTH_PEER_PATH, "");
    QTRY_VERIFY(!m_display->property("propertiesMenuItem/bluetoothIcon", "visible").toBool());
}

void InnerPagesTest::sensorCheckRow_data()
{
    QTest::addColumn<double>("ageHours");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("indicator");

    // The rows bear out a 48 h window. After 20 h the label reads "in 28h" (48 − 20). After 47.6 h
    // the 0.4 h left shows as 0h. After 48.6 h the check is required and red. A failed result is
    // required and red even after 1 h.
    QTest::newRow("47.6 h, good") << 47.6 << true << "Skin sensor check (in 0h)" << "#00ff00";
    QTest::newRow("20 h, good") << 20.0 << true << "Skin sensor check (in 28h)" << "#00ff00";
    QTest::newRow("48.6 h, good") << 48.6 << true << "Skin sensor check (required)" << "#ff0000";
    QTest::newRow("1 h, failed") << 1.0 << false << "Skin sensor check (required)" << "#ff0000";
}

void InnerPagesTest::sensorCheckRow()
{
    QFETCH(double, ageHours);
    QFETCH(bool, result);
    QFETCH(QString, label);
    QFETCH(QString, indicator);

    sim_set_int(m_display->sim(), SV_PILL_SENSOR, 1);
    sim_set_bool(m_display->sim(), SV_SENSOR_CHECK_STATUS_RESULT, result);
    // The timestamp lies ageHours back from now in seconds, e.g. 20 h gives now − 72000.
    sim_set_long(m_display->sim(), SV_SENSOR_CHECK_TS,
                 uint64_t(QDateTime::currentSecsSinceEpoch() - qint64(ageHours * 3600)));
    m_display->call("switchToPropertiesMenu");
    m_display->waitForPage("propertiesMenuItem");
    QTRY_VERIFY(m_display->property("propertiesMenuItem/sensorLabel", "visible").toBool());
    QTRY_COMPARE(m_display->property("propertiesMenuItem/sensorLabel", "text").toString(), label);
    QCOMPARE(m_display->property("propertiesMenuItem/sensorIndicator", "color").value<QColor>().name(), indicator);
}

void InnerPagesTest::sensorCheckNeedsTwoSecondHold()
{
    sim_set_int(m_display->sim(), SV_PILL_SENSOR, 1);
    m_display->call("switchToPropertiesMenu");
    m_display->waitForPage("propertiesMenuItem");
    QQuickItem *button = m_display->item("propertiesMenuItem/sensorButton/holdButtonFace");
    QTRY_VERIFY(button->isVisible());
    // The hold is measured by the button's own timer, not by the gaps
    // between pointer events, which a busy machine stretches.
    auto *hold = qvariant_cast<QObject *>(m_display->property("propertiesMenuItem/sensorButton", "holdTimer"));
    QVERIFY(hold);
    QCOMPARE(hold->property("interval").toInt(), 2000);
    // A short press starts the timer and its release stops it, without any trigger.
    m_display->press(button);
    QTRY_VERIFY(hold->property("running").toBool());
    m_display->release();
    QTRY_VERIFY(!hold->property("running").toBool());
    QCOMPARE(m_display->requests(IPC_CMD_TRIGGER_ACTION, SV_SENSOR_CHECK_STATUS).size(), size_t(0));
    m_display->press(button);
    QTRY_VERIFY(hold->property("running").toBool());
    // Holding until the timer fires sends exactly one trigger, before the release.
    QTRY_COMPARE(m_display->requests(IPC_CMD_TRIGGER_ACTION, SV_SENSOR_CHECK_STATUS).size(), size_t(1));
    m_display->release();
    QCOMPARE(m_display->requests(IPC_CMD_TRIGGER_ACTION, SV_SENSOR_CHECK_STATUS).front().origin,
             uint32_t(ORIGIN_USER));
}

void InnerPagesTest::displayTestCard()
{
    QQuickItem *card = m_display->item("testCard");
    // The card stays hidden until SV_DISPLAY_TEST_OUT is set.
    QVERIFY(!card->isVisible());
    sim_set_bool(m_display->sim(), SV_DISPLAY_TEST_OUT, true);
    QTRY_VERIFY(card->isVisible());
    const QStringList colours = {"#ffffff", "#000000", "#ff0000", "#00ff00", "#0000ff", "#ffffff"};
    QCOMPARE(card->property("color").value<QColor>().name(), colours[0]);
    m_display->screenshot(QStringLiteral("testcard-white"));
    // Each click moves one colour on. After the sixth, white again, the next click gives black,
    // not the first white: the cycle runs white, black, red, green, blue.
    for (int i = 1; i < colours.size(); ++i) {
        m_display->click(card);
        QTRY_COMPARE(card->property("color").value<QColor>().name(), colours[i]);
        // Apart enough not to make a double click.
        QTest::qWait(450);
    }
    m_display->click(card);
    QTRY_COMPARE(card->property("color").value<QColor>().name(), colours[1]);
    QTest::qWait(450);
    m_display->screenshot(QStringLiteral("testcard-black"));
    // A double click ends the test. It writes false as "0", hides the card and resets it to white.
    m_display->doubleClick(card);
    QTRY_COMPARE(m_display->requests(IPC_CMD_SET_BOOL, SV_DISPLAY_TEST_OUT).size(), size_t(1));
    QCOMPARE(m_display->requests(IPC_CMD_SET_BOOL, SV_DISPLAY_TEST_OUT).front().value, std::string("0"));
    QTRY_VERIFY(!card->isVisible());
    QCOMPARE(card->property("color").value<QColor>().name(), colours[0]);

    // The touch test draws the held path and ends with a double click.
    sim_set_bool(m_display->sim(), SV_TOUCH_TEST_OUT, true);
    QTRY_VERIFY(card->isVisible());
    // In the touch test a drag draws its path, and a single click does not change the colour.
    m_display->drag(card, {{200, 200}, {400, 260}, {600, 200}, {800, 400}});
    m_display->click(card);
    QTest::qWait(450);
    QCOMPARE(card->property("color").value<QColor>().name(), colours[0]);
    m_display->screenshot(QStringLiteral("testcard-touch"));
    const QImage picture = m_display->window()->grabWindow();
    // Card point (500, 230) is the midpoint of the drawn segment from (400, 260) to (600, 200), so
    // it must carry the line colour.
    QCOMPARE(picture.pixelColor(m_display->window()->mapFromGlobal(
                 card->mapToGlobal(QPointF(500, 230)).toPoint())).name(), QStringLiteral("#fec900"));
    m_display->doubleClick(card);
    QTRY_COMPARE(m_display->requests(IPC_CMD_SET_BOOL, SV_TOUCH_TEST_OUT).size(), size_t(1));
    QCOMPARE(m_display->requests(IPC_CMD_SET_BOOL, SV_TOUCH_TEST_OUT).front().value, std::string("0"));
    QTRY_VERIFY(!card->isVisible());
}

// Stops and starts centrald as often as CABIN_SOAK_CYCLES says (default 5):
// the display's own error shows within two seconds each time and goes once
// centrald is back. Prints the times and the memory at start and end.
// Another window taking the focus mid-hold takes the touch away: the stop
// button's hold ends with it, both timers stopped when the button hears of
// the cancel. (How long the window takes to come does not matter: a timer
// that already fired is not running either.)
void InnerPagesTest::stopHoldEndsWithATouchTakenAway()
{
    QQuickWindow *window = m_display->window();
    // The display's window must be active first, so that activating the other window below takes
    // the focus away from it.
    window->requestActivate();
    QTRY_VERIFY(window->isActive());
    QObject *hold = m_display->item("main/stopHold");
    QQuickItem *button = m_display->item("main/sideBarRight/button3");
    QVERIFY(hold && button);
    HoldAtCancel watch(hold->property("longPressStopTanning").value<QObject *>(),
                       hold->property("longPressService").value<QObject *>());
    // connect returns false if the mouse area has no canceled() signal, which fails the test here
    // rather than leaving the watch silent.
    QVERIFY(QObject::connect(button->property("mouseArea").value<QObject *>(), SIGNAL(canceled()), &watch,
                             SLOT(canceled())));

    m_display->press(button);
    QTRY_VERIFY(watch.running());
    QWindow other;
    other.resize(40, 40);
    other.show();
    other.requestActivate();
    // The cancel must have reached the button, and at that moment neither timer may still be
    // running.
    QTRY_VERIFY(watch.canceledSeen);
    QVERIFY(!watch.runningAtCancel);
    QVERIFY(!window->isActive());
    // Closes the other window, releases the pointer and gives the focus back, so later tests start
    // from the same state.
    other.close();
    m_display->release();
    window->requestActivate();
    QTRY_VERIFY(window->isActive());
}

void InnerPagesTest::noCommunicationWhileCentraldIsAway()
{
    // CABIN_SOAK_CYCLES set to a non-number reads as 0, and then the loop does not run.
    const int cycles = qEnvironmentVariableIsSet("CABIN_SOAK_CYCLES") ? qEnvironmentVariableIntValue("CABIN_SOAK_CYCLES") : 5;
    const long startKb = residentKilobytes();
    long firstCycleKb = startKb;
    qint64 slowestShowMs = 0;
    qint64 slowestRecoveryMs = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        QElapsedTimer timer;
        {
            // The outage's error output is captured for the cycle, away from the test log.
            OutputCapture quiet(STDERR_FILENO);
            m_display->standIn().stop();
            timer.start();
            // Each outage must show the modal within 2 s. Recovery may take up to 10 s.
            QTRY_VERIFY_WITH_TIMEOUT(modalVisible(), 2000);
            slowestShowMs = qMax(slowestShowMs, timer.elapsed());
            QCOMPARE(m_display->property("warningCaption", "text").toString(), QStringLiteral("FAILURE"));
            QCOMPARE(m_display->property("warningMessage", "text").toString(),
                     QStringLiteral("No communication with system backend"));
            QCOMPARE(m_display->property("warningIcon", "source").toUrl().toString(), QString(ERROR_ICON));
            // The no-communication modal has no buttons.
            QCOMPARE(shownButtons(), QStringList());
            if (cycle == 0)
                m_display->screenshot(QStringLiteral("modal-no-communication"));
            m_display->standIn().restart();
            timer.start();
            QTRY_VERIFY_WITH_TIMEOUT(!modalVisible(), 10000);
            slowestRecoveryMs = qMax(slowestRecoveryMs, timer.elapsed());
        }
        // Memory after the first cycle is the baseline, so allocations made only the first time do
        // not count as growth at the end.
        if (cycle == 0)
            firstCycleKb = residentKilobytes();
    }
    // Adds the service code again, as opened() does, after the restarts.
    sim_add_auth_code(m_display->sim(), SERVICE_CODE, 2);
    const long endKb = residentKilobytes();
    printf("centrald away %d times: error shown after at most %lld ms, gone after at most %lld ms; "
           "RSS %ld kB at the start, %ld kB after the first time, %ld kB at the end (%+ld kB since the first)\n",
           cycles, static_cast<long long>(slowestShowMs), static_cast<long long>(slowestRecoveryMs), startKb,
           firstCycleKb, endKb, endKb - firstCycleKb);
    // Flushes at once so the summary is not held in the buffer behind later output.
    fflush(stdout);
}

int main(int argc, char **argv)
{
    // The test class, and the display it drives through m_display, are set up and run by
    // runPagesTest.
    return runPagesTest<InnerPagesTest>(argc, argv);
}

#include "inner_pages_test.moc"
