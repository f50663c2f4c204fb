// Schedule strings of any text through the pages' own script: entries are
// non-empty and comma-free and join back to a string that splits the same;
// an entry parses exactly when it has three "#" fields, into numbers within
// an int, and a fully read entry written and read again gives the same values.
#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>
#include <QJSValue>
#include <QString>
#include <QStringList>
#include <climits>

#include "fuzz_check.h"

// The JS heap lives in pages that LeakSanitizer does not scan, so what
// only the engine refers to looks leaked.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libQt5Qml\nleak:libQt5Core\n";
}

namespace {

QJSEngine &engine()
{
    static QJSEngine *js = [] {
        static int argc = 1;
        static char name[] = "fuzz_schedule_string";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        auto *created = new QJSEngine;
        QFile file(QStringLiteral(SCHEDULE_STRING_JS));
        FUZZ_CHECK(file.open(QIODevice::ReadOnly));
        // The QML library pragma is no plain script.
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        lines.removeAll(QStringLiteral(".pragma library"));
        FUZZ_CHECK(!created->evaluate(lines.join(QLatin1Char('\n'))).isError());
        return created;
    }();
    return *js;
}

QJSValue call(const char *function, const QJSValueList &arguments)
{
    const QJSValue result = engine().globalObject().property(QLatin1String(function)).call(arguments);
    FUZZ_CHECK(!result.isError());
    return result;
}

bool isNumber(const QJSValue &value, int lowest)
{
    if (!value.isNumber())
        return false;
    const double number = value.toNumber();
    return number == static_cast<int>(number) && number >= lowest && number <= INT_MAX;
}

// null or [hour, minute] of numbers within an int.
bool isTime(const QJSValue &time)
{
    return time.isNull() || (time.property(QStringLiteral("length")).toInt() == 2 &&
                             isNumber(time.property(0), 0) && isNumber(time.property(1), 0));
}

QStringList strings(const QJSValue &array)
{
    QStringList list;
    const int length = array.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < length; i++)
        list << array.property(quint32(i)).toString();
    return list;
}

void checkEntry(const QString &entry)
{
    const QJSValue parsed = call("parseEntry", {entry});
    FUZZ_CHECK(parsed.isNull() == (entry.split(QLatin1Char('#')).size() < 3));
    if (parsed.isNull())
        return;
    const QJSValue on = parsed.property(QStringLiteral("on"));
    const QJSValue off = parsed.property(QStringLiteral("off"));
    const QJSValue days = parsed.property(QStringLiteral("days"));
    FUZZ_CHECK(isTime(on) && isTime(off) && isNumber(days, -1));
    if (on.isNull() || off.isNull() || days.toInt() < 0)
        return;
    const QJSValue written = call("formatEntry", {on.property(0), on.property(1), off.property(0),
                                                  off.property(1), days});
    const QJSValue again = call("parseEntry", {written});
    FUZZ_CHECK(!again.isNull());
    for (const char *field : {"on", "off"})
        for (quint32 i = 0; i < 2; i++)
            FUZZ_CHECK(again.property(QLatin1String(field)).property(i).toInt() ==
                       parsed.property(QLatin1String(field)).property(i).toInt());
    FUZZ_CHECK(again.property(QStringLiteral("days")).toInt() == days.toInt());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString schedule = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const QJSValue entries = call("entries", {schedule});
    const QStringList list = strings(entries);
    for (const QString &entry : list) {
        FUZZ_CHECK(!entry.isEmpty() && !entry.contains(QLatin1Char(',')));
        checkEntry(entry);
    }
    const QString joined = call("join", {entries}).toString();
    FUZZ_CHECK(joined == list.join(QLatin1Char(',')));
    FUZZ_CHECK(strings(call("entries", {joined})) == list);
    return 0;
}
