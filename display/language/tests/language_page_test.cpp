// The language page on real handlers over the stand-in's socket: every
// choice writes its statevals with origin 1, and a new display language,
// chosen here or elsewhere, re-translates every text on screen at once.
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "audioeventhandler.h"
#include "client.h"
#include "coretest.h"
#include "patience.h"
#include "visual_tree.h"
#include "window_touch.h"
#include "handler_host.h"
#include "languagemenueventhandler.h"
#include "videomenueventhandler.h"

namespace {

// The page, and a schedule row for a shared widget's texts.
const char *const HOST_ITEMS = R"(
    LanguageMenu { objectName: "page"; width: 860; height: 620 }
    TimeSchedule { objectName: "scheduleRow"; y: 640 }
)";

struct Write {
    uint16_t id;
    std::string value;
    uint32_t origin;
};

}  // namespace

// Each test starts from init's state: all three languages German (1), the second box shown, an
// empty journal and no faults. Cleanup then fails any test that left a warning in m_warnings,
// which loadOnHandlers fills.
class LanguagePageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase()
    {
        keepLibrariesLoaded();
        QVERIFY(endRefreshThread(EventHandlerManager::instance(), m_standIn));
    }
    void init();
    void cleanup();
    void startsInTheStoredLanguage();
    void choiceWritesItsLanguages_data();
    void choiceWritesItsLanguages();
    void mixedLanguagesShowNoCommonChoice();
    void failedWriteLeavesTheOthers();
    void refusedChoiceIsNotShown_data();
    void refusedChoiceIsNotShown();
    void newLanguageRetranslatesEveryText();
    void optionsButtonShowsTheSecondBox();
    void scrollBarOnlyWhenNeeded();
    void gallery();

private:
    QQuickItem *item(const char *name) const;
    QString text(const char *name) const { return item(name)->property("text").toString(); }
    int currentIndex(const char *name) const { return item(name)->property("currentIndex").toInt(); }
    void setLanguages(uint display, uint voice, uint video);
    std::vector<Write> languageWrites() const;
    void choose(const char *box, int index) { chooseEntry(item(box), index); }

    StandIn m_standIn;
    QQmlApplicationEngine m_engine;
    QStringList m_warnings;
};

QQuickItem *LanguagePageTest::item(const char *name) const
{
    return windowItem(m_engine, name);
}

// As if set on the other display: stored and notified.
void LanguagePageTest::setLanguages(uint display, uint voice, uint video)
{
    sim_set_int(m_standIn.sim(), SV_LANGUAGE, display);
    sim_set_int(m_standIn.sim(), SV_VOICE_LANGUAGE, voice);
    sim_set_int(m_standIn.sim(), SV_VIDEO_LANGUAGE, video);
    // Polls until each handler holds the new value, so callers may check the page right after this
    // returns.
    QTRY_COMPARE(LanguageMenuEventHandler::instance().language(), display);
    QTRY_COMPARE(AudioEventHandler::instance().voiceLang(), voice);
    QTRY_COMPARE(VideoMenuEventHandler::instance().videoLang(), video);
}

std::vector<Write> LanguagePageTest::languageWrites() const
{
    // Collects the SET_INT requests with ids from SV_LANGUAGE to SV_VIDEO_LANGUAGE inclusive, in
    // the order the journal holds them, so tests can compare ids position by position.
    std::vector<Write> writes;
    for (const SimRequest &request : m_standIn.requests(IPC_CMD_SET_INT)) {
        if (request.id >= SV_LANGUAGE && request.id <= SV_VIDEO_LANGUAGE)
            writes.push_back({request.id, request.value, request.origin});
    }
    return writes;
}

void LanguagePageTest::initTestCase()
{
    // Stored before the page loads, so the handlers read German when they are created and the
    // first test sees it without any change notice.
    sim_set_int(m_standIn.sim(), SV_LANGUAGE, 1, 0);
    sim_set_int(m_standIn.sim(), SV_VOICE_LANGUAGE, 1, 0);
    sim_set_int(m_standIn.sim(), SV_VIDEO_LANGUAGE, 1, 0);
    loadOnHandlers(m_engine, hostWindow(HOST_ITEMS), &m_warnings);
}

