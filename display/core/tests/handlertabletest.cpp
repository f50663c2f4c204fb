#include "handlertabletest.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>

#include "configuration.h"
#include "coretest.h"

bool ReadStep::runsFor(uint32_t id) const
{
    const std::vector<uint16_t> run = runIds();
    return id == 0 || std::find(run.begin(), run.end(), id) != run.end();
}

namespace {

constexpr uint32_t UNRELATED_ID = 4242;
// Beyond the highest stateval id centrald knows.
constexpr uint32_t LAST_STATEVAL_ID = 511;

class HandlerTableTest : public QObject
{
    Q_OBJECT

public:
    explicit HandlerTableTest(const std::function<std::vector<HandlerCase>()> &cases) : m_casesOf(cases) {}

private slots:
    void initTestCase();
    void init() { sim_clear_faults(m_standIn.sim()); }
    void reads_data();
    void reads();
    void otherIdsReadNothing_data();
    void otherIdsReadNothing();
    void failedRead_data();
    void failedRead();
    void writes_data();
    void writes();
    void refreshCallableFromQml();

private:
    AbstractEventHandler &handler(int index) { return m_cases[size_t(index)].handler(); }
    // What refresh(id) reads by the written steps; with failing, the step
    // whose first read fails.
    QStringList expectedReads(int index, uint32_t id, int failing = -1) const;
    QString run(AbstractEventHandler &handler, const char *script);

    StandIn m_standIn;
    QQmlEngine m_engine;
    std::function<std::vector<HandlerCase>()> m_casesOf;
    std::vector<HandlerCase> m_cases;
};

void HandlerTableTest::initTestCase()
{
    // Loading QtQuick gives scripts its value types (Qt.rgba, colours).
    QQmlComponent quick(&m_engine);
    quick.setData("import QtQuick 2.15\nItem {}", QUrl());
    QScopedPointer<QObject> item(quick.create());
    QVERIFY2(item, qPrintable(quick.errorString()));
    m_cases = m_casesOf();
    for (const HandlerCase &test : m_cases) {
        AbstractEventHandler &created = test.handler();
        QCOMPARE(QString::fromLatin1(created.metaObject()->className()), test.className);
        QQmlEngine::setObjectOwnership(&created, QQmlEngine::CppOwnership);
        created.setEngine(&m_engine);
    }
}

void HandlerTableTest::reads_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<uint>("id");
    for (int index = 0; index < int(m_cases.size()); index++) {
        // Every id the written steps or the handler's own rows name is tried,
        // so a row that runs for one id too many shows as well.
        QList<uint> ids = {0, UNRELATED_ID};
        auto add = [&ids](uint16_t id) {
            if (!ids.contains(id))
                ids << id;
        };
        for (const ReadStep &step : m_cases[size_t(index)].reads) {
            for (uint16_t id : step.runIds())
                add(id);
            for (uint16_t id : step.reads)
                add(id);
        }
        for (const AbstractEventHandler::Row &row : handler(index).table()) {
            for (uint16_t id : row.ids + row.reads)
                add(id);
        }
        for (uint id : ids)
            QTest::addRow("%s refresh(%u)", qPrintable(m_cases[size_t(index)].className), id) << index << id;
    }
}

QStringList HandlerTableTest::expectedReads(int index, uint32_t id, int failing) const
{
    QStringList reads;
    const std::vector<ReadStep> &steps = m_cases[size_t(index)].reads;
    for (int step = 0; step < int(steps.size()); step++) {
        if (!steps[size_t(step)].runsFor(id))
            continue;
        const QStringList stepReads = statevalReads(steps[size_t(step)].reads);
        if (step != failing) {
            reads << stepReads;
            continue;
        }
        // A failed first read ends its step, and the pass where it says so.
        reads << stepReads.first();
        if (steps[size_t(step)].endsPass)
            break;
    }
    return reads;
}

