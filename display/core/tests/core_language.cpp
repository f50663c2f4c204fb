// The display language: which catalogue is installed when, what is printed,
// and every QML text re-translated.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QtTest>

#include "areatest.h"
#include "client.h"
#include "coretest.h"
#include "languagemenueventhandler.h"

namespace {

// Loaded once as the engine's root object; its text is looked up in the ConfigMenuEventHandler
// context, so shown() tells whether the German catalogue is installed and the engine has
// re-translated after each applyLanguage.
const char *const TEXT_QML = R"(
import QtQuick 2.15
Text { text: qsTranslate("ConfigMenuEventHandler", "Failed to set servicemenu state") }
)";

const QString SOURCE_TEXT = QStringLiteral("Failed to set servicemenu state");
// What TEXT_QML shows with language 1 installed; SOURCE_TEXT is what it shows when no catalogue
// applies.
const QString GERMAN_TEXT = QStringLiteral("Servicemenü-Status konnte nicht gesetzt werden");

}  // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void metaObject();
    void applyBeforeInit();
    void startInstallsTheStoredLanguage();
    void expressionsOfFormsFindTheirTexts();
    void notificationOfTheSameValueEmitsNothing();
    void missingCatalogueLeavesSourceTexts();
    void failedReadAtInitInstallsNothing();

private:
    // Assumes initTestCase has loaded TEXT_QML, so the first root object is that Text item.
    QString shown() const { return m_engine.rootObjects().first()->property("text").toString(); }

    // Built before any handler, so VYR_SOCKPATH already names its socket; all tests share it and
    // each sets SV_LANGUAGE itself before making its handler.
    StandIn m_standIn;
    QQmlApplicationEngine m_engine;
};

void LanguageTest::initTestCase()
{
    m_engine.loadData(TEXT_QML);
    QVERIFY(!m_engine.rootObjects().isEmpty());
}

void LanguageTest::metaObject()
{
    const QMetaObject &meta = LanguageMenuEventHandler::staticMetaObject;
    compareMetaObjectRows(meta, {"QStringList langIds C", "uint language RW languageChanged(language)"},
                          {"refresh", "applyLanguage"});
    LanguageMenuEventHandler handler;
    // langIds is indexed by the language value: 0 is English, 1 Deutsch.
    QCOMPARE(handler.property("langIds").toStringList(), QStringList({"English", "Deutsch"}));
}

void LanguageTest::applyBeforeInit()
{
    LanguageMenuEventHandler handler;
    // Without initLanguage there is no application to install into, so the call only writes its
    // complaint to stderr.
    OutputCapture capture(STDERR_FILENO);
    handler.applyLanguage();
    QCOMPARE(capture.text(), QStringLiteral("App not registered for translation\n"));
}

void LanguageTest::startInstallsTheStoredLanguage()
{
    // Set before the handler exists so initLanguage reads 1 and installs the _de catalogue.
    sim_set_int(m_standIn.sim(), SV_LANGUAGE, 1, 0);
    LanguageMenuEventHandler handler;
    QSignalSpy spy(&handler, &LanguageMenuEventHandler::languageChanged);
    QString printed;
    {
        OutputCapture capture(STDOUT_FILENO);
        handler.initLanguage(*qGuiApp, m_engine);
        printed = capture.text();
    }
    QCOMPARE(printed, QStringLiteral("translation file :/i18n/Korvel_de.qm applied\n"));
    QCOMPARE(handler.language(), 1u);
    // Taking the stored value at start emits no languageChanged.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(shown(), GERMAN_TEXT);

    // Again: the installed one goes first.
    {
        OutputCapture capture(STDOUT_FILENO);
        // A second apply removes the installed translator first, which prints the extra line, then
        // installs the same catalogue again.
        handler.applyLanguage();
        printed = capture.text();
    }
    QCOMPARE(printed, QStringLiteral("translator already set\ntranslation file :/i18n/Korvel_de.qm applied\n"));
    QCOMPARE(shown(), GERMAN_TEXT);
}