void LanguagePageTest::init()
{
    // Undoes the previous test's language changes and waits for the caption, so the page has
    // caught up before the journal is cleared.
    setLanguages(1, 1, 1);
    QTRY_COMPARE(text("caption"), QStringLiteral("Spracheinstellung"));
    // Shows the second box so the voice and video boxes can be found and chosen.
    item("page")->setProperty("moreOptions", true);
    // Cleared last, so only requests made by the test itself are counted and the init writes above
    // are not.
    sim_journal_clear(m_standIn.sim());
    sim_clear_faults(m_standIn.sim());
}

void LanguagePageTest::cleanup()
{
    QCOMPARE(m_warnings, QStringList());
    m_warnings.clear();
}

void LanguagePageTest::startsInTheStoredLanguage()
{
    QCOMPARE(text("caption"), QStringLiteral("Spracheinstellung"));
    // A box's index equals the language number, so German (1) is index 1 in every box.
    for (const char *box : {"allLanguageComboBox", "languageComboBox", "voiceLangComboBox", "videoLangComboBox"})
        QCOMPARE(currentIndex(box), 1);
    QCOMPARE(item("voiceLangComboBox")->property("count").toInt(), 10);
    QCOMPARE(item("languageComboBox")->property("displayText").toString(), QStringLiteral("Deutsch"));
}

void LanguagePageTest::choiceWritesItsLanguages_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QList<uint>>("after");  // display, voice, video

    // Only the "all" box writes all three ids; each of the others writes its own id. E.g. "voice"
    // at index 3 sends SV_VOICE_LANGUAGE "3" and leaves display and video at 1, giving {1, 3, 1}.
    QTest::newRow("all") << "allLanguageComboBox" << 0
                         << QList<int>{SV_LANGUAGE, SV_VOICE_LANGUAGE, SV_VIDEO_LANGUAGE} << QList<uint>{0, 0, 0};
    QTest::newRow("display") << "languageComboBox" << 0 << QList<int>{SV_LANGUAGE} << QList<uint>{0, 1, 1};
    QTest::newRow("voice") << "voiceLangComboBox" << 3 << QList<int>{SV_VOICE_LANGUAGE} << QList<uint>{1, 3, 1};
    QTest::newRow("video") << "videoLangComboBox" << 0 << QList<int>{SV_VIDEO_LANGUAGE} << QList<uint>{1, 1, 0};
}

void LanguagePageTest::choiceWritesItsLanguages()
{
    QFETCH(QString, box);
    QFETCH(int, index);
    QFETCH(QList<int>, ids);
    QFETCH(QList<uint>, after);

    QQuickItem *combo = item(box.toLatin1().constData());
    // Emitting activated stands in for a user's choice. The journal is read right after without
    // waiting, so the requests must already be sent when the call returns.
    QVERIFY(QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, index)));
    const std::vector<Write> writes = languageWrites();
    QCOMPARE(int(writes.size()), ids.size());
    for (int i = 0; i < ids.size(); i++) {
        QCOMPARE(int(writes[i].id), ids[i]);
        // The written value is the chosen index as text, sent with origin 1.
        QCOMPARE(QString::fromStdString(writes[i].value), QString::number(index));
        QCOMPARE(writes[i].origin, 1u);
    }
    QTRY_COMPARE(LanguageMenuEventHandler::instance().language(), after[0]);
    QTRY_COMPARE(AudioEventHandler::instance().voiceLang(), after[1]);
    QTRY_COMPARE(VideoMenuEventHandler::instance().videoLang(), after[2]);
    QTRY_COMPARE(currentIndex("languageComboBox"), int(after[0]));
    QTRY_COMPARE(currentIndex("voiceLangComboBox"), int(after[1]));
    QTRY_COMPARE(currentIndex("videoLangComboBox"), int(after[2]));
    // The common box shows -1 unless all three agree. E.g. the "display" row ends at {0, 1, 1}, so
    // it shows -1.
    const bool equal = after[0] == after[1] && after[1] == after[2];
    QTRY_COMPARE(currentIndex("allLanguageComboBox"), equal ? int(after[0]) : -1);
    // Only the display language turns the page's texts; 0 is English.
    QTRY_COMPARE(text("caption"), after[0] == 0 ? QStringLiteral("Language settings") : QStringLiteral("Spracheinstellung"));
}