// Each id reads exactly the statevals of the steps it runs, in order and
// with the reader of each stateval's type; 0 reads all, an unrelated id
// nothing. It emits the signals of the steps it runs and no other of the
// handler's signals (those the case leaves unchecked aside), so a value
// stored in another value's property shows, and so does a signal sent for
// a value that did not change.
void HandlerTableTest::reads()
{
    QFETCH(int, index);
    QFETCH(uint, id);
    AbstractEventHandler &tested = handler(index);
    const HandlerCase &test = m_cases[size_t(index)];
    QStringList expected;
    for (const ReadStep &step : test.reads) {
        if (!step.runsFor(id))
            continue;
        for (const char *signal : step.emits)
            expected << QLatin1String(signal);
    }
    QStringList watched;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject &meta = *tested.metaObject();
    for (int method = meta.methodOffset(); method < meta.methodCount(); method++) {
        const QString name = QString::fromLatin1(meta.method(method).name());
        if (meta.method(method).methodType() != QMetaMethod::Signal ||
            std::find(test.unchecked.begin(), test.unchecked.end(), name) != test.unchecked.end())
            continue;
        watched << name;
        spies.push_back(std::make_unique<QSignalSpy>(&tested, meta.method(method)));
    }

    sim_journal_clear(m_standIn.sim());
    tested.refresh(id);
    QCOMPARE(journalReads(sim_journal(m_standIn.sim())), expectedReads(index, id));
    QStringList emitted;
    for (size_t signal = 0; signal < spies.size(); signal++) {
        for (int count = 0; count < spies[signal]->count(); count++)
            emitted << watched[int(signal)];
    }
    emitted.sort();
    expected.sort();
    QCOMPARE(emitted, expected);
}

void HandlerTableTest::otherIdsReadNothing_data()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < int(m_cases.size()); index++)
        QTest::addRow("%s", qPrintable(m_cases[size_t(index)].className)) << index;
}

// Every stateval id that runs none of the steps reads nothing.
void HandlerTableTest::otherIdsReadNothing()
{
    QFETCH(int, index);
    AbstractEventHandler &tested = handler(index);
    QStringList reading;
    for (uint32_t id = 1; id <= LAST_STATEVAL_ID; id++) {
        if (!expectedReads(index, id).isEmpty())
            continue;
        sim_journal_clear(m_standIn.sim());
        tested.refresh(id);
        if (!sim_journal(m_standIn.sim()).empty())
            reading << QString::number(id);
    }
    QCOMPARE(reading, QStringList());
}

void HandlerTableTest::failedRead_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("step");
    for (int index = 0; index < int(m_cases.size()); index++) {
        const std::vector<ReadStep> &steps = m_cases[size_t(index)].reads;
        for (int step = 0; step < int(steps.size()); step++) {
            if (steps[size_t(step)].failure)
                QTest::addRow("%s %u %s", qPrintable(m_cases[size_t(index)].className),
                               uint(steps[size_t(step)].reads.front()), steps[size_t(step)].failure)
                    << index << step;
        }
    }
}

// A failed read prints its line and keeps the value: none of the signals of
// the handler's row for it fires. In refresh(0) a failure that ends the
// pass leaves the later steps unread; any other lets them run.
void HandlerTableTest::failedRead()
{
    QFETCH(int, index);
    QFETCH(int, step);
    AbstractEventHandler &tested = handler(index);
    const std::vector<ReadStep> &steps = m_cases[size_t(index)].reads;
    const ReadStep &failing = steps[size_t(step)];
    const uint16_t failingId = failing.reads.front();
    const QString failingRead = statevalReads({failingId}).first();

    // The handler's rows that read this stateval first, up to the one that
    // stands for this step.
    int occurrence = 0;
    for (int before = 0; before < step; before++)
        occurrence += steps[size_t(before)].reads.front() == failingId ? 1 : 0;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const AbstractEventHandler::Row &row : tested.table()) {
        if (row.reads.isEmpty() || row.reads.first() != failingId || occurrence-- < 0)
            continue;
        for (const QMetaMethod &notify : row.notifies)
            spies.push_back(std::make_unique<QSignalSpy>(&tested, notify));
    }

    // Earlier steps of the same refresh may read the stateval first (a flag
    // derived from it): their reads fail too, so that this step's does.
    auto readsUpToThisStep = [&](uint32_t id) {
        int reads = 1;
        for (int before = 0; before < step; before++) {
            if (steps[size_t(before)].runsFor(id))
                reads += int(statevalReads(steps[size_t(before)].reads).count(failingRead));
        }
        return reads;
    };
    const uint32_t refreshId = failing.runIds().front();
    SimFault fault{SIM_FAULT_ERROR};
    fault.command = failingRead.section(' ', 0, 0).toUShort(nullptr, 16);
    fault.id = failingId;
    fault.times = readsUpToThisStep(refreshId);
    sim_add_fault(m_standIn.sim(), fault);
    {
        OutputCapture capture(STDERR_FILENO);
        tested.refresh(refreshId);
        QVERIFY2(capture.text().contains(QString::fromUtf8(failing.failure) + '\n'), qPrintable(capture.text()));
    }
    for (const std::unique_ptr<QSignalSpy> &spy : spies)
        QCOMPARE(spy->count(), 0);

    fault.times = readsUpToThisStep(0);
    sim_add_fault(m_standIn.sim(), fault);
    sim_journal_clear(m_standIn.sim());
    OutputCapture quiet(STDERR_FILENO);
    tested.refresh(0);
    QCOMPARE(journalReads(sim_journal(m_standIn.sim())), expectedReads(index, 0, step));
}

