// The standing cabin's display against the stand-in: the general panel's
// clock in both time formats, the properties menu's pad.
#include <QQmlProperty>
#include <QtTest>

#include "pagesdisplay.h"

class SteloPagesTest : public PagesTest
{
    Q_OBJECT

private slots:
    void clockKeepsItsTextInsideItsFrame_data();
    void clockKeepsItsTextInsideItsFrame();
    void propertiesMenuPad();
};

void SteloPagesTest::clockKeepsItsTextInsideItsFrame_data()
{
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<qreal>("width");
    QTest::newRow("24-hour") << false << qreal(395);
    QTest::newRow("12-hour") << true << qreal(485);
}

void SteloPagesTest::clockKeepsItsTextInsideItsFrame()
{
    QFETCH(bool, twelveHour);
    QFETCH(qreal, width);

    sim_set_bool(m_display->sim(), SV_DATE_FORMAT_12HOUR, twelveHour);
    QQuickItem *general = m_display->item("main/panelSwitch/general");
    QVERIFY(general && general->isVisible());
    auto *time = qvariant_cast<QQuickItem *>(QQmlProperty::read(general, "time"));
    QVERIFY(time);
    // Retried, since the width follows the flag only after the written value reaches the page.
    QTRY_COMPARE(time->width(), width);
    auto *frame = qvariant_cast<QQuickItem *>(QQmlProperty::read(time, "secondIndicator"));
    for (const char *name : {"timeMinutes", "div", "timeSeconds", "amLabel", "pmLabel"}) {
        auto *text = qvariant_cast<QQuickItem *>(QQmlProperty::read(time, QLatin1String(name)));
        QVERIFY2(text, name);
        if (!text->isVisible())
            continue;
        const QRectF at = text->mapRectToItem(frame, text->boundingRect());
        QVERIFY2(at.left() >= 0 && at.right() <= frame->width(),
                 qPrintable(QStringLiteral("%1 from %2 to %3 in a frame %4 wide")
                                .arg(QLatin1String(name)).arg(at.left()).arg(at.right()).arg(frame->width())));
    }
}

void SteloPagesTest::propertiesMenuPad()
{
    m_display->checkPropertiesMenuPad();
    m_display->screenshot(QStringLiteral("properties-menu"));
}

int main(int argc, char **argv)
{
    return runPagesTest<SteloPagesTest>(argc, argv);
}

#include "stelo_pages_test.moc"
