// The colour handler's own parts: packing, hue conversions, defaults,
// meta-object order and what a read stores.
#include <QGuiApplication>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest>

#include "coloreventhandler.h"
#include "coretest.h"
#include "packedrgb.h"

namespace {

// The twelve roles in property declaration order; the HC names are built from these by withSuffix
// instead of being listed again.
const QStringList ROLES = {"bgGradient1",    "bgGradient2",  "baseInactive", "baseActive",
                           "textInactive",   "textActive",   "borderInactive", "borderActive",
                           "sidebar",        "sidebarDiv",   "caption",      "indication"};

// Appends the suffix to each name and keeps the order, so {"caption", "sidebar"} with "HC" gives
// {"captionHC", "sidebarHC"}.
QStringList withSuffix(const QStringList &names, const QString &suffix)
{
    QStringList result;
    for (const QString &name : names)
        result << name + suffix;
    return result;
}

}  // namespace

class ThemeColorTest : public QObject
{
    Q_OBJECT

private slots:
    void unpack_data();
    void unpack();
    void pack_data();
    void pack();
    void toHsv_data();
    void toHsv();
    void fromHsv_data();
    void fromHsv();
    void defaultsWithoutDaemon();
    void metaObjectOrder();
    void readStoresAndSignalsEveryTime();
};

void ThemeColorTest::unpack_data()
{
    QTest::addColumn<uint>("packed");
    QTest::addColumn<QString>("color");
    // 0xff123456 must unpack like #123456, showing that the top byte has no effect on colour or
    // alpha.
    QTest::newRow("top byte ignored") << 0xff123456u << "#123456";
    QTest::newRow("black") << 0u << "#000000";
    QTest::newRow("white") << 0x00ffffffu << "#ffffff";
    QTest::newRow("blue only") << 0x000000ffu << "#0000ff";
}

void ThemeColorTest::unpack()
{
    QFETCH(uint, packed);
    QFETCH(QString, color);
    QCOMPARE(unpackRgb(packed).name(QColor::HexArgb), QColor(color).name(QColor::HexArgb));
    // Alpha is 255 for every row, including the one whose top byte is 0xff.
    QCOMPARE(unpackRgb(packed).alpha(), 255);
}

void ThemeColorTest::pack_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<uint>("packed");
    QTest::newRow("#102030") << QColor("#102030") << 1056816u;
    // Alpha 128 is dropped, so this row packs to the same 1056816 as the opaque #102030 above.
    QTest::newRow("half transparent") << QColor(0x10, 0x20, 0x30, 128) << 1056816u;
    QTest::newRow("white") << QColor(Qt::white) << 0x00ffffffu;
    QTest::newRow("transparent black") << QColor(0, 0, 0, 0) << 0u;
}

void ThemeColorTest::pack()
{
    QFETCH(QColor, color);
    QFETCH(uint, packed);
    QCOMPARE(packRgb(color), packed);
}

void ThemeColorTest::toHsv_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantList>("hsv");
    // QColor reports hue -1 for achromatic colours, so grey, black and white all carry -1.
    QTest::newRow("grey") << "#808080" << QVariantList{-1, 0, 128};
    QTest::newRow("black") << "#000000" << QVariantList{-1, 0, 0};
    QTest::newRow("white") << "#ffffff" << QVariantList{-1, 0, 255};
    QTest::newRow("red") << "#ff0000" << QVariantList{0, 255, 255};
    QTest::newRow("green") << "#00ff00" << QVariantList{120, 255, 255};
    QTest::newRow("blue") << "#0000ff" << QVariantList{240, 255, 255};
    QTest::newRow("named") << "yellow" << QVariantList{60, 255, 255};
    // An unparsable text gives 0, 0, 0, which differs from black's -1, 0, 0; a caller can tell the
    // two apart by the hue.
    QTest::newRow("no colour") << "nonsense" << QVariantList{0, 0, 0};
    QTest::newRow("bad digit") << "#12345g" << QVariantList{0, 0, 0};
    QTest::newRow("empty") << "" << QVariantList{0, 0, 0};
}

void ThemeColorTest::toHsv()
{
    QFETCH(QString, name);
    QFETCH(QVariantList, hsv);
    QCOMPARE(ColorEventHandler::instance().colorToHSV(name), hsv);
}

void ThemeColorTest::fromHsv_data()
{
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("sat");
    QTest::addColumn<int>("val");
    QTest::addColumn<QString>("color");
    QTest::newRow("white") << 0 << 0 << 255 << "#ffffff";
    QTest::newRow("red") << 0 << 255 << 255 << "#ff0000";
    QTest::newRow("blue") << 240 << 255 << 255 << "#0000ff";
    // An out-of-range hue or value yields an invalid colour; the empty expected text marks rows of
    // that kind.
    QTest::newRow("hue out of range") << 360 << 255 << 255 << "";
    QTest::newRow("value out of range") << 0 << 0 << 256 << "";
}