void HandlerTableTest::writes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("write");
    for (int index = 0; index < int(m_cases.size()); index++) {
        for (int write = 0; write < int(m_cases[size_t(index)].writes.size()); write++) {
            QTest::addRow("%s %s", qPrintable(m_cases[size_t(index)].className),
                          m_cases[size_t(index)].writes[size_t(write)].script)
                << index << write;
        }
    }
}

QString HandlerTableTest::run(AbstractEventHandler &handler, const char *script)
{
    m_engine.globalObject().setProperty(QStringLiteral("h"), m_engine.newQObject(&handler));
    const QJSValue result = m_engine.evaluate(
        QStringLiteral("(function() { try { %1; return '' } catch (e) { return e.message } })()").arg(script));
    return result.toString();
}

// One request with its command, id, value and origin; on failure the
// handler's text reaches the script as the error.
void HandlerTableTest::writes()
{
    QFETCH(int, index);
    QFETCH(int, write);
    AbstractEventHandler &tested = handler(index);
    const WriteCase &expected = m_cases[size_t(index)].writes[size_t(write)];

    sim_journal_clear(m_standIn.sim());
    QCOMPARE(run(tested, expected.script), QString());
    const std::vector<SimRequest> journal = sim_journal(m_standIn.sim());
    QCOMPARE(journal.size(), size_t(1));
    QCOMPARE(journal[0].command, expected.command);
    QCOMPARE(journal[0].id, expected.id);
    QCOMPARE(QString::fromStdString(journal[0].value), QString::fromUtf8(expected.value));
    QCOMPARE(journal[0].origin, expected.origin);

    SimFault fault{SIM_FAULT_ERROR};
    fault.command = expected.command;
    fault.id = expected.id;
    sim_add_fault(m_standIn.sim(), fault);
    QCOMPARE(run(tested, expected.script), QString::fromUtf8(expected.failure));
}

// refresh(uint32_t) is invokable from QML wherever a handler publishes it.
void HandlerTableTest::refreshCallableFromQml()
{
    for (size_t index = 0; index < m_cases.size(); index++) {
        AbstractEventHandler &tested = handler(int(index));
        if (tested.metaObject()->indexOfMethod("refresh(uint32_t)") < 0)
            continue;
        QCOMPARE(run(tested, "h.refresh(0)"), QString());
    }
}

}  // namespace

int runHandlerTableTest(int argc, char **argv, uint32_t defaultApplication,
                        const std::function<std::vector<HandlerCase>()> &cases)
{
    const uint32_t application = qEnvironmentVariableIsSet("CABIN_TEST_APPLICATION")
                                     ? uint32_t(qEnvironmentVariableIntValue("CABIN_TEST_APPLICATION"))
                                     : defaultApplication;
    Configuration::select(application);
    QGuiApplication app(argc, argv);
    HandlerTableTest test(cases);
    return QTest::qExec(&test, argc, argv);
}

#include "handlertabletest.moc"