void LanguagePageTest::mixedLanguagesShowNoCommonChoice()
{
    // Display and video at 0 with voice at 3 leave no common language, so the common box shows
    // none.
    setLanguages(0, 3, 0);
    QTRY_COMPARE(currentIndex("allLanguageComboBox"), -1);
    choose("allLanguageComboBox", 1);
    // Waited for, since choosing through chooseEntry may not send the requests before it returns.
    QTRY_COMPARE(int(languageWrites().size()), 3);
    for (const Write &write : languageWrites()) {
        QCOMPARE(write.value, std::string("1"));
        QCOMPARE(write.origin, 1u);
    }
    QTRY_COMPARE(currentIndex("allLanguageComboBox"), 1);
    QTRY_COMPARE(text("caption"), QStringLiteral("Spracheinstellung"));
}

void LanguagePageTest::failedWriteLeavesTheOthers()
{
    // The voice write fails, and its handler's translated warning is declared expected.
    sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_SET_INT, SV_VOICE_LANGUAGE});
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QCoreApplication::translate("AudioEventHandler", "Failed to set voice language")));
    QVERIFY(QMetaObject::invokeMethod(item("allLanguageComboBox"), "activated", Q_ARG(int, 0)));
    const std::vector<Write> writes = languageWrites();
    // The failed voice request is still journaled and the video write follows it, so all three
    // appear with video last.
    QCOMPARE(int(writes.size()), 3);
    QCOMPARE(int(writes[2].id), int(SV_VIDEO_LANGUAGE));
    QTRY_COMPARE(VideoMenuEventHandler::instance().videoLang(), 0u);
    QTRY_COMPARE(LanguageMenuEventHandler::instance().language(), 0u);
    // Voice keeps 1 while the others become 0, so the common box shows no choice.
    QCOMPARE(AudioEventHandler::instance().voiceLang(), 1u);
    QTRY_COMPARE(currentIndex("allLanguageComboBox"), -1);
}

void LanguagePageTest::refusedChoiceIsNotShown_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QList<int>>("refused");
    QTest::newRow("all") << "allLanguageComboBox"
                         << QList<int>{SV_LANGUAGE, SV_VOICE_LANGUAGE, SV_VIDEO_LANGUAGE};
    QTest::newRow("display") << "languageComboBox" << QList<int>{SV_LANGUAGE};
    QTest::newRow("voice") << "voiceLangComboBox" << QList<int>{SV_VOICE_LANGUAGE};
    QTest::newRow("video") << "videoLangComboBox" << QList<int>{SV_VIDEO_LANGUAGE};
}

// centrald refuses the choice: the box goes back to the language the
// handlers keep, and still follows them afterwards.
void LanguagePageTest::refusedChoiceIsNotShown()
{
    QFETCH(QString, box);
    QFETCH(QList<int>, refused);
    // Translation context and source text of each handler's failure warning, so the expected
    // message matches whatever translation is loaded.
    const QHash<int, QPair<const char *, const char *>> failures = {
        {SV_LANGUAGE, {"LanguageMenuEventHandler", "Failed to set language setting"}},
        {SV_VOICE_LANGUAGE, {"AudioEventHandler", "Failed to set voice language"}},
        {SV_VIDEO_LANGUAGE, {"VideoMenuEventHandler", "Failed to set video language"}},
    };
    for (int id : refused) {
        sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_SET_INT, id});
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QCoreApplication::translate(failures[id].first, failures[id].second)));
    }
    const QByteArray name = box.toLatin1();
    choose(name.constData(), 0);
    // Every request the choice sent was a refused one, counted against the journal that init
    // cleared.
    QTRY_COMPARE(sim_journal_count(m_standIn.sim(), IPC_CMD_SET_INT), refused.size());
    // The box shows the handlers' value (1, Deutsch) again, not the refused index 0.
    QCOMPARE(currentIndex(name.constData()), 1);
    QCOMPARE(item(name.constData())->property("displayText").toString(), QStringLiteral("Deutsch"));
    setLanguages(0, 0, 0);
    QTRY_COMPARE(currentIndex(name.constData()), 0);
}