void ThemeColorTest::fromHsv()
{
    QFETCH(int, hue);
    QFETCH(int, sat);
    QFETCH(int, val);
    QFETCH(QString, color);
    const QColor made = ColorEventHandler::instance().colorFromHSV(hue, sat, val);
    // Rows with no expected colour check only that the result is invalid, since an invalid QColor
    // has no meaningful name.
    if (color.isEmpty()) {
        QVERIFY(!made.isValid());
        return;
    }
    QCOMPARE(made.name(), color);
    QCOMPARE(made.alpha(), 255);
}

void ThemeColorTest::defaultsWithoutDaemon()
{
    // No stand-in: every read fails and the defaults stay.
    qputenv("VYR_SOCKPATH", "/nonexistent/centrald");
    // Captures stderr so that the failure text logged by the constructor can be checked at the
    // end.
    OutputCapture capture(STDERR_FILENO);
    ColorEventHandler handler;
    // These are the defaults that survive the failed reads; the normal and HC roles keep separate
    // defaults.
    QCOMPARE(handler.bgGradient1().name(), QStringLiteral("#c8e7e2"));
    QCOMPARE(handler.sidebarDiv().name(), QStringLiteral("#99b9b3"));
    QCOMPARE(handler.textActive().name(), QStringLiteral("#444749"));
    QCOMPARE(handler.sidebarHC().name(), QStringLiteral("#aaaaaa"));
    QCOMPARE(handler.baseActiveHC().name(), QStringLiteral("#000000"));
    QCOMPARE(handler.backlightOut(), 0u);
    QCOMPARE(handler.backlightIn(), 0u);
    QVERIFY(capture.text().contains(QStringLiteral("Failed to get bg gradient 1\n")));
}

void ThemeColorTest::metaObjectOrder()
{
    const QMetaObject &meta = ColorEventHandler::staticMetaObject;
    // Because the superclass is QObject, the offsets below skip only QObject's own members.
    QCOMPARE(meta.superClass(), &QObject::staticMetaObject);
    QStringList properties;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); i++)
        properties << QString::fromLatin1(meta.property(i).name());
    // The expected property list is the twelve roles, then the same twelve with HC, then the two
    // backlights.
    QCOMPARE(properties, ROLES + withSuffix(ROLES, "HC") + QStringList({"backlightOut", "backlightIn"}));

    QStringList signalNames;
    QStringList invokables;
    for (int i = meta.methodOffset(); i < meta.methodCount(); i++) {
        const QMetaMethod method = meta.method(i);
        (method.methodType() == QMetaMethod::Signal ? signalNames : invokables) << QString::fromLatin1(method.name());
    }
    // rest holds the ten roles after the two gradients. Signals put both gradients and their twins
    // first, then these ten, their twins and the backlights, an order that differs from the
    // properties.
    const QStringList rest = ROLES.mid(2);
    const QStringList signalOrder = QStringList{"bgGradient1", "bgGradient2", "bgGradient1HC", "bgGradient2HC"} +
                                    rest + withSuffix(rest, "HC") + QStringList({"backlightOut", "backlightIn"});
    QCOMPARE(signalNames, withSuffix(signalOrder, "Changed"));
    QCOMPARE(invokables, (QStringList{"refresh", "colorFromHSV", "colorToHSV"}));
}

void ThemeColorTest::readStoresAndSignalsEveryTime()
{
    StandIn standIn;
    ColorEventHandler handler;
    QSignalSpy spy(&handler, &ColorEventHandler::captionChanged);
    // Stores the value with its top byte set, so that the read below also shows that the top byte
    // is ignored.
    sim_set_int(standIn.sim(), SV_COLOR_CAPTION, 0xff123456u, 0);
    handler.refresh(SV_COLOR_CAPTION);
    // The second read of the same value must still emit, which the count of 2 checks.
    handler.refresh(SV_COLOR_CAPTION);
    QCOMPARE(spy.count(), 2);
    // HexArgb shows alpha ff followed by 123456, meaning an opaque colour built from the lower
    // three bytes.
    QCOMPARE(handler.caption().name(QColor::HexArgb), QStringLiteral("#ff123456"));
    QCOMPARE(spy.at(1).at(0).value<QColor>().name(), QStringLiteral("#123456"));

    // A write changes nothing locally.
    handler.setCaption(QColor("#102030"));
    // The property still holds the earlier read value after the setter.
    QCOMPARE(handler.caption().name(), QStringLiteral("#123456"));
    uint32_t stored = 0;
    sim_get_int(standIn.sim(), SV_COLOR_CAPTION, &stored);
    // The setter stored #102030 packed as 1056816.
    QCOMPARE(stored, 1056816u);
}

int main(int argc, char **argv)
{
    // Selects the configuration before the application and any handler are created.
    Configuration::select(APPLICATION_T73INNEN);
    QGuiApplication app(argc, argv);
    ThemeColorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "theme_color_test.moc"