// A designer form's texts are filed under "ProbeForm.ui"; qsTr alone as a
// binding and qsTr inside a longer expression find them both.
void LanguageTest::expressionsOfFormsFindTheirTexts()
{
    sim_set_int(m_standIn.sim(), SV_LANGUAGE, 1, 0);
    LanguageMenuEventHandler handler;
    {
        OutputCapture quiet(STDOUT_FILENO);
        handler.initLanguage(*qGuiApp, m_engine);
    }
    QQmlComponent form(&m_engine);
    form.setData(R"(
import QtQuick 2.15
Item {
    property bool shown: true
    property string whole: qsTr("Button")
    property string inExpression: shown ? qsTr("Button") : ""
    property var inList: [qsTr("Button")]
}
)",
                 QUrl(QStringLiteral("file:///pages/ProbeForm.ui.qml")));
    // Bindings evaluate on create, after the German catalogue is installed, so all three
    // properties come out translated.
    QScopedPointer<QObject> probe(form.create());
    QVERIFY2(probe, qPrintable(form.errorString()));
    QCOMPARE(probe->property("whole").toString(), QStringLiteral("Knopf"));
    QCOMPARE(probe->property("inExpression").toString(), QStringLiteral("Knopf"));
    QCOMPARE(probe->property("inList").toStringList(), QStringList{QStringLiteral("Knopf")});
    // A text no catalogue holds stays as it is.
    QCOMPARE(qApp->translate("ProbeForm", "Tür"), QStringLiteral("Tür"));
}

void LanguageTest::notificationOfTheSameValueEmitsNothing()
{
    sim_set_int(m_standIn.sim(), SV_LANGUAGE, 1, 0);
    LanguageMenuEventHandler handler;
    QSignalSpy spy(&handler, &LanguageMenuEventHandler::languageChanged);
    // The stored value is unchanged, so this refresh finds no change and stays silent; refresh(0)
    // emits regardless, and a real change to 0 emits again carrying the new value.
    handler.refresh(SV_LANGUAGE);
    QCOMPARE(spy.count(), 0);
    handler.refresh(0);
    QCOMPARE(spy.count(), 1);
    sim_set_int(m_standIn.sim(), SV_LANGUAGE, 0, 0);
    handler.refresh(SV_LANGUAGE);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toUInt(), 0u);
}

void LanguageTest::missingCatalogueLeavesSourceTexts()
{
    sim_set_int(m_standIn.sim(), SV_LANGUAGE, 1, 0);
    LanguageMenuEventHandler handler;
    {
        OutputCapture quiet(STDOUT_FILENO);
        handler.initLanguage(*qGuiApp, m_engine);
    }
    QCOMPARE(shown(), GERMAN_TEXT);
    // English has no catalogue here; a third language none anywhere.
    for (uint language : {0u, 2u}) {
        sim_set_int(m_standIn.sim(), SV_LANGUAGE, language, 0);
        handler.refresh(SV_LANGUAGE);
        QString printed;
        {
            OutputCapture capture(STDERR_FILENO);
            // Stdout is captured only to keep it quiet; the failure line goes to stderr.
            OutputCapture quiet(STDOUT_FILENO);
            handler.applyLanguage();
            printed = capture.text();
        }
        // Language 0 names the resource path it tried; 2 has no entry in langIds, so only its
        // number is printed.
        const QString expected = language == 0 ? QStringLiteral(":/i18n/Korvel_en.qm") : QStringLiteral("language 2");
        QCOMPARE(printed, QStringLiteral("Unable to load language translator for %1\n").arg(expected));
        // The German translator is gone even though nothing replaced it, so the source text shows.
        QCOMPARE(shown(), SOURCE_TEXT);
    }
}

void LanguageTest::failedReadAtInitInstallsNothing()
{
    LanguageMenuEventHandler handler;
    // Makes the int read of SV_LANGUAGE fail; initLanguage then prints that read's failure line
    // and applies no catalogue, so stdout stays empty.
    sim_add_fault(m_standIn.sim(), SimFault{SIM_FAULT_ERROR, IPC_CMD_GET_INT, SV_LANGUAGE});
    QString failure, printed;
    {
        OutputCapture capture(STDERR_FILENO);
        OutputCapture output(STDOUT_FILENO);
        handler.initLanguage(*qGuiApp, m_engine);
        failure = capture.text();
        printed = output.text();
    }
    QCOMPARE(failure, QStringLiteral("Failed to get language setting\n"));
    QCOMPARE(printed, QString());
}

// QTEST_MAIN creates the QGuiApplication that qGuiApp hands to initLanguage.
QTEST_MAIN(LanguageTest)
#include "core_language.moc"