// Set elsewhere and reported back: every text turns at once, the page's and
// a shared widget's.
void LanguagePageTest::newLanguageRetranslatesEveryText()
{
    struct Shown {
        const char *name;
        QString german;
        QString english;
    };
    const Shown texts[] = {
        {"caption", QStringLiteral("Spracheinstellung"), QStringLiteral("Language settings")},
        {"languageLabel", QStringLiteral("Sprache"), QStringLiteral("Language")},
        {"optionsText", QStringLiteral("Weniger Optionen"), QStringLiteral("Fewer options")},
        {"labelsLabel", QStringLiteral("Beschriftungen"), QStringLiteral("Labels")},
        {"voiceLabel", QStringLiteral("Voice"), QStringLiteral("Voice")},
        {"videoLabel", QStringLiteral("Video"), QStringLiteral("Video")},
        {"timeLabel", QStringLiteral("Zeit:"), QStringLiteral("Time:")},
        {"onLabel", QStringLiteral("An"), QStringLiteral("On")},
        {"dayLabel1", QStringLiteral("Di"), QStringLiteral("Tu")},
        {"dayLabel6", QStringLiteral("So"), QStringLiteral("Su")},
    };
    // Runs English (0) first, since init left German, so both runs change the language. Only the
    // caption is waited for; the other texts are then compared without waiting, which shows they
    // changed in the same step.
    for (uint language : {0u, 1u}) {
        sim_set_int(m_standIn.sim(), SV_LANGUAGE, language);
        QTRY_COMPARE(text("caption"), language ? texts[0].german : texts[0].english);
        for (const Shown &shown : texts)
            QCOMPARE(text(shown.name), language ? shown.german : shown.english);
    }
}

void LanguagePageTest::optionsButtonShowsTheSecondBox()
{
    // Starts hidden; each touch of the options button toggles the box and its label.
    item("page")->setProperty("moreOptions", false);
    QVERIFY(!item("moreOptionsBox")->isVisible());
    QCOMPARE(text("optionsText"), QStringLiteral("Weitere Optionen..."));
    touchItem(item("optionsButton"));
    QVERIFY(item("moreOptionsBox")->isVisible());
    QCOMPARE(text("optionsText"), QStringLiteral("Weniger Optionen"));
    touchItem(item("optionsButton"));
    QVERIFY(!item("moreOptionsBox")->isVisible());
}

void LanguagePageTest::scrollBarOnlyWhenNeeded()
{
    QQuickItem *page = item("page");
    QQuickItem *bar = item("scrollBar");
    // At 620 high with the second box shown, the content fits and no bar is shown; at 300 it does
    // not fit.
    QVERIFY(!bar->isVisible());
    page->setHeight(300);
    QTRY_VERIFY(bar->isVisible());
    page->setProperty("moreOptions", false);
    page->setHeight(620);
    QTRY_VERIFY(!bar->isVisible());
}

void LanguagePageTest::gallery()
{
    // The directory comes from the build. Pictures are taken in German, then English, and each
    // path is logged with qInfo.
    const QString dir = QStringLiteral(LANGUAGE_GALLERY_DIR);
    QDir().mkpath(dir);
    auto *window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().first());
    for (uint language : {1u, 0u}) {
        setLanguages(language, language, language);
        QTRY_COMPARE(text("caption"), language ? QStringLiteral("Spracheinstellung") : QStringLiteral("Language settings"));
        // A fixed pause after the caption turns, before the window is grabbed.
        QTest::qWait(200);
        const QString path = dir + (language ? QStringLiteral("/language-de.png") : QStringLiteral("/language-en.png"));
        QVERIFY(window->grabWindow().save(path));
        qInfo("gallery: %s", qPrintable(path));
    }
}

int main(int argc, char **argv)
{
    // A fixed configuration for this page, chosen before the application and the handlers are
    // created.
    Configuration::select(APPLICATION_T73INNEN);
    QGuiApplication app(argc, argv);
    LanguagePageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "language_page_test.moc"
